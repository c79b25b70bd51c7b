#pragma once
// The help screen's table cell: a help panel with the tip's icon, title and
// description.
#include "engine/TableViewCell.h"

class HelpData;
namespace eng {
class Sprite;
}

class KXTableViewCell : public eng::TableViewCell {
public:
    static KXTableViewCell* create() { return eng::create<KXTableViewCell>(); }
    ~KXTableViewCell() override = default;

    // The tip's icon name comes from downloadable help data: a refused name shows no icon.
    void setupHelpCell(HelpData* tip);
    void setupTierItem(eng::Sprite* sprite);

private:
    friend struct eng::Construction;
    KXTableViewCell() = default;
};
