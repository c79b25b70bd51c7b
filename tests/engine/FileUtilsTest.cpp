// Damaged files kept aside: each copy under the number after the newest, and
// only the newest few kept, so damage that comes back at every start cannot
// fill the folder.
#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/EngineTest.h"

namespace {

class FileUtilsTest : public kxtest::EngineTest {
protected:
    std::string keepAside(const std::string& name, const std::string& bytes) {
        kxtest::writeFile(writable(name), bytes);
        return eng::FileUtils::getInstance()->keepFileAside(_writable, name);
    }
    bool exists(const std::string& name) const {
        struct stat st {};
        return ::lstat(writable(name).c_str(), &st) == 0;
    }
};

TEST_F(FileUtilsTest, OnlyTheNewestDamagedCopiesAreKept) {
    static_assert(eng::FileUtils::kDamagedCopiesKept == 3, "the names below count three copies");
    // Not copies of the save: another file's, and a name that only looks alike.
    kxtest::writeFile(writable("engine_settings.json.damaged"), "settings");
    kxtest::writeFile(writable("userData.json.damaged-07"), "look-alike");

    EXPECT_EQ(keepAside("userData.json", "damage 0"), "userData.json.damaged");
    EXPECT_EQ(keepAside("userData.json", "damage 1"), "userData.json.damaged-2");
    // A folder under a copy's name takes its number and is never removed.
    ASSERT_EQ(::mkdir(writable("userData.json.damaged-3").c_str(), 0755), 0);
    const char* const later[] = {"userData.json.damaged-4", "userData.json.damaged-5", "userData.json.damaged-6",
                                 "userData.json.damaged-7"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(keepAside("userData.json", "damage " + std::to_string(i + 2)), later[i]);
    EXPECT_FALSE(exists("userData.json"));

    // The three newest stay with their bytes; the older copies are gone.
    for (const char* gone : {"userData.json.damaged", "userData.json.damaged-2", "userData.json.damaged-4"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_EQ(kxtest::readFile(writable("userData.json.damaged-5")), "damage 3");
    EXPECT_EQ(kxtest::readFile(writable("userData.json.damaged-6")), "damage 4");
    EXPECT_EQ(kxtest::readFile(writable("userData.json.damaged-7")), "damage 5");
    EXPECT_EQ(kxtest::readFile(writable("engine_settings.json.damaged")), "settings");
    EXPECT_EQ(kxtest::readFile(writable("userData.json.damaged-07")), "look-alike");
    struct stat st {};
    EXPECT_TRUE(::lstat(writable("userData.json.damaged-3").c_str(), &st) == 0 && S_ISDIR(st.st_mode));

    // With the older copies gone the numbers still go on from the newest:
    // the highest number is always the latest damage.
    EXPECT_EQ(keepAside("userData.json", "damage 6"), "userData.json.damaged-8");
    EXPECT_FALSE(exists("userData.json.damaged-5"));
    EXPECT_EQ(kxtest::readFile(writable("userData.json.damaged-6")), "damage 4");
    ::rmdir(writable("userData.json.damaged-3").c_str());
}

}  // namespace
