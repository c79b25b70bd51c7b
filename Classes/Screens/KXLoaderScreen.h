#pragma once
// The app-wide busy indicator: a full-screen layer over everything while a
// request is under way. Whoever raises it adds it to the running scene with
// addLoaderScreen and takes it away with removeLoaderScreen.
#include "engine/Layer.h"

class KXLoaderScreen : public eng::Layer {
public:
    static constexpr int kTag = 10;
    static constexpr int kZOrder = 2147483646;

    // Autoreleased; creating one counts as a shell screen change ("shellScreenHop").
    static KXLoaderScreen* create();
    bool init() override;

private:
    friend struct eng::Construction;
    KXLoaderScreen() = default;
};

// Adds a loader to the running scene unless it already holds one.
void addLoaderScreen();
// Removes the running scene's loader, if any; the argument is a scheduler delta.
void removeLoaderScreen(float dt = 0.0f);
