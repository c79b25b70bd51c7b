/*
 * Shows a long list inside a scroll view while holding cells only for the rows in view. Each
 * offset change works out the visible range, moves cells outside it from _cellsUsed to the
 * _cellsFreed queue, and asks the data source for the missing rows; the source can take a queued
 * cell with dequeueCell. Both lists own one reference to each cell in them. reloadData must run
 * after the data changes, since the row count and cell size are read only there. Touches are
 * followed beside the scrolling to highlight a cell and report a tap.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Touch.h"

namespace eng {

TableView::~TableView() {
    // The delegate is not told here; the references are simply given back.
    safeRelease(_touchedCell);
    for (TableViewCell* cell : _cellsUsed) cell->release();
    for (TableViewCell* cell : _cellsFreed) cell->release();
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    _dataSource = dataSource;
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    _tableDelegate = delegate;
    // The base class gets it as well, while _tableDelegate serves the cell calls.
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _fillOrder) return;
    _fillOrder = order;
    // With no cells shown there is nothing to move; the next reload uses the new order.
    if (!_cellsUsed.empty()) reloadData();
}

float TableView::rowLength() const {
    return getDirection() == Direction::HORIZONTAL ? _cellSize.width : _cellSize.height;
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    const float along = static_cast<float>(idx) * rowLength();
    if (getDirection() == Direction::HORIZONTAL) return Vec2(along, 0.0f);
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2(0.0f, along);
    // Top-down rows count from the upper edge although y grows upwards: with 10 rows of 50 the
    // content is 500 high, row 0 sits at 450 and row 9 at 0.
    return Vec2(0.0f, getContentSize().height - along - _cellSize.height);
}

// The reverse of offsetFromIndex, with -1 for a point before the first row or past the last. In
// that same list y = 430 is 70 from the top, which is row 1.
ssize_t TableView::indexFromOffset(const Vec2& containerPoint) const {
    const float length = rowLength();
    if (length <= 0.0f || _cellCount <= 0) return -1;
    float along = containerPoint.x;
    if (getDirection() != Direction::HORIZONTAL) {
        along =
            _fillOrder == VerticalFillOrder::BOTTOM_UP ? containerPoint.y : getContentSize().height - containerPoint.y;
    }
    if (along < 0.0f) return -1;
    const auto idx = static_cast<ssize_t>(std::floor(along / length));
    return idx < _cellCount ? idx : -1;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    _cellsFreed.erase(_cellsFreed.begin());
    // The cell stays alive for the caller without being owned by it; loadCell takes the table's
    // reference if the data source returns it.
    cell->autorelease();  // the queue's reference
    return cell;
}

void TableView::reloadData() {
    // While this is set updateVisibleCells does nothing, so an offset change during the rebuild
    // cannot load rows against a half-updated count and size.
    _reloading = true;
    dropTouchedCell(true);
    stopOffsetAnimation();
    // 1. Every row back to the queue.
    while (!_cellsUsed.empty()) enqueue(_cellsUsed.front());
    // 2. The content size.
    _cellCount = _dataSource ? std::max<ssize_t>(0, _dataSource->numberOfCellsInTableView(this)) : 0;
    _cellSize = _dataSource ? _dataSource->cellSizeForTable(this) : Size::ZERO;
    const Size& view = getViewSize();
    const float total = static_cast<float>(_cellCount) * rowLength();
    setContentSize(getDirection() == Direction::HORIZONTAL ? Size(total, view.height) : Size(view.width, total));
    // 3. The top of the content in view.
    placeContainer(getDirection() == Direction::HORIZONTAL ? Vec2::ZERO : Vec2(0.0f, minContainerOffset().y));
    _reloading = false;
    // 4. The visible rows, then the scroll notice.
    offsetChanged();
}

void TableView::offsetChanged() {
    // Rows come first, so whoever hears of the scroll finds the cells for the new offset.
    updateVisibleCells();
    ScrollView::offsetChanged();
}

void TableView::updateVisibleCells() {
    if (_reloading || !getContainer()) return;
    ssize_t first = 0;
    // This empty range stands when there are no rows or they have no length: every cell is then
    // queued and none loaded.
    ssize_t last = -1;
    const float length = rowLength();
    if (_cellCount > 0 && length > 0.0f) {
        // The view's span in the container's space, measured from where row 0 starts.
        const float scale = getZoomScale();
        const Vec2 offset = getContentOffset();
        const bool horizontal = getDirection() == Direction::HORIZONTAL;
        // Zooming in shows less of the content, so view length and offset are divided by the
        // scale.
        const float viewLength = (horizontal ? getViewSize().width : getViewSize().height) / scale;
        float low = -(horizontal ? offset.x : offset.y) / scale;
        if (!horizontal && _fillOrder == VerticalFillOrder::TOP_DOWN) low = getContentSize().height - low - viewLength;
        const float high = low + viewLength;
        first = std::max<ssize_t>(0, static_cast<ssize_t>(std::floor(low / length)));
        // Taking one from the ceiling leaves out a row that only touches the far edge. With rows
        // of 50, a span of 0 to 120 gives rows 0 to 2, and 0 to 100 gives rows 0 and 1.
        last = std::min<ssize_t>(_cellCount - 1, static_cast<ssize_t>(std::ceil(high / length)) - 1);
    }
    // A copy, because enqueue erases from _cellsUsed. Queueing before loading lets the cells just
    // freed serve the new rows.
    const std::vector<TableViewCell*> loaded = _cellsUsed;
    for (TableViewCell* cell : loaded) {
        if (cell->getIdx() < first || cell->getIdx() > last) enqueue(cell);
    }
    for (ssize_t idx = first; idx <= last; ++idx) {
        // A row that got no cell is still missing here at the next offset change and is asked for
        // again.
        if (!cellAtIndex(idx)) loadCell(idx);
    }
}

void TableView::loadCell(ssize_t idx) {
    TableViewCell* cell = _dataSource ? _dataSource->tableCellAtIndex(this, idx) : nullptr;
    if (!cell) {
        log("TableView: the data source gave no cell for row %zd", idx);
        return;
    }
    // A cell can stand in one place only; moving it would leave its present row empty.
    if (std::find(_cellsUsed.begin(), _cellsUsed.end(), cell) != _cellsUsed.end()) {
        log("TableView: the cell given for row %zd already shows row %zd", idx, cell->getIdx());
        return;
    }
    cell->retain();
    // Covers a data source that returns a queued cell without dequeuing it; left in the queue, it
    // could be handed out again while in use.
    auto queued = std::find(_cellsFreed.begin(), _cellsFreed.end(), cell);
    if (queued != _cellsFreed.end()) {
        _cellsFreed.erase(queued);
        cell->release();  // the queue's reference; ours is taken above
    }
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    Node* container = getContainer();
    if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(true);
        container->addChild(cell);
    }
    // Inserting by index keeps _cellsUsed in row order, whichever end the new row came from.
    auto place = std::upper_bound(_cellsUsed.begin(), _cellsUsed.end(), idx,
                                  [](ssize_t i, const TableViewCell* c) { return i < c->getIdx(); });
    _cellsUsed.insert(place, cell);
}

void TableView::enqueue(TableViewCell* cell) {
    auto used = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (used == _cellsUsed.end()) return;
    _cellsUsed.erase(used);
    // The list's reference keeps the cell alive once its parent lets go.
    if (cell->getParent()) cell->removeFromParentAndCleanup(true);
    cell->reset();
    _cellsFreed.push_back(cell);  // our reference moves with it
}

void TableView::dropTouchedCell(bool unhighlight) {
    TableViewCell* cell = _touchedCell;
    if (!cell) return;
    // Both fields are cleared before the delegate is called, so a reload from there finds no
    // touched cell to drop again. The local pointer still holds the reference until the end.
    _touchedCell = nullptr;
    const bool wasHighlighted = _highlighted;
    _highlighted = false;
    if (unhighlight && wasHighlighted && _tableDelegate) _tableDelegate->tableCellUnhighlight(this, cell);
    cell->release();
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    dropTouchedCell(true);
    const ssize_t idx = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
    TableViewCell* cell = idx >= 0 ? cellAtIndex(idx) : nullptr;
    if (cell) {
        // The touch keeps its own reference, since scrolling or a reload can take the cell out of
        // use meanwhile.
        cell->retain();
        _touchedCell = cell;
        _highlighted = true;
        if (_tableDelegate) _tableDelegate->tableCellHighlight(this, cell);
    }
    // A touch on no row is accepted too, so the list can be dragged from there.
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    if (!isTrackingTouch(touch)) return;
    ScrollView::onTouchMoved(touch, event);
    // Only the highlight goes at the first move. The cell is remembered, because a small movement
    // may still end as a tap.
    if (_touchedCell && _highlighted) {
        _highlighted = false;
        if (_tableDelegate) _tableDelegate->tableCellUnhighlight(this, _touchedCell);
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isTrackingTouch(touch)) return;
    TableViewCell* cell = _touchedCell;
    bool touched = false;
    if (cell) {
        // dropTouchedCell gives up the touch's reference, and the cell is needed until the
        // delegate has been told.
        cell->retain();
        dropTouchedCell(true);
        const ssize_t idx = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
        // A tap needs little movement and a release over the same row, still shown by the same
        // cell; a cell reused for another row in between does not count.
        touched = distanceMovedSinceTouchBegan() <= kTouchSlop && idx >= 0 && idx == cell->getIdx() &&
                  cellAtIndex(idx) == cell;
    }
    ScrollView::onTouchEnded(touch, event);
    // Told last, after the highlight is off and the scroll view has finished with the touch, so
    // the delegate may reload the table from here.
    if (touched && _tableDelegate) _tableDelegate->tableCellTouched(this, cell);
    if (cell) cell->release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    if (!isTrackingTouch(touch)) return;
    // The highlight is taken back, but no tap is reported.
    dropTouchedCell(true);
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace eng
