#pragma once
// The modal waiting overlay: a turning bar over the loading logo on a dimmed
// screen that swallows every touch. Any part of the app shows it with
// addLoaderScreen and takes it away with removeLoaderScreen; it sits on the
// running scene under the fixed tag 10, below an alert.
#include "Classes/Screens/KXBaseLayer.h"

class KXLoaderScreen : public KXBaseLayer {
public:
    static constexpr int kTag = 10;
    static constexpr int kZOrder = 0x7ffffffe;
    static constexpr const char* kLogoPicture = "Loading-logo.png";
    static constexpr const char* kBarPicture = "Loading-bar.png";

    // Autoreleased; creating one counts as a shell screen change ("shellScreenHop").
    static KXLoaderScreen* create();
    ~KXLoaderScreen() override;
    using KXBaseLayer::init;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    virtual void onTouchMoved(eng::Touch*, eng::Event*) {}

private:
    friend struct eng::Construction;
    KXLoaderScreen() = default;

    eng::EventListenerTouch* loaderTouchListener = nullptr;
};

// Shows a loader on the running scene unless it already holds one.
void addLoaderScreen();
// Removes the running scene's loader, if any; the argument lets it serve as a timer callback.
void removeLoaderScreen(float dt = 0.0f);
