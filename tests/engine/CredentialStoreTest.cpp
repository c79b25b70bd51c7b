/*
 * Drives the credential store in its two modes, in memory and backed by a file on the writable
 * path, and checks what each leaves on disk. Going to memory and back to the file plays the part
 * of a restart: the first switch forgets what was held and the second reads the file again. The
 * store is one shared object, so the fixture puts it in memory both before and after a test.
 * Unreadable files, a failed rename and bytes that are not UTF-8 are covered as well.
 */
#include "engine/CredentialStore.h"

#include <sys/stat.h>

#include <cerrno>

#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"

namespace {

class CredentialStoreTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store()->useMemoryOnly();
    }
    void TearDown() override {
        store()->useMemoryOnly();
        EngineTest::TearDown();
    }
    static eng::CredentialStore* store() { return eng::CredentialStore::getInstance(); }
    std::string filePath() const { return writable(eng::CredentialStore::kFileName); }
};

TEST_F(CredentialStoreTest, InMemoryStoreReadsAndRemovesWithoutTouchingDiskOrSettings) {
    // A key that was never stored reads as an empty text, the same answer as after a removal.
    EXPECT_EQ(store()->read("glent_password"), "");
    store()->store("glent_password", "s3cret-Value");
    EXPECT_EQ(store()->read("glent_password"), "s3cret-Value");
    store()->store("glent_password", "other");
    EXPECT_EQ(store()->read("glent_password"), "other");
    store()->remove("glent_password");
    EXPECT_EQ(store()->read("glent_password"), "");
    EXPECT_FALSE(eng::UserDefault::getInstance()->hasKey("glent_password"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(filePath()));
}

TEST_F(CredentialStoreTest, FileStoreIsOwnerOnlyApartFromTheSettingsAndSurvivesARestart) {
    ASSERT_TRUE(store()->useFileOnWritablePath());
    store()->store("glent_password", "s3cret-Value");
    eng::UserDefault::getInstance()->setStringForKey("glent_userName", "player@example.com");

    struct stat info {};
    ASSERT_EQ(::stat(filePath().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(kxtest::readFile(writable(eng::UserDefault::kFileName)).find("s3cret"), std::string::npos);

    store()->useMemoryOnly();
    // The empty answer proves that memory was cleared, so the value read after the next switch can
    // only have come from the file.
    EXPECT_EQ(store()->read("glent_password"), "");
    ASSERT_TRUE(store()->useFileOnWritablePath());
    EXPECT_EQ(store()->read("glent_password"), "s3cret-Value");
    // The removal must reach the file too, or the key would come back with the next switch.
    store()->remove("glent_password");
    store()->useMemoryOnly();
    ASSERT_TRUE(store()->useFileOnWritablePath());
    EXPECT_EQ(store()->read("glent_password"), "");

    // Only the front part of the value is searched for, so a log line that shows it shortened is
    // caught as well.
    for (const std::string& line : logs->lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST_F(CredentialStoreTest, AFileThatIsNotTheStoresOwnIsKeptAsideAndTheStoreStartsEmpty) {
    // The text value is never closed, so this is not valid JSON. The copy kept aside must match it
    // byte for byte.
    const std::string cut = R"({"glent_password": "s3cr)";
    kxtest::writeFile(filePath(), cut);
    ASSERT_TRUE(store()->useFileOnWritablePath());
    EXPECT_TRUE(store()->isFileBacked());
    EXPECT_EQ(store()->read("glent_password"), "");
    EXPECT_EQ(kxtest::readFile(filePath() + ".damaged"), cut);
    EXPECT_TRUE(logs->hasLine(
        "ERROR: the credential store file cannot be read. It is kept as \"engine_credentials.json.damaged\" and the "
        "store starts empty."));
    // Starting empty does not mean staying in memory: this goes to a new file under the usual
    // name, as the reopening below shows.
    store()->store("glent_password", "x");
    store()->useMemoryOnly();
    ASSERT_TRUE(store()->useFileOnWritablePath());
    EXPECT_EQ(store()->read("glent_password"), "x");
}

TEST_F(CredentialStoreTest, ADamagedFileThatCannotBeMovedKeepsTheStoreInMemoryAndTheFileWhole) {
    kxtest::writeFile(filePath(), "not json");
    eng::FileSystemCalls::getInstance()->setRename([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(store()->useFileOnWritablePath());
    EXPECT_FALSE(store()->isFileBacked());
    EXPECT_TRUE(logs->hasLine(
        "ERROR: the credential store file cannot be read, nor be kept aside; the store stays in memory."));
    store()->store("glent_password", "x");
    // The store above must stay in memory. Had it written the file, it would have replaced the
    // only copy of contents that could not be moved aside.
    EXPECT_EQ(kxtest::readFile(filePath()), "not json");
}

TEST_F(CredentialStoreTest, SecretsThatAreNotUtf8KeepTheirBytesThroughRewrites) {
    // The length is given because the fifth byte is zero and would otherwise end the text. The
    // literal is split so that the d is not taken as another digit of the hex escape before it. FF
    // never occurs in UTF-8, C3 lacks its second byte and E2 82 lacks its third.
    const std::string raw(
        "p\xffw\xc3\x00"
        "d\xe2\x82",
        8);
    ASSERT_TRUE(store()->useFileOnWritablePath());
    store()->store("glent_password", raw);
    store()->useMemoryOnly();
    ASSERT_TRUE(store()->useFileOnWritablePath());
    store()->store("other", "y");  // rewrites the file with what it read
    store()->useMemoryOnly();
    ASSERT_TRUE(store()->useFileOnWritablePath());
    EXPECT_EQ(store()->read("glent_password"), raw);
}

}  // namespace
