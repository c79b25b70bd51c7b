#pragma once
// The full-screen card set the match scene puts up between deliveries: at
// the start of an over, after a wicket in mid-over and at the end of the
// match. The ordinary level types get swipeable pages (batting card, bowler
// introduction, bowling card) with page dots; the arcade events one bowler
// card with the event's logo; last man standing its elimination card. One
// go button closes it; the scene, its parent, then moves on.
//
// The scene adds it as its own child; it never goes on the shell's overlay
// stack. Closing asks the parent to remove it and does nothing after that
// but post "updateBatsmenOnHUD".
//
// Built in steps (`createInSteps`), it has nothing of its layout yet: each
// `buildNextStep` builds a little of it (its frame, a step of a card, the
// scroll view around the cards at the end), so that the scene can spread an
// over change over frames, none of them heavy, and show the pager whole.
#include <vector>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayEnums.h"

namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng

class ScrollLayer;

class PaginationMenu : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "pagination_menu";
    static constexpr const char* kGoButtonName = LayoutElements::pagination_menu::BTN_Ready_Go;
    static constexpr const char* kUpdateBatsmenEvent = "updateBatsmenOnHUD";
    static constexpr const char* kEliminationCompletedEvent = "elimination_completed";
    static constexpr const char* kContinuePicture = "BowlerIntro/BTN_Continue.png";
    static constexpr int kCountdownStart = 3;
    static constexpr int kPageWidth = 2048;
    static constexpr int kScrollLayerZOrder = 4;

    static PaginationMenu* create(PaginationMenuType type, HandleHUDVisibilityFunc hudVisibility);
    static PaginationMenu* createInSteps(PaginationMenuType type, HandleHUDVisibilityFunc hudVisibility);
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~PaginationMenu() override;

    using KXBaseLayer::init;
    bool init(PaginationMenuType type, HandleHUDVisibilityFunc hudVisibility, bool inSteps = false);
    // Builds the next step; true once the pager is whole (at once for one that is).
    bool buildNextStep();
    bool isBuilt() const { return !pages; }

    virtual bool getIsMatchRestarted() const { return isMatchRestarted; }
    virtual void setIsMatchRestarted(bool restarted) { isMatchRestarted = restarted; }

    void onEnter() override;
    // The back key closes a pager whose go button shows, 0.25 s after the release.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;

    // Taken down by the scene: it hears nothing more of the match.
    void retire();
    // Closes the pager: the HUD callback, then the parent's removal, then the HUD's batsmen refresh.
    void removePaginationMenu(eng::Ref* sender);
    void hideGoButtonForLMS();
    void goBtnPressedCallback(eng::Ref* sender);
    void removeOnBackKey();
    // "elimination_completed": the last-man-standing countdown starts.
    void eliminationCompleted(eng::EventCustom* event);
    void animateGoButton(float dt);
    void goToGamePlay(float dt);

    PaginationMenuType getType() const { return type; }
    eng::MenuItemSprite* getGoButton() const { return goButton; }
    ScrollLayer* getScrollLayer() const { return scrollLayer; }

private:
    friend struct eng::Construction;
    PaginationMenu();

    enum class Page { Batting, Bowler, Bowling };

    // The pager's own layout, its go button and its elimination listener.
    void buildFrame();
    void loadGoButton();
    // The steps of a paged pager: its frame, each card's, the scroll view.
    void planPages();
    // A card made for its build in steps; null (with a log line) when it cannot be.
    eng::Node* makeCard(Page page);
    void finishScrollView();
    void closeThroughParent();

    PaginationMenuType type = PAGINATION_MENU_OVER_START;
    eng::MenuItemSprite* goButton = nullptr;  // the scene graph's
    eng::Array* pages = nullptr;              // retained only while the scroll view is built
    CardBuild build;
    eng::Node* cardInBuild = nullptr;    // retained while a card is built
    ScrollLayer* scrollLayer = nullptr;  // the scene graph's
    eng::EventListenerCustom* eliminationListener = nullptr;
    bool isMatchRestarted = false;
};
