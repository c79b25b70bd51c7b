// Kills at random moments of launches that set settings: the settings file is
// never damaged, and it holds the sets of every frame before the one the kill
// came in. The launches run in processes of their own (kxsettingslaunch), which
// report the settings file after each frame step; a reference launch that is
// not killed says what the file holds after each frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/KeyValueText.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"

extern char** environ;

namespace {

constexpr const char* kFrames = "260";  // through the splash and the start sequence, which set settings
constexpr int kKills = 300;
constexpr int kSideBySide = 4;
const std::string kAbsent = "-";

using Clock = std::chrono::steady_clock;

// One launch in a process of its own, its reports read as they come.
class Launch {
public:
    bool start(const std::string& folder) {
        _folder = folder;
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = KX_SETTINGS_LAUNCH;
        std::vector<char*> argv = {program.data(), _folder.data(), const_cast<char*>(kFrames), nullptr};
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
        ::fcntl(_out, F_SETFL, O_NONBLOCK);
        _started = Clock::now();
        return spawned == 0;
    }
    // Reads what has come; false once the launch has closed its output.
    bool read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(_out, buffer, sizeof buffer);
            if (n > 0) {
                _text.append(buffer, static_cast<size_t>(n));
                if (!_reported && _text.find('\n') != std::string::npos) {
                    _reported = true;
                    _firstReport = Clock::now();
                }
                continue;
            }
            return n < 0 && errno == EAGAIN;
        }
    }
    void kill() { ::kill(_pid, SIGKILL); }
    // Waits for the process and reads the rest; its exit status.
    int finish() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        while (read()) {}
        ::close(_out);
        return status;
    }
    // The settings file after each whole reported frame (index 0: before the first).
    std::vector<std::string> states() const {
        std::vector<std::string> states = {kAbsent};
        size_t begin = 0;
        for (size_t end; (end = _text.find('\n', begin)) != std::string::npos; begin = end + 1) {
            const std::string line = _text.substr(begin, end - begin);
            const size_t space = line.find(' ');
            const std::string text = space == std::string::npos ? "" : line.substr(space + 1);
            states.push_back(text == "=" ? states.back() : text);
        }
        return states;
    }
    double secondsSinceStart() const { return std::chrono::duration<double>(Clock::now() - _started).count(); }
    // Negative until the first frame has been reported.
    double secondsSinceFirstReport() const {
        return _reported ? std::chrono::duration<double>(Clock::now() - _firstReport).count() : -1.0;
    }
    // Reads until the first frame is reported or the output closes.
    void awaitFirstReport() {
        while (!_reported && read()) {
            pollfd output = {_out, POLLIN, 0};
            ::poll(&output, 1, 1);
        }
    }
    const std::string& folder() const { return _folder; }
    int output() const { return _out; }

private:
    std::string _folder;
    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
    Clock::time_point _started;
    Clock::time_point _firstReport;
    bool _reported = false;
};

class UserDefaultKillTest : public kxtest::EngineTest {
protected:
    void TearDown() override {
        for (const std::string& folder : _folders) kxtest::removeTree(folder);
        EngineTest::TearDown();
    }
    std::string newFolder() {
        _folders.push_back(kxtest::makeTempDir());
        return _folders.back();
    }

    std::vector<std::string> _folders;
};

TEST_F(UserDefaultKillTest, AKillAtAnyMomentOfALaunchLeavesTheFileWholeAndLosesAtMostItsFramesSets) {
    // The reference: a launch that runs to its end, and how long its start-up
    // and its frames take.
    Launch reference;
    ASSERT_TRUE(reference.start(newFolder()));
    reference.awaitFirstReport();
    const double startUp = reference.secondsSinceStart();
    const Clock::time_point firstFrame = Clock::now();
    const int status = reference.finish();
    const double framesTime = std::chrono::duration<double>(Clock::now() - firstFrame).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference launch failed";
    const std::vector<std::string> expected = reference.states();
    ASSERT_EQ(expected.size(), 261u);
    std::map<std::string, int> writes;
    for (const std::string& state : expected) ++writes[state];
    ASSERT_GE(writes.size(), 3u) << "the launch sets settings in more than one frame";

    std::mt19937 random(20260101);
    // Kill moments are counted from the first reported frame, so a loaded
    // machine that slows the processes' start-up still has its kills land among
    // the frames; one kill in eight comes during the start-up itself.
    std::uniform_real_distribution<double> moment(0.0, framesTime * 1.2);
    std::uniform_real_distribution<double> startUpMoment(0.0, startUp);
    std::bernoulli_distribution duringStartUp(1.0 / 8);
    int killedMidway = 0;
    for (int round = 0; round < kKills; round += kSideBySide) {
        std::vector<Launch> launches(kSideBySide);
        std::vector<double> killAt(kSideBySide);
        std::vector<bool> earlyKill(kSideBySide);
        for (int i = 0; i < kSideBySide; ++i) {
            ASSERT_TRUE(launches[i].start(newFolder()));
            const bool early = duringStartUp(random);
            earlyKill[i] = early;
            killAt[i] = early ? startUpMoment(random) : moment(random);
        }
        // Each is killed at its moment; their reports are drained meanwhile.
        std::vector<bool> done(kSideBySide, false);
        for (int left = kSideBySide; left > 0;) {
            std::vector<pollfd> outputs;
            for (int i = 0; i < kSideBySide; ++i) {
                if (done[i]) continue;
                const double elapsed =
                    earlyKill[i] ? launches[i].secondsSinceStart() : launches[i].secondsSinceFirstReport();
                if (!launches[i].read() || elapsed >= killAt[i]) {
                    launches[i].kill();
                    done[i] = true;
                    --left;
                    continue;
                }
                outputs.push_back({launches[i].output(), POLLIN, 0});
            }
            if (!outputs.empty()) ::poll(outputs.data(), outputs.size(), 1);
        }
        for (int i = 0; i < kSideBySide; ++i) {
            launches[i].finish();
            const std::vector<std::string> seen = launches[i].states();
            const size_t frames = seen.size() - 1;  // whole frames the launch reported
            SCOPED_TRACE("killed after " + std::to_string(frames) + " frames");
            ASSERT_LT(frames, expected.size());
            for (size_t f = 0; f <= frames; ++f) ASSERT_EQ(seen[f], expected[f]) << "the launches differ at " << f;
            const std::string file = launches[i].folder() + eng::UserDefault::kFileName;
            const std::string text =
                eng::FileUtils::getInstance()->isFileExist(file) ? kxtest::readFile(file) : kAbsent;
            if (text != kAbsent) {
                eng::KeyValueText::Table table;
                EXPECT_TRUE(eng::KeyValueText::parse(text, table)) << "damaged: " << text;
            }
            // What the last reported frame wrote, or the write of the frame the kill came in.
            const bool afterReported = text == expected[frames];
            const bool afterNext = frames + 1 < expected.size() && text == expected[frames + 1];
            EXPECT_TRUE(afterReported || afterNext) << text;
            if (frames > 0 && frames + 1 < expected.size()) ++killedMidway;
        }
    }
    EXPECT_GT(killedMidway, kKills / 4) << "most kills came outside the launch";
}

}  // namespace
