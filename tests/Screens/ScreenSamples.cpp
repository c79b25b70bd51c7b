#include "Screens/ScreenSamples.h"

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "engine/DataTree.h"

namespace kxtest {

namespace {

// A batsman of the packaged team's shape: four attributes at 4 points each.
CPlayerData* sampleBatsman() {
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create("T.Mentry"), "name");
    entry->setObject(eng::String::create("Tavin"), "firstname");
    for (const char* attribute : {"power", "speed", "timing", "style"})
        entry->setObject(eng::String::create("16"), attribute);
    return CPlayerData::create(entry);
}

}  // namespace

ScreenArguments sampleScreenArguments(ScreenName screen) {
    switch (screen) {
        case SCREEN_CHALLENGE_POST_GAME:
        case SCREEN_INFINITE_POST_GAME:
            return PostGameArguments{};
        case SCREEN_ATTRIBUTE_UPSELL:
            return AttributeUpsellArguments{
                nullptr, KXChallengePreGameScreenModel::create("", sampleBatsman(), ATTRIBUTE_TYPE_POWER, 150, "scoop"),
                nullptr};
        case SCREEN_DOLLAR_PURCHASE:
            return DollarPurchaseArguments{eng::Array::create()};
        case SCREEN_ACHIEVEMENT_UNLOCKED:
            return AchievementUnlockedArguments{USER_PLAYER_TYPE_TAVIN, "scoop"};
        case SCREEN_REWARD_CONFIRMATION:
            return RewardConfirmationArguments{200, false, true};
        case SCREEN_DOLLAR_PURCHASE_CELL:
            return DollarPurchaseCellArguments{KXDollarPurchaseCellViewModel::create("HUD_cash.png", 1500), 1};
        default:
            return ScreenArguments();
    }
}

}  // namespace kxtest
