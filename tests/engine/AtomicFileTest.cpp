// The one safe writer behind the save, the settings store and the credential
// store: each retries interrupted calls, syncs the file and its folder, and
// reports a failure with the same line, keeping the old file whole.
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"

namespace {

// One route to the shared writer. The file is named relative to the writable path, and the write
// function must have the file on disk by the time it returns, because the tests read it straight
// afterwards.
struct Writer {
    const char* name;  // as its failure line names it
    const char* file;
    std::function<void(const std::string& value)> write;
};

// The credential store has to be file-backed here: in memory it would write no file, and the
// checks on it would have nothing to read.
class AtomicFileTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(eng::CredentialStore::getInstance()->useFileOnWritablePath());
    }
    // The store is a singleton, so its file mode would outlast the test unless it were put back.
    void TearDown() override {
        eng::CredentialStore::getInstance()->useMemoryOnly();
        EngineTest::TearDown();
    }

    // The lambdas capture nothing and fetch the singletons on each call, so the list can be built
    // afresh in every test. The value is pasted into the JSON text unescaped, so test values must
    // hold no quotes or backslashes.
    static std::vector<Writer> writers() {
        return {
            {"writeDataToJSONFile", "userData.json",
             [](const std::string& value) { writeDataToJSONFile("{\"v\": \"" + value + "\"}", "userData.json"); }},
            {"UserDefault", eng::UserDefault::kFileName,
             [](const std::string& value) {
                 eng::UserDefault::getInstance()->setStringForKey("v", value);
                 eng::Director::getInstance()->stepFrame();  // the frame's sets are written at its end
                 eng::FileWriter::getInstance()->flush();    // by the writer thread
             }},
            {"CredentialStore", eng::CredentialStore::kFileName,
             [](const std::string& value) { eng::CredentialStore::getInstance()->store("v", value); }},
        };
    }
    // Looks for the value anywhere in the file, so the three file formats need no parsing. It
    // works only while no test value is contained in another, as with old-value and new-value.
    bool holds(const Writer& writer, const std::string& value) const {
        return kxtest::readFile(writable(writer.file)).find(value) != std::string::npos;
    }
    // The path as the kernel reports it for an open descriptor: links resolved and no slash at the
    // end, so /tmp/x/ gives /tmp/x. A lone slash is left as it is, and if realpath fails the
    // trimmed folder is used.
    std::string realFolder() const {
        std::string folder = _writable;
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        char real[PATH_MAX] = {0};
        return realpath(folder.c_str(), real) ? real : folder;
    }
};

TEST_F(AtomicFileTest, InterruptedAndShortWritesAreCarriedOn) {
    eng::FileSystemCalls* calls = eng::FileSystemCalls::getInstance();
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        // Every other call is interrupted before it writes; the others take three bytes.
        int call = 0;
        // Call 1 fails with EINTR, call 2 writes three bytes, call 3 fails again, and so on. The
        // 21 letters of the value alone need seven successful writes, so a writer that gives up
        // early or forgets its offset leaves a file without the value.
        calls->setWrite([&call](int fd, const void* bytes, size_t count) -> ssize_t {
            if (++call % 2 == 1) {
                errno = EINTR;
                return -1;
            }
            return ::write(fd, bytes, std::min<size_t>(count, 3));
        });
        writer.write("interrupted-but-whole");
        // The hook refers to the local counter, so it must be gone before this round of the loop
        // ends.
        calls->resetForTests();
        // More than two calls shows that the writer really went through the hook and carried on
        // after both the first interruption and the first short write.
        EXPECT_GT(call, 2);
        EXPECT_TRUE(holds(writer, "interrupted-but-whole"));
        EXPECT_FALSE(logs->contains("failed to write"));
    }
}

TEST_F(AtomicFileTest, EachWriterSyncsTheFileRenamesItAndSyncsTheFolder) {
    // Turns a descriptor back into a path through its link under /proc/self/fd. readlink adds no
    // terminating zero, so the string is built from the returned length; a failed look-up gives a
    // question mark, which matches no expected step.
    auto pathOf = [](int fd) {
        char path[PATH_MAX] = {0};
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
        return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("?");
    };
    eng::FileSystemCalls* calls = eng::FileSystemCalls::getInstance();
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        std::vector<std::string> steps;
        // Both hooks note the step and then make the real call, so the write succeeds and the
        // recorded order is that of a complete save.
        calls->setFsync([&](int fd) {
            steps.push_back("fsync " + pathOf(fd));
            return ::fsync(fd);
        });
        calls->setRename([&](const char* from, const char* to) {
            steps.push_back("rename");
            return std::rename(from, to);
        });
        writer.write("synced");
        calls->resetForTests();
        const std::string folder = realFolder();
        // The order is the point. The contents are synced before the rename, so the final name
        // never refers to data that may not have reached the disk; the folder is synced after it,
        // so that the rename itself lasts. Comparing whole lists also rejects a missing, repeated
        // or extra step.
        EXPECT_EQ(steps, (std::vector<std::string>{"fsync " + folder + "/" + writer.file + ".kxpartial", "rename",
                                                   "fsync " + folder}));
    }
}

TEST_F(AtomicFileTest, AFailedStepIsReportedAlikeAndKeepsTheOldFile) {
    struct Step {
        const char* name;
        int error;
    };
    // Each step gets its own error number, so the number in the log line shows that the failing
    // call's errno was kept and not overwritten by the clean-up after it.
    const Step steps[] = {{"write", ENOSPC}, {"fsync", EIO}, {"rename", EXDEV}};
    eng::FileSystemCalls* calls = eng::FileSystemCalls::getInstance();
    for (const Writer& writer : writers()) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(writer.name) + " " + step.name);
            calls->resetForTests();
            // Written with the real calls, so that there is an old file to lose when the next
            // write fails.
            writer.write("old-value");
            ASSERT_TRUE(holds(writer, "old-value"));
            const int error = step.error;
            auto fail = [error] {
                errno = error;
                return -1;
            };
            // Only one call is replaced, and the steps before it run for real. With a failing
            // rename, for instance, the temporary file is already complete and synced, and it must
            // still be removed.
            const std::string name = step.name;
            if (name == "write") calls->setWrite([fail](int, const void*, size_t) -> ssize_t { return fail(); });
            if (name == "fsync") calls->setFsync([fail](int) { return fail(); });
            if (name == "rename") calls->setRename([fail](const char*, const char*) { return fail(); });
            // Earlier rounds log failures of the same writer, so the log is emptied to tie the
            // line to this write alone.
            logs->clear();
            writer.write("new-value");
            calls->resetForTests();
            EXPECT_TRUE(logs->hasLine("ERROR: " + std::string(writer.name) + " failed to write to \"" + writer.file +
                                      "\".\nError number: " + std::to_string(step.error)));
            EXPECT_TRUE(holds(writer, "old-value"));
            EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable(std::string(writer.file) + ".kxpartial")));
        }
    }
}

TEST_F(AtomicFileTest, OnlyTheWritersOwnTemporaryNamesAreTemporary) {
    EXPECT_EQ(eng::AtomicFile::temporaryNameOf("userData.json"), "userData.json.kxpartial");
    EXPECT_TRUE(eng::AtomicFile::isTemporaryName("userData.json.kxpartial"));
    // The first has the ending but no name before it, and the last has the ending in the middle. A
    // temporary name therefore needs both a name in front and the ending at the very end.
    for (const char* other : {".kxpartial", "notes.tmp", "userData.json", "userData.json.kxpartial.old"})
        EXPECT_FALSE(eng::AtomicFile::isTemporaryName(other)) << other;
}

}  // namespace
