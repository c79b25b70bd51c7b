/*
 * Loads a skeleton and routes its animation events through one handler, which first plays a sound
 * for a cue and then passes the event on. Owners should set their listener with
 * setCustomEventListener, because init() takes the base class's event listener for the handler and
 * replacing that would silence the cues.
 */
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"

#include <cstring>

#include "Classes/Managers/KXSoundManager.h"

KXSkeletonAnimation* KXSkeletonAnimation::create(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale) {
    return eng::create<KXSkeletonAnimation>(
        [&](KXSkeletonAnimation* created) { return created->init(skeletonFile, atlasFile, scale); });
}

bool KXSkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!initWithFiles(skeletonFile, atlasFile, scale)) return false;
    setEventListener([this](int track, const eng::SkeletonEvent& event) { skeletonSoundEventHandler(track, event); });
    return true;
}

void KXSkeletonAnimation::skeletonSoundEventHandler(int trackIndex, const eng::SkeletonEvent& event) {
    const std::string& name = event.name;
    const size_t prefix = std::strlen(kSoundCuePrefix);
    // The strict > leaves a bare "sfx_" without a sound; "sfx_hit" plays "hit".
    if (name.size() > prefix && name.compare(0, prefix, kSoundCuePrefix) == 0) {
        KXSoundManager::sharedManager()->playSoundEffect(name.substr(prefix));
    }
    // Calling an empty std::function throws, hence the test.
    if (_customEventListener) _customEventListener(trackIndex, event);
}
