#pragma once
// What a table view tells its delegate about touches on its cells, besides
// the scroll notices of every scroll view.
#include "engine/ScrollViewDelegate.h"

namespace eng {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch began and ended on this cell and the content moved by at most
    // TableView::kTouchSlop points.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // When a touch begins on the cell.
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    // When that touch first moves, or ends.
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

}  // namespace eng
