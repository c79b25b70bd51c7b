/*
 * Builds a title and, beneath it, a scrolling area holding one long text, with wording and
 * alignment taken from the subclass's page. prepareScreen must run before createScrollView, which
 * places the area by the title's box and falls back to the title's intended height when there is
 * none. Sizes are fractions of the visible screen, and the text's id is the layout name.
 */
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace {

constexpr const char* kFont = "Helvetica-Bold.otf";
// Of the visible width and height.
constexpr float kTitleHeight = 0.815f;
constexpr float kViewWidth = 0.8f;
constexpr float kViewHeight = 0.665f;
// Of the view's width: the text's width and its side margin.
constexpr float kTextWidth = 0.86f;
// Equal margins: 0.07 + 0.86 + 0.07 makes up the whole width of the view.
constexpr float kTextMargin = 0.07f;
// The area hangs this far below the title's middle, in title heights.
constexpr float kBelowTitle = 0.55f;

}  // namespace

KXScrollingTextScreen::~KXScrollingTextScreen() = default;

bool KXScrollingTextScreen::prepareScreen(const ScreenContext& context) {
    // The screen takes no arguments; being given some makes its creation fail.
    if (!screenArguments<std::monostate>(context, page.creator)) return false;
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    titleLabel = createLabel(page.title, FONT_SIZE_TITLE_1, FONT_STYLE_1, eng::Color3B(255, 255, 255), kFont);
    if (titleLabel) {
        titleLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        titleLabel->setPosition(eng::Vec2(visible.width / 2.0f, kTitleHeight * visible.height));
        safeAreaLayer->addChild(titleLabel, kTitleZOrder, kTitleTag);
    }
    return true;
}

void KXScrollingTextScreen::createScrollView() {
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    const eng::Size view(kViewWidth * visible.width, kViewHeight * visible.height);
    scrollView = eng::ScrollView::create(view);
    if (!scrollView) return;
    const std::string text = KXCommonController::getInstance()->getTextFromCopyData(layoutName.c_str());
    // An empty text still opens and closes the screen normally.
    if (text.empty()) ENG_ASSERT(false, page.missingTextMessage);
    textLabel = createLabel(text, FONT_SIZE_BODY, FONT_STYLE_1, eng::Color3B(255, 255, 255), kFont);
    if (!textLabel) return;
    textLabel->setHorizontalAlignment(page.alignment);
    const float width = kTextWidth * view.width;
    // A height of 0 lets the label grow with its wrapped lines. That height is measured, then
    // fixed, and becomes the height of the scrolled content.
    textLabel->setDimensions(width, 0);
    const float height = textLabel->getContentSize().height;
    textLabel->setDimensions(width, height);

    // On a screen 1000 high the title's middle is at 815; a title 60 high puts the top of the area
    // at 815 - 33 = 782.
    float top = kTitleHeight * visible.height;
    if (titleLabel) {
        const eng::Rect box = titleLabel->getBoundingBox();
        top = box.getMidY() - kBelowTitle * box.size.height;
    }
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    scrollView->setPosition(eng::Vec2(visible.width / 2.0f, top));
    scrollView->setContentSize(eng::Size(view.width, height));
    scrollView->setDirection(eng::ScrollView::Direction::VERTICAL);
    const eng::Size content = scrollView->getContentSize();
    textLabel->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
    // Hung from the content's top edge, so the first line sits at the top whatever the text's
    // length.
    textLabel->setPosition(eng::Vec2(kTextMargin * content.width, content.height));
    scrollView->getContainer()->addChild(textLabel);
    safeAreaLayer->addChild(scrollView, kScrollZOrder);
    // Comes last because the offset depends on the view and content sizes set above; it starts the
    // reader at the first line.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
}

// The children's way out is started before the navigation that closes the screen.
void KXScrollingTextScreen::backButtonPressed(eng::Ref* sender) {
    transitionOutAllChildren();
    changeScreenButtonCallback(sender);
}
