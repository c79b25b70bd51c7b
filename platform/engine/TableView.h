#pragma once
// A vertically (or horizontally) scrolling list of equal rows from a data
// source. Only rows that intersect the view exist; rows scrolled out go to a
// reuse queue, from which the data source can take cells again.
//
// Vertical fill order: top-down puts row i at y = content height - (i + 1) x
// row height, bottom-up at y = i x row height (row 0 at the bottom).
//
// Reload, in this order: every row goes back to the queue; the content size
// is recomputed; the offset is set to show the top of the content; the
// visible rows are built. So a bottom-up table shows its highest rows.
//
// A touch that begins and ends on one cell, with the content moved by at most
// kTouchSlop points, reports "cell touched"; the cell is highlighted when the
// touch begins and unhighlighted when it moves or ends.
#include <sys/types.h>

#include <vector>

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace eng {

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static constexpr float kTouchSlop = 7.0f;

    // Vertical, top-down; no row is built before the first reload.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr) {
        return eng::create<TableView>(&TableView::initWithDataSource, dataSource, viewSize, container);
    }
    ~TableView() override;

    bool initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize, Node* container);

    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // Also the scroll delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return _tableDelegate; }

    // A change rebuilds the loaded rows in their new places.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }

    void reloadData();

    // A queued cell (autoreleased), or null when the queue is empty.
    TableViewCell* dequeueCell();
    size_t getQueuedCellCount() const { return _cellsFreed.size(); }
    // The loaded cell of that row, or null when the row is not loaded.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // By row index.
    const std::vector<TableViewCell*>& getLoadedCells() const { return _cellsUsed; }
    // Where a row's cell sits in the container (its bottom-left corner).
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The row under a point in the container's space, or -1.
    ssize_t indexFromOffset(const Vec2& containerPoint) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    friend struct eng::Construction;
    TableView() = default;

    void offsetChanged() override;

private:
    // Along the scrolling axis: the row length and the content length.
    float rowLength() const;
    void updateVisibleCells();
    void loadCell(ssize_t idx);
    void enqueue(TableViewCell* cell);
    void dropTouchedCell(bool unhighlight);

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::TOP_DOWN;
    ssize_t _cellCount = 0;
    Size _cellSize;
    bool _reloading = false;
    std::vector<TableViewCell*> _cellsUsed;   // retained
    std::vector<TableViewCell*> _cellsFreed;  // retained
    TableViewCell* _touchedCell = nullptr;    // retained
    bool _highlighted = false;
};

}  // namespace eng
