#include "Classes/Screens/Leaderboard/KXLeaderboardCell.h"

#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/String.h"

KXLeaderboardCell* KXLeaderboardCell::create(const eng::Size& rowSize, KXLeaderboardCellDataModel* model) {
    return eng::create<KXLeaderboardCell>([&](KXLeaderboardCell* cell) { return cell->init(rowSize, model); });
}

bool KXLeaderboardCell::init(const eng::Size& rowSize, KXLeaderboardCellDataModel* model) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) {
        eng::log("ERROR: KXLeaderboardCell::init failed to initialize the KXBaseLayer");
        return false;
    }
    removeLayerOffset();
    safeAreaLayer->setContentSize(rowSize);
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    loadScreenAssets(model);
    return true;
}

void KXLeaderboardCell::loadScreenAssets(KXLeaderboardCellDataModel* model) {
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
            const eng::Color3B yellow = convertToColorFromHEX(kOwnRowColour);
            label->setColor(yellow);
            label->setTextColor(eng::Color4B(yellow.r, yellow.g, yellow.b, 255));
        }
    }
}
