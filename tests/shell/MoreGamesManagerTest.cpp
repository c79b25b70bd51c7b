/*
 * Builds a MoreGamesManager from a document on the writable path and checks which games it keeps,
 * which icons it fetches and when its button may show. Documents are put together from maps of
 * members, so a case can spoil one member and leave the rest valid. The document has to be written
 * before build(), because the manager reads it while it is constructed. Where icons are to be
 * fetched, settle() comes next, and only then are the requests, the icon table and the button
 * looked at.
 */
#include "Classes/MoreGamesManager/MoreGamesManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/MoreGamesManager/MoreGamesData.h"
#include "shell/PromotionCacheTest.h"

namespace {

using Members = std::map<std::string, std::string>;  // member -> JSON value as written

// Every member set, the icon at the address given.
Members fullGame(const std::string& name, const std::string& icon) {
    // Values are raw JSON, so texts carry their own quotes while "paid" is a bare number. The name
    // also goes into the store, video and package members unescaped, so it must be plain text
    // without quotes.
    return {{"paid", "0"},
            {"name", "\"" + name + "\""},
            {"whatsNew", "\"new levels\""},
            {"customURL", "\"bramlow://open\""},
            {"imageURL", "\"" + icon + "\""},
            {"downloadURL", "\"https://store/" + name + "\""},
            {"videoURL", "\"https://video/" + name + "\""},
            {"description", "\"a game\""},
            {"packageName", "\"com.maker." + name + "\""}};
}

// The comma is added once there is text before it. A map hands out its members sorted by name, so
// the order in which a test sets them does not matter.
std::string objectOf(const Members& members) {
    std::string text;
    for (const auto& member : members)
        text += (text.empty() ? "" : ",") + ("\"" + member.first + "\":" + member.second);
    return "{" + text + "}";
}

// Keeps the order of the list, which the tests rely on when they fetch a game by its index.
std::string documentOf(const std::vector<Members>& games) {
    std::string text;
    for (const Members& game : games) text += (text.empty() ? "" : ",") + objectOf(game);
    return "[" + text + "]";
}

class MoreGamesManagerTest : public kxtest::PromotionCacheTest {
protected:
    // The manager goes first, while what the base fixture set up for it is still there.
    void TearDown() override {
        manager.reset();
        PromotionCacheTest::TearDown();
    }
    void writeDocument(const std::string& text) { kxtest::writeFile(writable("moreGames.json"), text); }
    // The new manager is constructed before the old one is destroyed, so in a loop two exist for a
    // moment.
    void build() { manager = std::make_unique<MoreGamesManager>(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        std::string icon;
        // A real string is passed although the icon name is not used, because a null one makes the
        // manager log an error. Needs build() to have run.
        for (unsigned i = 0; i < manager->getTotalNumberOfGamesToDisplay(); ++i)
            out.push_back(manager->getGameModelObject(i, &icon)->getGameName());
        return out;
    }

    std::unique_ptr<MoreGamesManager> manager;
};

TEST_F(MoreGamesManagerTest, GamesMissingARequiredMemberAreLeftOutAndPaidReadsAsTheNumberOne) {
    setOnline(false);
    std::vector<Members> games;
    // The names expected to remain, in document order, so the comparison below checks the order as
    // well as the choice.
    std::vector<std::string> kept;
    // Without the trailer the game is kept; without any other member it is not.
    Members noTrailer = fullGame("no-trailer", "http://icons/no-trailer.png");
    noTrailer.erase("videoURL");
    games.push_back(noTrailer);
    kept.push_back("no-trailer");
    for (const char* required :
         {"name", "whatsNew", "customURL", "imageURL", "downloadURL", "description", "packageName"}) {
        Members game = fullGame(std::string("without-") + required, "http://icons/x.png");
        // Spoils one member and leaves the others valid, so each of the seven must be required in
        // its own right.
        game[required] = "\"\"";
        games.push_back(game);
    }
    struct Paid {
        const char* value;  // null: no member
        bool paid;
    } paidCases[] = {{"1", true},      {"\"1\"", true},  {"true", true},  {"0", false},
                     {"\"0\"", false}, {"false", false}, {nullptr, false}};
    // The same value is tried as a number, as text and as a boolean, and once with no member at
    // all, which reads as not paid.
    for (size_t i = 0; i < std::size(paidCases); ++i) {
        const std::string name = "paid-" + std::to_string(i);
        Members game = fullGame(name, "http://icons/" + name + ".png");
        if (paidCases[i].value)
            game["paid"] = paidCases[i].value;
        else
            game.erase("paid");
        games.push_back(game);
        kept.push_back(name);
    }
    writeDocument(documentOf(games));
    build();

    EXPECT_EQ(names(), kept);
    std::string icon;
    // Index 0 is the game without a trailer, and the seven rejected games leave no gaps. The paid
    // case i is therefore found at i + 1.
    for (size_t i = 0; i < std::size(paidCases); ++i)
        EXPECT_EQ(manager->getGameModelObject(static_cast<unsigned>(i + 1), &icon)->isPaidGame(), paidCases[i].paid)
            << (paidCases[i].value ? paidCases[i].value : "no member");
    MoreGamesData* first = manager->getGameModelObject(0, &icon);
    EXPECT_EQ(first->getGameTrailerUrl(), "");
    EXPECT_EQ(first->getWhatsNewDescription(), "new levels");
    EXPECT_EQ(first->getCustomUrl(), "bramlow://open");
    EXPECT_EQ(first->getGameStoreUrl(), "https://store/no-trailer");
    EXPECT_EQ(first->getPackageNameOfGame(), "com.maker.no-trailer");
    EXPECT_EQ(first->getGameDescription(), "a game");
    EXPECT_TRUE(logs->hasLine("m_strGameIconUrl: http://icons/no-trailer.png"));
    // One line for each rejected game, and none for the missing trailer or the missing "paid".
    EXPECT_EQ(logs->count("ERROR: MoreGamesData::create failed to create and initialize a MoreGamesData object"), 7);
}

TEST_F(MoreGamesManagerTest, ADocumentThatCannotBeUsedLeavesNoGames) {
    struct Case {
        const char* text;  // null: no document
        const char* line;
    } cases[] = {
        {nullptr, "ERROR: getDataFromJSON failed to read the \"moreGames.json\" file."},
        {"[{\"name\": ", "ERROR: MoreGamesManager::parseMoreGamesJSON failed to parse the JSON object."},
        {R"({"name":"one game"})", "FATAL ERROR: Failed to parse moreGames JSON"},
    };
    // The case without a document has to come first, since the later ones leave theirs on disk.
    // The three fail at different steps: reading the file, parsing the text, and finding an object
    // where a list is needed. All end with the same second line and an empty manager.
    for (const Case& c : cases) {
        logs->clear();
        if (c.text) writeDocument(c.text);
        build();
        EXPECT_TRUE(logs->contains(c.line)) << c.line;
        EXPECT_TRUE(
            logs->hasLine("ERROR: Invalid input argument passed to MoreGamesManager::initializeMoreGamesManager"));
        EXPECT_EQ(manager->getTotalNumberOfGamesToDisplay(), 0u);
        EXPECT_FALSE(manager->showMoreGamesButton());
    }
    // No valid entry: no games and no caching run.
    writeDocument(R"([{"name":"nameless"}])");
    build();
    EXPECT_EQ(manager->getTotalNumberOfGamesToDisplay(), 0u);
    // Gives a download time to reach the server, so that the empty request list means none was
    // made.
    settle();
    EXPECT_TRUE(server.requestLines().empty());
    EXPECT_EQ(manager->parseMoreGamesJSON(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to MoreGamesManager::parseMoreGamesJSON"));
    EXPECT_EQ(manager->getFileNameFromUrl(nullptr), "");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to MoreGamesManager::getFileNameFromUrl"));
}

TEST_F(MoreGamesManagerTest, IconsAreCachedAsRgbAndTheButtonWaitsForEveryExpectedIcon) {
    // Sets up three kinds of icon: "fresh" is only on the server, "cached" is already on disk, and
    // "missing" is in neither place and will answer 404.
    putPicture("/icons/fresh.png");
    kxtest::writeFile(writable("cached.png"), pictureBytes());
    writeDocument(documentOf(
        {fullGame("fresh", pictureUrl("/icons/fresh.png")), fullGame("twin", pictureUrl("/icons/fresh.png")),
         fullGame("cached", pictureUrl("/icons/cached.png")), fullGame("missing", pictureUrl("/icons/missing.png"))}));
    build();
    // The two games sharing an icon share one entry.
    EXPECT_EQ(manager->getIconTable()->count(), 3u);
    // Only the icon already on disk counts at this point. With 1 of 3 expected icons there, the
    // button stays hidden.
    EXPECT_EQ(manager->getCachedIconCount(), 1);
    EXPECT_TRUE(logs->hasLine("Download request for the game icon \"fresh.png\" has been initiated"));
    EXPECT_TRUE(logs->hasLine("Download request for the game icon \"missing.png\" has been initiated"));
    EXPECT_FALSE(manager->showMoreGamesButton());
    settle();

    // The shared icon is fetched once.
    EXPECT_EQ(sortedRequests(),
              (std::vector<std::string>{"GET /icons/fresh.png HTTP/1.1", "GET /icons/missing.png HTTP/1.1"}));
    EXPECT_TRUE(
        logs->hasLine("MoreGamesManager::gameIconDownloadCompleted:-\nHTTP Status Code: 404, tag = missing.png"));
    EXPECT_TRUE(logs->hasLine("error buffer: HTTP status 404"));
    // Starts as a different format from the expected one, so a call that left it unchanged could
    // not pass.
    eng::Image::Format format = eng::Image::Format::RGBA8;
    ASSERT_TRUE(savedFormat("fresh.png", &format));
    EXPECT_EQ(format, eng::Image::Format::RGB8);
    // The failed icon left the table; every icon still expected is cached.
    EXPECT_EQ(manager->getIconTable()->count(), 2u);
    // The fresh and the cached icon. The count now equals the table's 2 entries, which is what
    // lets the button show.
    EXPECT_EQ(manager->getCachedIconCount(), 2);
    EXPECT_TRUE(manager->showMoreGamesButton());

    std::string icon = "untouched";
    EXPECT_EQ(manager->getGameModelObject(1, &icon)->getGameName(), "twin");
    EXPECT_EQ(icon, "fresh.png");
    // A game whose icon failed stays in the list, but its icon has no entry, so the string is left
    // as the caller set it.
    icon = "untouched";
    EXPECT_EQ(manager->getGameModelObject(3, &icon)->getGameName(), "missing");
    EXPECT_EQ(icon, "untouched");
    EXPECT_EQ(manager->getGameModelObject(2, &icon)->getGameName(), "cached");
    EXPECT_EQ(icon, "cached.png");
}

TEST_F(MoreGamesManagerTest, OfflineOrWithAnUnsafeIconNameTheButtonStaysHidden) {
    struct Case {
        bool online;
        const char* iconPath;
    } cases[] = {{false, "/icons/fresh.png"}, {true, "/icons/.."}, {true, "/icons/."}};
    // The offline round has its picture ready on the server, so a missing picture is not why
    // nothing is fetched. In the other two the last part of the address is no usable file name.
    for (const Case& c : cases) {
        setOnline(c.online);
        server.reset();
        putPicture("/icons/fresh.png");
        writeDocument(documentOf({fullGame("game", pictureUrl(c.iconPath))}));
        build();
        settle();
        EXPECT_TRUE(server.requestLines().empty()) << c.iconPath;
        // Unlike an icon whose download failed, this one keeps its entry. It is still expected
        // with 0 cached, and that hides the button.
        EXPECT_EQ(manager->getIconTable()->count(), 1u);
        EXPECT_EQ(manager->getCachedIconCount(), 0);
        EXPECT_FALSE(manager->showMoreGamesButton());
    }
    EXPECT_FALSE(onWritable(".."));
}

TEST_F(MoreGamesManagerTest, AGameIsFetchedByIndexWithinTheList) {
    setOnline(false);
    writeDocument(documentOf({fullGame("only", "http://icons/only.png")}));
    build();
    std::string icon = "untouched";
    // One past the end of a list of one. Nothing is returned and the icon string is not written.
    EXPECT_EQ(manager->getGameModelObject(1, &icon), nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: a_dwIndex is out of bounds"));
    EXPECT_EQ(icon, "untouched");
    // Without a place for the icon name the error is logged, but the game itself is still
    // returned.
    ASSERT_NE(manager->getGameModelObject(0, nullptr), nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: a_strGameIconFileName is NULL"));
    // Offline the icon has an entry under its file name, though nothing is cached yet.
    EXPECT_EQ(manager->getGameModelObject(0, &icon)->getGameName(), "only");
    EXPECT_EQ(icon, "only.png");
}

}  // namespace
