#pragma once
// Where a table view gets its rows: how many, how big (all rows alike) and
// the cell of a row, built or taken from the view's reuse queue.
#include <sys/types.h>

#include "engine/Types.h"

namespace eng {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace eng
