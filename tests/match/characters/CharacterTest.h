#pragma once
// Fixture of the skeletal-character tests: a logic-only match (teams, striker,
// bowler and start record, no scene of its own), a running scene to put the
// characters in, frames stepped by the test, and a record of the custom
// events the characters post.
#include <string>
#include <utility>
#include <vector>

#include "match/MatchFixture.h"

namespace eng {
class EventListenerCustom;
class Scene;
}  // namespace eng

namespace chartest {

// Every dispatch of the named events while it lives: name and user data, and
// for events whose user data is an eng::String its text (the string itself
// lives only until the end of the frame).
class PostedEvents {
public:
    explicit PostedEvents(const std::vector<std::string>& names, const std::vector<std::string>& textEvents = {});
    ~PostedEvents();
    PostedEvents(const PostedEvents&) = delete;
    PostedEvents& operator=(const PostedEvents&) = delete;

    std::vector<std::string> names() const;
    int count(const std::string& name) const;
    std::vector<std::pair<std::string, void*>> posted;
    std::vector<std::string> texts;

private:
    std::vector<eng::EventListenerCustom*> _listeners;
};

class CharacterTest : public matchtest::MatchFixture {
protected:
    void SetUp() override;
    // A logic-only match of that level type, its first over begun.
    void startLevel(const std::string& levelType);
    void startLevel(const matchtest::LevelShape& shape);
    // Frames of 1/60 s.
    static void step(int frames);
    static void stepSeconds(float seconds);
    // The files of the sound effects played, in order.
    static std::vector<std::string> effectsPlayed();

    eng::Scene* scene = nullptr;
};

}  // namespace chartest
