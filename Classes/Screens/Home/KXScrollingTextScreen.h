#pragma once
// What the credits and disclaimer screens share: one long copy text in a
// vertically scrolling area under a title, and a back button that closes the
// screen. Each twin gives its own identity, title, copy text and alignment.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "engine/Types.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

class KXScrollingTextScreen : public KXBaseLayer {
public:
    // The copy text's id is the screen's layout name.
    struct Page {
        const char* creator;  // named when the screen is given arguments
        const char* title;
        eng::TextHAlignment alignment;
        const char* missingTextMessage;
    };

    static constexpr int kTitleZOrder = 10;
    static constexpr int kTitleTag = 10;
    static constexpr int kScrollZOrder = 5;

    ~KXScrollingTextScreen() override;
    // Leaves through the back button's own target (the shell closes the screen).
    void backButtonPressed(eng::Ref* sender) override;

    eng::Label* getTitleLabel() const { return titleLabel; }
    eng::Label* getTextLabel() const { return textLabel; }
    eng::ScrollView* getScrollView() const { return scrollView; }

protected:
    explicit KXScrollingTextScreen(const Page& shown) : page(shown) {}
    // The title, under the layout's elements.
    bool prepareScreen(const ScreenContext& context) override;
    void screenBuilt() override { createScrollView(); }
    // The scroll area below the title, showing the text from its first line.
    void createScrollView();

    const Page& page;

    eng::Label* titleLabel = nullptr;  // the three are children of the screen's tree
    eng::Label* textLabel = nullptr;
    eng::ScrollView* scrollView = nullptr;
};
