#pragma once
// The leaderboards: daily, weekly, all-time and social boards on four pages,
// asked of the Java side's games services page by page. A board is asked for
// the first time its page shows while it is empty; while an answer is
// awaited the loader is up and the screen is busy (back does nothing). A
// sign-in notice, a no-data notice, the games-services sign-in and
// achievements screen and the prizes complete it. An answer that never comes
// ends, after a time-out, like one that brought no data.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Leaderboard/LeaderboardLayoutElements.h"
#include "Classes/Screens/Widgets/ScrollLayerDelegate.h"

class KXLeaderboardPresentationModel;
class KXNotificationPopup;
class ScrollLayer;
namespace eng {
class Array;
class EventListenerCustom;
}  // namespace eng

class KXLeaderboardScreen : public KXBaseLayer, public ScrollLayerDelegate {
public:
    static constexpr const char* kPrizeName = LayoutElements::leaderboard_screen::Prize_Button;
    static constexpr const char* kSignInName = LayoutElements::leaderboard_screen::BTN_Sign_In;
    static constexpr const char* kAchievementsName = LayoutElements::leaderboard_screen::BTN_Show_Achievements;
    static constexpr const char* kGameCenterIconName = LayoutElements::leaderboard_screen::icon_game_center_sign_in;
    static constexpr const char* kDataEvent = "leaderboards_data_updated";
    static constexpr const char* kSignInEvent = "gps_sign_in";
    static constexpr const char* kAchievementsClosedEvent = "gps_achievement_screen_closed";
    static constexpr const char* kLoginRequired = "login_required";
    static constexpr int kNoticeZOrder = 0x7ffffffe;
    static constexpr int kPageWidth = 2048;
    // How long an awaited board may take before the screen gives up on it.
    static constexpr float kAnswerTimeout = 20.0f;

    struct PageInfo {
        const char* key;
        const char* title;
        const char* typeOfBoard;
        const char* period;
    };
    static constexpr int kPageCount = 4;
    static constexpr PageInfo kPages[kPageCount] = {
        {"daily", "DAILY LEADERBOARD", "All", "Today"},
        {"weekly", "WEEKLY LEADERBOARD", "All", "Thisweek"},
        {"alltime", "ALLTIME LEADERBOARD", "All", "Alltime"},
        {"social", "SOCIAL LEADERBOARD", "Social", "Alltime"},
    };
    // The model's board shown on a page (counted from 0).
    static eng::Array* boardOf(KXLeaderboardPresentationModel* model, int pageIndex);

    // The table's factory: the model of its LeaderboardArguments.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXLeaderboardScreen() override;

    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void backButtonPressed(eng::Ref* sender) override;
    void movedToNewPage(int pageIndex) override;

    void leaderboardDataUpdatedEvent(eng::EventCustom* event);
    void updateLeaderboardPages(KXLeaderboardPresentationModel* model);
    void updateLeaderboards(float unused);
    void showNotificationSignIn(float unused);
    void showNotificatoinNoData(float unused);
    void googpleBtnPressCallback(eng::Ref* sender);
    void googleSignedInEvent(eng::EventCustom* event);
    void googleSignedIn(float unused);
    void recheckSignedInState(float unused);
    void googleAchievementsScreenClosedEvent(eng::EventCustom* event);
    void resetLeaderboardState(float unused);
    void closePopupBtnCallback(eng::Ref* sender);
    void prizeButtonPressCallback(eng::Ref* sender);
    void showAchievementsButtonPressCallback(eng::Ref* sender);
    void firebaseLeaderboardOpenedEvent(int pageIndex);

    KXLeaderboardPresentationModel* getModel() const { return model; }
    eng::Array* getPages() const { return pages; }
    ScrollLayer* getPager() const { return pager; }
    KXNotificationPopup* getNotice() const { return notice; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    // The pages, the first board asked for and the sign-in listened to, before the entry transitions.
    void screenBuilt() override;

private:
    friend struct eng::Construction;
    KXLeaderboardScreen() = default;
    void addLeaderboardPages();
    // Asks for a board; answers the Java side's immediate text.
    std::string requestBoard(const char* key);
    // Cached rows shown, or nothing yet: the loader and busy until the answer (or the time-out).
    void awaitAnswer();
    void stopAwaiting();
    void showNotice(KXNotificationPopup* popup);
    void removeNotice();
    void setElementVisible(const char* element, bool visible);

    KXLeaderboardPresentationModel* model = nullptr;  // retained
    eng::Array* pages = nullptr;                      // retained
    ScrollLayer* pager = nullptr;
    eng::Dictionary* pageIndicatorElement = nullptr;  // retained
    KXNotificationPopup* notice = nullptr;
    eng::EventListenerCustom* dataListener = nullptr;
    eng::EventListenerCustom* achievementsClosedListener = nullptr;
    eng::EventListenerCustom* signInListener = nullptr;
};
