#pragma once
// What every skeletal character of the match shares: a layer holding one
// skeleton node built from "<name>.json" and "<name>.atlas", every animation
// on track 0. Pausing freezes the animation (time scale 0) and the layer's
// own scheduled steps; resuming thaws both. A skeleton event "sfx_<sound>"
// plays that sound.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotColoring.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace eng {
class SkeletonAnimation;
}

class CTeamData;

class SkeletonCharacter : public eng::Layer {
public:
    // The local z-order of the skeleton inside its layer.
    static constexpr int kSkeletonZOrder = 2147483646;

    void pause() override;
    void resume() override;

    // Null before the skeleton is built and after a character dropped it at exit.
    eng::SkeletonAnimation* getSkeleton() const { return _skeleton; }

    // Plays the sound an "sfx_<sound>" event names; false for any other name
    // ("sfx_" alone names none).
    static bool playSoundForEvent(const std::string& eventName);

protected:
    SkeletonCharacter() = default;

    // Builds the skeleton from "<baseName>.json" and "<baseName>.atlas" at the
    // scale, anchored at its middle and placed at the layer's centre, as the
    // layer's child at kSkeletonZOrder. False when the files cannot be read.
    bool addSkeleton(const std::string& baseName, float scale);
    // The layer's centre, shifted in x.
    void centreSkeleton(float shiftX = 0.0f);
    // Removes every child, the skeleton with them.
    void removeSkeleton();
    static void postEvent(const std::string& name, void* userData = nullptr);
    // Paints a kit part of this kind of skeleton, the colour given as six
    // hexadecimal digits, through Match's colouring table.
    void tintPart(e_SkeletonType type, const std::string& partName, const std::string& hexColor);
    // The team's pants, torso, sleeve, torso_top, torso_side and pants_side colours.
    void tintTeamKit(e_SkeletonType type, const CTeamData& team);

    eng::SkeletonAnimation* _skeleton = nullptr;
};
