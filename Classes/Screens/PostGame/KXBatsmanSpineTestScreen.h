#pragma once
// A test overlay that compares the batsman's two rigs: "batsman" and
// "batsman_old" side by side play the same named animation, stepping through
// the table of the batsman's animations, in either featured batsman's skin.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"

namespace eng {
class Label;
class SkeletonAnimation;
}  // namespace eng

// The 57 animation names the screen steps through, in its order.
extern const std::string arrBatsmanAnimations[57];

class KXBatsmanSpineTestScreen : public KXBaseLayer {
public:
    static constexpr unsigned kAnimationCount = 57;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXBatsmanSpineTestScreen() override;

    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void backButtonPressed(eng::Ref* sender) override;

    void playShotButtonCallback(eng::Ref* sender);
    void nextShotButtonCallback(eng::Ref* sender);
    void toggleSkinButtonCallback(eng::Ref* sender);

    unsigned getAnimationIndex() const { return animationIndex; }
    eng::SkeletonAnimation* getFirstSkeleton() const { return firstSkeleton; }
    eng::SkeletonAnimation* getSecondSkeleton() const { return secondSkeleton; }
    eng::Node* getPlayButton() const { return playButton; }
    eng::Node* getSecondButton() const { return secondButton; }

protected:
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXBatsmanSpineTestScreen() = default;
    eng::SkeletonAnimation* addRig(const char* rig, float x);
    void showName();

    bool skinFlag = true;
    eng::Node* playButton = nullptr;
    eng::Node* secondButton = nullptr;
    eng::Label* nameLabel = nullptr;
    unsigned animationIndex = 0;
    eng::SkeletonAnimation* firstSkeleton = nullptr;
    eng::SkeletonAnimation* secondSkeleton = nullptr;
};
