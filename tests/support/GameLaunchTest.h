#pragma once
// The game launched as the host program launches it: the stand-in for the
// Java side installed, the application delegate registered, the launch and
// the splash run frame by frame. Every game singleton is reset at tear-down,
// so each test launches a fresh install (or a later launch of one, when the
// test has set the settings store first).
#include <string>
#include <vector>

#include "hostapp/HostAppFixture.h"

class AppLifecycle;

namespace kxtest {

class GameLaunchTest : public HostAppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The activity's launch: the delegate's launch callback, then the
    // activity's first natives. The loading scene is running afterwards.
    bool launch();
    // Steps frames until the splash has ended and the start sequence has run;
    // false when it has not after the longest splash.
    bool runSplash();
    // Both, and the game-data update waited out: the game is up.
    bool launchGame();
    // Settings of an install that has been started once and played the tutorial.
    void useReturningPlayer();
    // The app ends as its process would and is launched again on the same
    // writable path: only what reached the files is left of the first run.
    bool relaunchGame();
    // The process is killed now, between two frames: the files the next
    // launch finds are the ones on disk at this moment, less anything the
    // end of this run would still write. A test may change them first
    // (restoreFiles: a kill at an earlier moment of one file).
    struct File {
        std::string name;
        bool present = false;
        std::string bytes;
    };
    using Files = std::vector<File>;
    Files filesOnDisk(const std::vector<std::string>& names) const;
    bool relaunchAfterKill(const Files& found);

    AppLifecycle* app() const { return _app; }

private:
    AppLifecycle* _app = nullptr;
};

}  // namespace kxtest
