#pragma once
// The attributes screen: one page per featured batsman of the user team side
// by side in a pager with page dots. The pages do the attribute work; the
// screen lands on the requested batsman, tells a page when the pager brings
// it into view, switches off its back button and the currency display's
// buttons while a page breaks a lock, and reports the visit.
#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Widgets/ScrollLayerDelegate.h"

class AttributesCostsData;
class KXAttributesPageLayer;
class ScrollLayer;
class StylishShotsData;
namespace eng {
class Array;
}

class KXAttributesScreen : public KXBaseLayer, public ScrollLayerDelegate {
public:
    static constexpr const char* kNextName = LayoutElements::attributes_screen::BTN_Next;
    static constexpr float kPageMoveDelay = 0.2f;
    static constexpr float kPageMoveDuration = 0.3f;
    static constexpr int kPageWidth = 2048;

    // The table's factory: AttributesArguments, landing on its page.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAttributesScreen() override;

    void show() override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void backButtonPressed(eng::Ref* sender) override;
    void onExit() override;
    void movedToNewPage(int pageIndex) override;

    // Page 1 or 2: the pager slides onto it 0.2 s later.
    void moveToPageNumber(int page);
    void moveToPageDelayed(float unused);
    void disableAllButtons();
    void achievementButtonPressCallback(eng::Ref* sender);
    void logAttributesVisitEvent(bool leaving);

    eng::Array* getPages() const { return pages; }
    ScrollLayer* getPager() const { return pager; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override {
        return {{kNextName, handler(&KXAttributesScreen::achievementButtonPressCallback)}};
    }
    // After the pages: the page dots carry their layout element and are placed by the entry transitions.
    void screenBuilt() override { addAttributesPages(); }
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXAttributesScreen() = default;
    void addAttributesPages();
    KXAttributesPageLayer* pageAt(int index) const;

    eng::Array* players = nullptr;  // the user team's
    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
    eng::Array* pages = nullptr;  // retained
    ScrollLayer* pager = nullptr;
    eng::Dictionary* pageDotElement = nullptr;  // retained
    UpgradeAttributeFunc upgradeAttribute;
};
