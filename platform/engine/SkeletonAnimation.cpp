/*
 * Plays animations on numbered tracks as clocks that fire start, event, complete and end notices.
 * A track has a current entry and a queue: setAnimation() replaces both, addAnimation() appends,
 * and update() advances the current entry and hands over to the next. Listeners run in the middle
 * of this and may change tracks or release the node, so the node is retained, the tracks are
 * brought up to date before a notice, and the entry is checked again after it. Slot colours and
 * attachments are kept apart; advancing a track does not write them.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SkeletonDataCache.h"

namespace eng {

namespace {
// Times are compared with the tolerance of the timers.
constexpr double kTolerance = 1e-6;
}  // namespace

bool SkeletonAnimation::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    _data = SkeletonDataCache::getInstance()->dataFor(skeletonFile, atlasFile, scale);
    if (!_data) return false;
    _data->retain();
    _slots = _data->getSlots();
    // One state for each slot, at the same index; setToSetupPose() needs the size to be right
    // before it writes.
    _slotStates.resize(_slots.size());
    _skin = _data->findSkin("default");
    setToSetupPose();
    return true;
}

// No end notices are fired from here; the entries are only marked as gone.
SkeletonAnimation::~SkeletonAnimation() {
    // To the pool, not deleted: a caller may still hold an entry this frame.
    for (Track& t : _tracks) {
        dropQueued(t);
        if (t.current) detachCurrent(t);
    }
    safeRelease(_data);
}

// --- Skin and slots ---

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    const SkeletonSkinData* skin = _data->findSkin(skinName);
    // An unknown name keeps the present skin. A change of skin leaves the attachments already set
    // on the slots as they are.
    if (!skin) {
        log("Skeleton: %s has no skin \"%s\"", _data->getFileName().c_str(), skinName.c_str());
        return false;
    }
    _skin = skin;
    _skinName = skinName;
    return true;
}

// The pointer gives write access to the setup data; a change shows in the slot's state only after
// the next setToSetupPose().
SkeletonSlotData* SkeletonAnimation::findSlotData(const std::string& slotName) {
    for (SkeletonSlotData& slot : _slots) {
        if (slot.name == slotName) return &slot;
    }
    return nullptr;
}

void SkeletonAnimation::setToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slotStates[i].color = _slots[i].setupColor;
        _slotStates[i].attachment = _slots[i].setupAttachment;
    }
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name != slotName) continue;
        const SkeletonSkinData* fallback = _data->findSkin("default");
        // An empty name is taken without a lookup. Any other must be in the present skin or,
        // failing that, in the default one; either skin pointer may be null.
        if (!attachmentName.empty() && !(_skin && _skin->hasAttachment(slotName, attachmentName)) &&
            !(fallback && fallback->hasAttachment(slotName, attachmentName))) {
            log("Skeleton: %s has no attachment \"%s\" for the slot \"%s\" in the skin \"%s\"",
                _data->getFileName().c_str(), attachmentName.c_str(), slotName.c_str(), _skinName.c_str());
            return false;
        }
        _slotStates[i].attachment = attachmentName;
        return true;
    }
    log("Skeleton: %s has no slot \"%s\"", _data->getFileName().c_str(), slotName.c_str());
    return false;
}

Color4F SkeletonAnimation::getSlotColor(const std::string& slotName) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == slotName) return _slotStates[i].color;
    }
    // An unknown slot reads as opaque white, without a log line.
    return Color4F(1.0f, 1.0f, 1.0f, 1.0f);
}

std::string SkeletonAnimation::getSlotAttachment(const std::string& slotName) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == slotName) return _slotStates[i].attachment;
    }
    return "";
}

// --- Tracks ---

SkeletonAnimation::Track& SkeletonAnimation::track(int trackIndex) {
    if (size_t(trackIndex) >= _tracks.size()) _tracks.resize(size_t(trackIndex) + 1);
    return _tracks[size_t(trackIndex)];
}

SkeletonTrackEntry* SkeletonAnimation::makeEntry(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = _data->findAnimation(name);
    if (!animation) {
        log("animation not found: %s", name.c_str());
        return nullptr;
    }
    if (trackIndex < 0) {
        log("Skeleton: track %d of %s does not exist", trackIndex, _data->getFileName().c_str());
        return nullptr;
    }
    // The reference from new belongs to the track until detachCurrent() or dropQueued() hands it
    // to the pool.
    auto* entry = new SkeletonTrackEntry();
    entry->init(_data, animation, trackIndex, loop);
    return entry;
}

SkeletonTrackEntry* SkeletonAnimation::detachCurrent(Track& t) {
    SkeletonTrackEntry* entry = t.current;
    t.current = nullptr;
    entry->_state = SkeletonTrackEntry::State::Gone;
    // Autoreleased rather than released, so the caller can still pass the entry to the end
    // listener.
    entry->autorelease();
    return entry;
}

void SkeletonAnimation::dropQueued(Track& t) {
    for (SkeletonTrackEntry* entry : t.queued) {
        entry->_state = SkeletonTrackEntry::State::Gone;
        entry->autorelease();
    }
    t.queued.clear();
}

void SkeletonAnimation::makeCurrent(SkeletonTrackEntry* entry) {
    track(entry->_trackIndex).current = entry;
    entry->_state = SkeletonTrackEntry::State::Current;
}

SkeletonTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // Made before the track is touched, so a bad name or index leaves what is playing undisturbed.
    SkeletonTrackEntry* entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    retain();  // listeners may release the node
    Track& t = track(trackIndex);
    dropQueued(t);
    SkeletonTrackEntry* old = t.current ? detachCurrent(t) : nullptr;
    // Current before the old entry's end fires, so the end listener sees
    // the new entry on the track.
    makeCurrent(entry);
    if (old) fireEnd(old);
    // The end listener may have set another animation or cleared the track; an entry displaced
    // that way gets no start notice, though it is still returned.
    if (entry->isCurrent()) fireStart(entry);
    release();
    return entry;
}

SkeletonTrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    SkeletonTrackEntry* entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    Track& t = track(trackIndex);
    if (!t.current) {
        // On an idle track the entry is current and its start fires at once; the delay only holds
        // back its clock. A negative delay counts as 0.
        entry->_delay = std::max(0.0f, delay);
        retain();
        makeCurrent(entry);
        fireStart(entry);
        release();
        return entry;
    }
    const SkeletonTrackEntry* last = t.queued.empty() ? t.current : t.queued.back();
    const double duration = last->getDuration();
    // The hand-over time is on the clock of the entry before, which does not wrap when it loops. A
    // positive delay counts from that entry's start, any other from its end: after a duration of
    // 2, a delay of 0.5 gives 0.5, 0 gives 2, -0.5 gives 1.5 and -3 gives 0. A current loop
    // already past its first pass, say at 3.4 with a duration of 1, hands over at 3.4, that is, in
    // its next step.
    if (delay > 0.0f) {
        entry->_handOverAt = delay;
    } else if (last == t.current && last->_loop && last->_trackTime + kTolerance >= duration) {
        entry->_handOverAt = last->_trackTime;
    } else {
        entry->_handOverAt = std::max(0.0, duration + double(delay));
    }
    t.queued.push_back(entry);
    return entry;
}

SkeletonTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[size_t(trackIndex)].current;
}

size_t SkeletonAnimation::getQueuedCount(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= _tracks.size()) return 0;
    return _tracks[size_t(trackIndex)].queued.size();
}

void SkeletonAnimation::clearTracks() {
    // Each track cleared may fire an end notice, and the loop still needs the node after a
    // listener has released it.
    retain();
    for (size_t i = 0; i < _tracks.size(); ++i) clearTrack(int(i));
    release();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (trackIndex < 0 || size_t(trackIndex) >= _tracks.size()) return;
    Track& t = _tracks[size_t(trackIndex)];
    dropQueued(t);
    if (!t.current) return;
    retain();
    // Detached before the notice, so the end listener finds the track empty and can start
    // something new on it.
    fireEnd(detachCurrent(t));
    release();
}

// --- Notices ---

bool SkeletonAnimation::stillRunning(SkeletonTrackEntry* entry) const {
    // During an update, a node that a listener removed or moved to another parent counts as
    // stopped. Outside one, _parentInUpdate is out of date and is not compared.
    return entry->isCurrent() && (!_inUpdate || getParent() == _parentInUpdate);
}

void SkeletonAnimation::fireStart(SkeletonTrackEntry* entry) {
    if (!_startListener) return;
    // A copy: the listener may replace itself.
    const EntryListener listener = _startListener;
    listener(entry->_trackIndex, entry);
}

void SkeletonAnimation::fireEnd(SkeletonTrackEntry* entry) {
    if (!_endListener) return;
    const EntryListener listener = _endListener;
    listener(entry->_trackIndex, entry);
}

bool SkeletonAnimation::fireComplete(SkeletonTrackEntry* entry) {
    if (_completeListener) {
        const EntryListener listener = _completeListener;
        listener(entry->_trackIndex, entry);
    }
    return stillRunning(entry);
}

bool SkeletonAnimation::fireEvent(SkeletonTrackEntry* entry, const SkeletonEvent& event) {
    if (_eventListener) {
        const EventListener listener = _eventListener;
        listener(entry->_trackIndex, event);
    }
    return stillRunning(entry);
}

// --- Update ---

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Clean-up drops the update; a node that comes back plays on.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    const double delta = double(dt) * double(_timeScale);
    // A time scale of 0 freezes the tracks, and a negative one does so too rather than playing
    // backwards.
    if (delta <= 0.0 || _tracks.empty()) return;
    retain();
    _parentInUpdate = getParent();
    _inUpdate = true;
    // Listeners may add tracks: the size is read afresh.
    for (size_t i = 0; i < _tracks.size() && getParent() == _parentInUpdate; ++i) updateTrack(int(i), delta);
    _inUpdate = false;
    release();
}

void SkeletonAnimation::updateTrack(int trackIndex, double delta) {
    SkeletonTrackEntry* entry = _tracks[size_t(trackIndex)].current;
    if (!entry) return;
    if (entry->_delay > 0.0f) {
        // With a delay of 0.1 and a step of 0.25, left is -0.15 and the entry moves on by 0.15 in
        // this same step.
        const double left = double(entry->_delay) - delta;
        if (left > kTolerance) {
            entry->_delay = float(left);
            return;
        }
        entry->_delay = 0.0f;
        // What the delay leaves of this step moves the entry on.
        delta = -left;
        if (delta <= kTolerance) return;
    }
    // A listener may take the entry off its track, but its fields are still used after advance().
    entry->retain();
    const double from = entry->_trackTime;
    const double to = from + delta;
    // Written before any notice, so listeners read the time at the end of the step.
    entry->_trackTime = to;
    const bool stayed = advance(entry, from, to);
    entry->_advanced = true;
    if (stayed) {
        Track& t = _tracks[size_t(trackIndex)];
        // A queue takes precedence over the entry's own end: with a duration of 2 and a hand-over
        // at 5, a finished entry stays current until 5. With nothing queued it ends at 2, while a
        // loop goes on.
        if (!t.queued.empty()) {
            if (to + kTolerance >= t.queued.front()->_handOverAt) handOver(t);
        } else if (!entry->_loop && to + kTolerance >= entry->getDuration()) {
            fireEnd(detachCurrent(t));
        }
    }
    entry->release();
}

bool SkeletonAnimation::advance(SkeletonTrackEntry* entry, double from, double to) {
    const std::vector<SkeletonEvent>& events = entry->_animation->events;
    const double duration = entry->getDuration();
    // Fires the events of one pass whose local time lies in (low, high]
    // ([low, high] when inclusive).
    auto firePass = [&](double low, double high, bool inclusive) {
        for (const SkeletonEvent& event : events) {
            const double time = event.time;
            // The open lower bound keeps an event on the border of two steps from firing in both.
            // The inclusive form lets an event at time 0 fire in an entry's first step and at the
            // start of each new pass.
            const bool afterLow = inclusive ? time + kTolerance >= low : time > low + kTolerance;
            if (afterLow && time <= high + kTolerance && !fireEvent(entry, event)) return false;
        }
        return true;
    };
    const bool firstAdvance = !entry->_advanced;

    if (!entry->_loop) {
        if (!firePass(from, to, firstAdvance)) return false;
        // The flag is needed because an entry waiting for its hand-over keeps advancing past its
        // end, and must complete only once.
        if (!entry->_completed && to + kTolerance >= duration) {
            entry->_completed = true;
            if (!fireComplete(entry)) return false;
        }
        return true;
    }
    // A loop without length would divide by zero below. It fires its events at time 0 once and
    // completes in each step.
    if (duration <= 0.0) {
        if (firstAdvance && !firePass(0.0, 0.0, true)) return false;
        return fireComplete(entry);
    }
    const long firstPass = long(std::floor((from + kTolerance) / duration));
    const long lastPass = long(std::floor((to + kTolerance) / duration));
    // With a duration of 1, a step from 0.8 to 2.3 covers passes 0 to 2: events in (0.8, 1],
    // complete, events in [0, 1], complete, events in [0, 0.3]. A step that ends exactly at 1
    // already opens pass 1 and fires its events at 0, so the next step starts there with the open
    // bound.
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        const double start = double(pass) * duration;
        const double low = pass == firstPass ? from - start : 0.0;
        const double high = pass == lastPass ? to - start : duration;
        if (!firePass(low, high, pass != firstPass || firstAdvance)) return false;
        if (pass < lastPass && !fireComplete(entry)) return false;
    }
    return true;
}

// Needs a current entry and a queue that is not empty. As in setAnimation(), the new entry is in
// place before the old one's end fires.
void SkeletonAnimation::handOver(Track& t) {
    SkeletonTrackEntry* old = detachCurrent(t);
    SkeletonTrackEntry* next = t.queued.front();
    t.queued.pop_front();
    // The next entry starts at 0 however far the step ran past the hand-over, and first advances
    // in the next update.
    next->_trackTime = 0.0;
    makeCurrent(next);
    fireEnd(old);
    if (next->isCurrent()) fireStart(next);
}

}  // namespace eng
