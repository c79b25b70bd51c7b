/*
 * Builds the box in code rather than from a layout entry: two centred labels, the title at 60% of
 * the layer's height and the message at half height. create passes both strings to init, which
 * must store them before populateScreen, since that reads the fields.
 */
#include "Classes/Screens/KXAlertScreen.h"

#include "engine/Label.h"

namespace {
constexpr const char* kFont = "Helvetica-Bold.otf";
constexpr float kTitleSize = 42.0f;
constexpr float kMessageSize = 42.0f;
}  // namespace

KXAlertScreen* KXAlertScreen::create(std::string message, std::string title) {
    return eng::create<KXAlertScreen>(
        [](KXAlertScreen* alert, std::string text, std::string heading) {
            return alert->init(std::move(text), std::move(heading));
        },
        std::move(message), std::move(title));
}

bool KXAlertScreen::init(std::string messageText, std::string titleText) {
    if (!eng::Layer::init()) return false;
    message = std::move(messageText);
    title = std::move(titleText);
    populateScreen();
    return true;
}

void KXAlertScreen::populateScreen() {
    const eng::Size size = getContentSize();
    eng::Label* titleLabel = eng::Label::createWithTTF(title, kFont, kTitleSize);
    titleLabel->setName(kTitleName);
    titleLabel->setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    titleLabel->setPosition(size.width / 2, size.height * 0.6f);
    addChild(titleLabel, 999);

    // The text wraps at 95% of the layer's width, 950 on a layer 1000 wide; the height of 0 sets
    // no limit, so a long message grows up and down from its centre.
    eng::Label* messageLabel = eng::Label::createWithTTF(message, kFont, kMessageSize, eng::Size{size.width * 0.95f, 0},
                                                         eng::TextHAlignment::CENTER);
    messageLabel->setName(kMessageName);
    messageLabel->setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    messageLabel->setPosition(size.width / 2, size.height * 0.5f);
    addChild(messageLabel, 999);
}
