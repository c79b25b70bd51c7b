/*
 * Builds one leaderboard row by filling three labels from a data model that is needed only during
 * creation.
 */
#include "Classes/Screens/Leaderboard/KXLeaderboardCell.h"

#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/String.h"

KXLeaderboardCell* KXLeaderboardCell::create(const eng::Size& size, KXLeaderboardCellDataModel* shown) {
    // A row of a list: it asks nothing of the shell.
    KXLeaderboardCell* cell = eng::create<KXLeaderboardCell>([&](KXLeaderboardCell* made) {
        made->rowSize = size;
        made->model = shown;
        return made->initLayout(kLayoutName, ScreenContext());
    });
    // The cell does not retain the model, so the pointer is dropped once the texts are in the
    // labels.
    if (cell) cell->model = nullptr;
    return cell;
}

bool KXLeaderboardCell::prepareScreen(const ScreenContext&) {
    removeLayerOffset();
    safeAreaLayer->setContentSize(rowSize);
    return true;
}

void KXLeaderboardCell::loadScreenAssets(KXLeaderboardCellDataModel* model) {
    // A null model leaves the labels as the layout made them.
    if (!model) return;
    const struct {
        const char* label;
        std::string text;
    } rows[] = {
        {kNameLabel, model->getPlayerName()}, {kRankLabel, model->getRank()}, {kRunsLabel, model->getRunsScored()}};
    for (const auto& row : rows) {
        auto* label = dynamic_cast<eng::Label*>(getElement(row.label));
        if (!label) continue;
        label->setString(row.text);
        if (model->getIsUser()) {
            // "fffe00" gives red 255, green 254 and blue 0; the text colour adds an alpha of 255,
            // fully opaque.
            const eng::Color3B yellow = convertToColorFromHEX(kOwnRowColour);
            label->setColor(yellow);
            label->setTextColor(eng::Color4B(yellow.r, yellow.g, yellow.b, 255));
        }
    }
}
