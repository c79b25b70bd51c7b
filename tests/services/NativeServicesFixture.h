#pragma once
// The host-app fixture for the advertising, video, sharing and common
// controller tests. The never-destroyed shell singletons are made before the
// live-object baseline; every bridge singleton a test makes is destroyed at
// tear-down, so each test starts from a fresh one and the leak check covers
// what the test left behind. Custom events can be recorded with the frame and
// thread they reached a listener on.
#include <initializer_list>
#include <string>
#include <vector>

#include "hostapp/HostAppFixture.h"

namespace kxtest {

struct HeardEvent {
    std::string name;
    // The user data read as an engine string ("" without one).
    std::string text;
    uint64_t frame = 0;
    bool onMainThread = false;
};

class ServicesTest : public HostAppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Listens to the events from now on; `withText` reads the user data as an engine string.
    void hear(std::initializer_list<const char*> names, bool withText = false);
    std::vector<HeardEvent> heard(const std::string& name) const;
    size_t heardCount(const std::string& name) const { return heard(name).size(); }

    // Writes a document where the readers look first (the writable path).
    void writeWritable(const std::string& name, const std::string& text) { writeFile(writable(name), text); }
    // The advertising rules document with these four placements.
    static std::string advertisingJson(bool entry, bool endless, float endlessDelay, bool challenge,
                                       float challengeDelay, bool partnership);

    uint64_t frames() const;

    // The packaged level and item catalogues and a save read from this text,
    // installed in the shell as at start-up.
    void installSave(const std::string& saveJson);
    // A save whose level records hold these stars, with the ads setting given.
    static std::string saveJson(std::initializer_list<unsigned> stars, bool showAds = true,
                                unsigned unlockedChallenges = 1, unsigned partnershipsPlayed = 0);

    std::vector<HeardEvent> _heard;
};

}  // namespace kxtest
