// The writer thread of the settings, the save and the team file: the frame
// never waits for it, the files reach the disk in the order asked, a newer
// document of the last waiting file takes its place, and every outcome is
// heard on the main thread.
#include "engine/FileWriter.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/internal/FileWriteObserver.h"
#include "support/EngineTest.h"

namespace {

class FileWriterTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::setFileWriteObserver([this](const std::string&, const std::string& name, const char* bytes,
                                         size_t length) { onDisk.push_back(name + "=" + std::string(bytes, length)); });
    }
    void TearDown() override {
        eng::FileWriter::getInstance()->flush();
        eng::setFileWriteObserver(nullptr);
        EngineTest::TearDown();
    }
    // A job whose bytes are made on the writer thread from the text it owns.
    eng::FileWriter::Job job(const std::string& name, const std::string& text, const std::string& heard) {
        eng::FileWriter::Job made;
        made.folder = writable("");
        made.name = name;
        made.bytes = [text] { return text; };
        made.writer = "FileWriterTest";
        made.done = [this, heard](bool written, int error) {
            outcomes.push_back(heard + (written ? " written" : " failed " + std::to_string(error)));
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        };
        return made;
    }
    // Holds the writer in its first job until released, so the jobs after it wait in the queue.
    std::promise<void> holdWriter() {
        std::promise<void> release;
        auto held = std::make_shared<std::shared_future<void>>(release.get_future().share());
        eng::FileWriter::Job first = job("first.json", "", "first");
        first.bytes = [held] {
            held->wait();
            return std::string("1");
        };
        eng::FileWriter::getInstance()->write(std::move(first));
        return release;
    }

    std::vector<std::string> onDisk;  // in the writer thread's order; read once it is idle
    std::vector<std::string> outcomes;
    bool onMainThread = true;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(FileWriterTest, TheFrameGoesOnWhileTheFilesReachTheDiskInTheOrderAsked) {
    eng::FileWriter* writer = eng::FileWriter::getInstance();
    writer->setFramePaced(false);  // as in the game, where a newer document may take a waiting one's place
    std::promise<void> release = holdWriter();
    const unsigned long mergedBefore = writer->mergedCount();
    writer->write(job("save.json", "s1", "save 1"));
    writer->write(job("team.json", "t1", "team 1"));
    // Behind the team file's write: not merged across it, or the save would overtake the team file.
    writer->write(job("save.json", "s2", "save 2"));
    // The last waiting job is of the same file: the newer document takes its place.
    writer->write(job("save.json", "s3", "save 3"));
    EXPECT_EQ(writer->pendingCount(), 5u) << "every job asked for returns at once";
    EXPECT_TRUE(outcomes.empty());
    release.set_value();
    writer->flush();
    EXPECT_EQ(onDisk, (std::vector<std::string>{"first.json=1", "save.json=s1", "team.json=t1", "save.json=s3"}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"first written", "save 1 written", "team 1 written", "save 2 written",
                                                  "save 3 written"}));
    EXPECT_EQ(writer->mergedCount() - mergedBefore, 1u);
    EXPECT_EQ(kxtest::readFile(writable("save.json")), "s3");
    EXPECT_TRUE(onMainThread);
}

TEST_F(FileWriterTest, OutcomesAreHeardOnTheMainThreadAtTheNextFrameStep) {
    eng::FileWriter* writer = eng::FileWriter::getInstance();
    writer->setFramePaced(false);  // as in the game: the frame never waits
    writer->write(job("a.json", "a", "a"));
    for (int round = 0; round < 500 && writer->pendingCount() > 0; ++round)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(writer->pendingCount(), 0u);
    EXPECT_TRUE(outcomes.empty()) << "the writer thread runs no completion itself";
    eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a written"}));
    EXPECT_TRUE(onMainThread);
}

TEST_F(FileWriterTest, AFailedWriteIsLoggedAndHeardOnTheMainThreadWithItsError) {
    eng::FileSystemCalls::getInstance()->setFsync([](int) {
        errno = EIO;
        return -1;
    });
    eng::FileWriter* writer = eng::FileWriter::getInstance();
    writer->write(job("b.json", "b", "b"));
    writer->flush();
    eng::FileSystemCalls::getInstance()->resetForTests();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"b failed " + std::to_string(EIO)}));
    EXPECT_TRUE(
        logs->contains("ERROR: FileWriterTest failed to write to \"b.json\".\nError number: " + std::to_string(EIO)));
    EXPECT_TRUE(onDisk.empty());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("b.json")));
}

}  // namespace
