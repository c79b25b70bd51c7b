/*
 * Places two pictures at the same spot on a parent and keeps one of them spinning; a picture that
 * fails to load is left out and the other still shows.
 */
#include "Classes/Screens/Widgets/LoadingAnimation.h"

#include "engine/Node.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"

void addGlentworksLoadingAnimation(eng::Node* parent) {
    if (!parent) return;
    eng::Sprite* logo = eng::Sprite::create(LoadingAnimation::kLogoPicture);
    eng::Sprite* bar = eng::Sprite::create(LoadingAnimation::kBarPicture);
    const eng::Size size = parent->getContentSize();
    const eng::Vec2 place(size.width / 2.0f, size.height * 0.1f);
    // The largest int, so both draw above the parent's other children; the bar is added second to
    // lie over the logo at equal order.
    const int top = 0x7fffffff;
    if (logo) {
        logo->setPosition(place);
        parent->addChild(logo, top);
    }
    if (bar) {
        bar->setPosition(place);
        parent->addChild(bar, top);
        bar->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 360.0f)));
    }
}
