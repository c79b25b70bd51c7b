#pragma once
// What each screen is made with besides the shell's callbacks and services:
// one record per screen that takes data, held in one typed value. The router
// fills the record of the screen it opens and the screen's factory takes that
// record or refuses, so a screen never guesses the kind of its data.
#include <functional>
#include <string>
#include <variant>

#include "Classes/TeamManager/PlayerEnums.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class Array;
class Ref;
}  // namespace eng

class AttributesCostsData;
class CLevelData;
class CTeamStats;
class CUserData;
class CUserDataManager;
class KXChallengePreGameScreenModel;
class KXChallengeSelectScreenModel;
class KXDollarPurchaseCellViewModel;
class KXLeaderboardPresentationModel;
class KXPostGameScreenModel;
class StylishShotsData;

// 2, the home screen.
struct MainMenuArguments {
    CUserDataManager* userData = nullptr;
    unsigned highScore = 0;
    unsigned partnershipUnlockChallenge = 0;
};

// 3, the challenge pre-game popup.
struct ChallengePreGameArguments {
    CLevelData* level = nullptr;
};

// 4, the attribute upsell before a challenge; the offer may be null.
struct AttributeUpsellArguments {
    CLevelData* level = nullptr;
    KXChallengePreGameScreenModel* model = nullptr;
    KXDollarPurchaseCellViewModel* offer = nullptr;
};

// 9, the attributes screen, opened on page 1 or 2; 10, the page of that featured batsman.
struct AttributesArguments {
    eng::Array* players = nullptr;
    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
    int page = 1;
};

// 12, the currency store: one cell model per bundle.
struct DollarPurchaseArguments {
    eng::Array* cells = nullptr;
};

// 13, the leaderboards; 11, one of their pages (1 daily, 2 weekly, 3 all time, 4 social).
struct LeaderboardArguments {
    KXLeaderboardPresentationModel* model = nullptr;
    int page = 1;
};

// 16, the celebration of a new weekly or all-time record inside an endless
// partnership: its kind, the score and the unlocked challenge count its
// continue event reports.
struct HighestScoreArguments {
    HighScoreScreenType type = HIGH_SCORE_SCREEN_WEEKLY;
    unsigned score = 0;
    unsigned unlockedChallenges = 0;
};

// 31 and 17, the post-game screens: the booked match's model, which the
// screen shows once it is made, and (17) the partnerships played.
struct PostGameArguments {
    KXPostGameScreenModel* model = nullptr;
    unsigned partnershipsPlayed = 0;
};

// 19, the quit confirmation: what yes and no do, the ads delegate of its
// video and its message.
struct QuitMenuArguments {
    std::function<void(eng::Ref*)> yes;
    std::function<void(eng::Ref*)> no;
    std::function<bool(AdvertisementType, std::function<void(bool)>)> advertisement;
    std::string text;
};

// 20, the between-overs pager of a kind.
struct PaginationMenuArguments {
    PaginationMenuType type = PAGINATION_MENU_OVER_START;
    // Its layout is left for buildNextStep, a little a call.
    bool inSteps = false;
};

// 21, the challenge selection.
struct ChallengeSelectArguments {
    KXChallengeSelectScreenModel* model = nullptr;
};

// 23, the not-enough-currency popup: the amount that could not be paid.
struct NotEnoughCurrencyArguments {
    unsigned amount = 0;
};

// 25, the bowler introduction card and the description it shows.
struct BowlerIntroArguments {
    std::string description;
};

// 29, the ads screen.
struct AdsArguments {
    AdvertisementType type = ADVERTISEMENT_TYPE_INTERSTITIAL;
    std::function<void(bool)> onClose;
};

// 32, the shot-unlocked overlay.
struct AchievementUnlockedArguments {
    UserPlayerType playerType = USER_PLAYER_TYPE_ORSEL;
    std::string shotName;
};

// 33, the reward confirmation popup.
struct RewardConfirmationArguments {
    unsigned amount = 0;
    bool watched = false;
    bool available = true;
};

// 34, one row of the currency store.
struct DollarPurchaseCellArguments {
    KXDollarPurchaseCellViewModel* model = nullptr;
    int row = 0;
};

// 35, the endless partnership's pre-game screen.
struct InfinitePreGameArguments {
    CTeamStats* teamStats = nullptr;
    unsigned partnershipsPlayed = 0;
};

// 38, the locked-shot popup.
struct LockedShotArguments {
    std::string shotName;
    unsigned points = 0;
    unsigned required = 0;
};

// 39, the daily bonus popup.
struct DailyBonusArguments {
    unsigned amount = 0;
    bool missed = false;
    bool firstTime = true;
    // What Collect calls: the shell's credit with the collection's time
    // stamps. Without it the context's add-currency service is called.
    std::function<void(unsigned)> collect;
};

// 43, the regain-wicket popup: what it reports as it closes, the price of a
// regain and the save it is paid from.
struct RegainWicketArguments {
    std::function<void(bool regained)> close;
    unsigned cost = 0;
    CUserData* userData = nullptr;
};

// Screens that take nothing beyond the callbacks hold std::monostate.
using ScreenArguments =
    std::variant<std::monostate, MainMenuArguments, ChallengePreGameArguments, AttributeUpsellArguments,
                 AttributesArguments, DollarPurchaseArguments, LeaderboardArguments, PostGameArguments,
                 ChallengeSelectArguments, NotEnoughCurrencyArguments, AdsArguments, AchievementUnlockedArguments,
                 RewardConfirmationArguments, DollarPurchaseCellArguments, InfinitePreGameArguments,
                 LockedShotArguments, DailyBonusArguments, QuitMenuArguments, PaginationMenuArguments,
                 BowlerIntroArguments, RegainWicketArguments, HighestScoreArguments>;
