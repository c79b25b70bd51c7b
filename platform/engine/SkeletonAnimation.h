#pragma once
// A skeletal animation node: a skeleton read from its JSON file (see
// SkeletonData.h), with per-node slot state, and tracks of animations played
// in time with the frame loop as a per-frame update of the node.
//
// Tracks (index 0 upwards):
// - set: the current entry ends, the entries queued behind it are dropped,
//   the new entry becomes current and starts. An unknown name logs
//   "animation not found: <name>", returns null and leaves the track alone.
// - queue: on an empty track the entry is current at once, with the delay as
//   its entry delay. Otherwise it follows the track's last entry: with a
//   delay <= 0 once that entry has run one full duration, plus the delay (a
//   looping entry already past its first pass hands over at the next
//   update); with a delay > 0 that many seconds after that entry started.
// - clear: each current entry ends; queued entries are dropped silently.
//
// Each update (dt x time scale), track by track in index order:
//   1. the entry delay is used up first;
//   2. time advances; the events in (previous, new] fire in timeline order,
//      across a loop's wrap too (the first advance also fires those at its
//      starting time);
//   3. each time the end of the duration is passed, complete fires while the
//      entry is still current (once per loop when looping);
//   4. a due queued entry takes over (end, then start; it begins at time 0);
//      a non-looping entry past its end with nothing queued leaves the track
//      (end). One past its end with a queued entry not yet due stays current
//      until that entry is due.
// Listeners may set, queue or clear animations, reset the pose, change the
// skin, or remove and release the node; an entry that left fires nothing
// more, and a node taken off its parent goes no further in that update.
//
// The node keeps its own copy of the slot definitions, so tinting one node's
// slots never shows on another. Its content size is (0, 0).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonTrackEntry.h"

namespace eng {

class SkeletonAnimation : public Node {
public:
    using EntryListener = std::function<void(int trackIndex, SkeletonTrackEntry* entry)>;
    using EventListener = std::function<void(int trackIndex, const SkeletonEvent& event)>;

    // Null with a log line when the skeleton file or the atlas file is
    // missing or the skeleton is malformed.
    static SkeletonAnimation* create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
        return eng::create<SkeletonAnimation>(&SkeletonAnimation::initWithFiles, skeletonFile, atlasFile, scale);
    }
    ~SkeletonAnimation() override;

    const SkeletonData* getSkeletonData() const { return _data; }

    // --- Skin and slots ---
    // An unknown skin gives false and a log line; the skin stays. The skin
    // "default" always applies under the selected one.
    bool setSkin(const std::string& skinName);
    const std::string& getSkinName() const { return _skinName; }
    // This node's own slot definition; null when the skeleton has no such slot.
    SkeletonSlotData* findSlotData(const std::string& slotName);
    // Slots take their setup colour and attachment; bones reset.
    void setToSetupPose();
    // The attachment must be in the selected skin or "default"; an empty name
    // shows nothing. False with a log line for an unknown slot or attachment.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // White and "" for an unknown slot.
    Color4F getSlotColor(const std::string& slotName) const;
    std::string getSlotAttachment(const std::string& slotName) const;

    // --- Tracks ---
    SkeletonTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    SkeletonTrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // Null when the track is empty.
    SkeletonTrackEntry* getCurrent(int trackIndex = 0) const;
    // Entries waiting behind the current one.
    size_t getQueuedCount(int trackIndex) const;
    void clearTracks();
    void clearTrack(int trackIndex);

    // 0 freezes every track.
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // --- Listeners: one of each; setting one replaces the old ---
    void setStartListener(const EntryListener& listener) { _startListener = listener; }
    void setEndListener(const EntryListener& listener) { _endListener = listener; }
    void setCompleteListener(const EntryListener& listener) { _completeListener = listener; }
    void setEventListener(const EventListener& listener) { _eventListener = listener; }

    void onEnter() override;
    void update(float dt) override;

protected:
    SkeletonAnimation() = default;
    friend struct Construction;
    bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale);

private:
    struct SlotState {
        Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
        std::string attachment;
    };
    struct Track {
        SkeletonTrackEntry* current = nullptr;
        std::deque<SkeletonTrackEntry*> queued;
    };

    SkeletonTrackEntry* makeEntry(int trackIndex, const std::string& name, bool loop);
    Track& track(int trackIndex);
    // Makes the entry current on its (empty) track and fires start.
    void makeCurrent(SkeletonTrackEntry* entry);
    // Takes the current entry off its track (without firing) and hands it to the pool.
    SkeletonTrackEntry* detachCurrent(Track& track);
    void dropQueued(Track& track);
    void fireStart(SkeletonTrackEntry* entry);
    void fireEnd(SkeletonTrackEntry* entry);
    // False when the entry is no longer current or the node left its parent.
    bool fireComplete(SkeletonTrackEntry* entry);
    bool fireEvent(SkeletonTrackEntry* entry, const SkeletonEvent& event);
    bool stillRunning(SkeletonTrackEntry* entry) const;

    // One track's share of an update.
    void updateTrack(int trackIndex, double delta);
    // Fires the events and completions between two times; false when the entry left.
    bool advance(SkeletonTrackEntry* entry, double from, double to);
    void handOver(Track& track);

    SkeletonData* _data = nullptr;
    std::vector<SkeletonSlotData> _slots;
    std::vector<SlotState> _slotStates;
    std::string _skinName = "default";
    const SkeletonSkinData* _skin = nullptr;
    std::vector<Track> _tracks;
    float _timeScale = 1.0f;
    // The parent when the running update began: a node moved or removed by
    // a listener stops there.
    Node* _parentInUpdate = nullptr;
    bool _inUpdate = false;

    EntryListener _startListener;
    EntryListener _endListener;
    EntryListener _completeListener;
    EventListener _eventListener;
};

}  // namespace eng
