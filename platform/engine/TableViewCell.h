#pragma once
// One row of a table view. It knows its index while it is loaded; a cell in
// the reuse queue has none. Placed by its bottom-left corner.
#include <sys/types.h>

#include "engine/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr ssize_t kInvalidIndex = -1;

    static TableViewCell* create() { return eng::create<TableViewCell>(); }

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Forgets the index (the cell goes back to the queue).
    void reset() { _idx = kInvalidIndex; }

protected:
    friend struct eng::Construction;
    TableViewCell() = default;

private:
    ssize_t _idx = kInvalidIndex;
};

}  // namespace eng
