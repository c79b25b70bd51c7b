/*
 * Checks how KXScreensManager reads the layout document and hands out the elements of a screen by
 * name. The first call to sharedManager reads the document, so a test writes its file into a
 * temporary package folder first and resets the manager whenever the file changes. A look-up fills
 * one shared dictionary, and the tests mostly compare its keys in order. Other tests count the
 * entries built from an outlined document, whether on demand, ahead of time in parts, or during a
 * real launch. Sounds, the alert for a rejected document and the rating versions are covered too.
 */
#include "Classes/Screens/KXScreensManager.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/ScreenName.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/GameLaunchTest.h"
#include "support/GameSingletons.h"

namespace {

// Three screens; "beta" names two elements alike and "empty" has no elements.
// With its comment the document is read whole; without it, it is outlined and
// each entry is built on its first look-up: both read alike.
constexpr const char* kComment = "  // comments are allowed\n";
// The list has six items, the nameless entry and the bare string included. The fallback for an
// unknown name is "last" although the string comes after it, because an item that is no entry is
// passed over.
constexpr const char* kDocument = R"({
  // comments are allowed
  "screens": [
    {"screen": "alpha", "assets": [
      {"name": "BG", "type": "sprite"},
      {"name": "BTN_Back", "type": "button", "sound": "button_close", "scale": 1.5, "flag": true}]},
    {"screen": "beta", "assets": [
      {"name": "A", "type": "sprite", "asset_image": "first"},
      {"name": "B", "type": "label"},
      {"name": "A", "type": "sprite", "asset_image": "second"}]},
    {"assets": [{"name": "nameless", "type": "sprite"}]},
    {"screen": "empty", "assets": []},
    {"screen": "last", "assets": [{"name": "LAST", "type": "sprite"}]},
    "not an entry"
  ]})";

// Gives each test a package folder of its own, searched ahead of the shared json resources, so
// that a file written there is found first.
class KXScreensManagerTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _package = kxtest::makeTempDir();
        eng::FileUtils::getInstance()->setSearchPaths({_package, kxtest::resourcesDir() + "/json/"});
    }
    void TearDown() override {
        // The singletons go first, while the folder they read from and the engine underneath still
        // exist.
        kxtest::resetGameSingletons();
        kxtest::removeTree(_package);
        EngineTest::TearDown();
    }
    // The packaged folders are listed once; a file packaged mid-test is seen after a purge.
    void package(const std::string& name, const std::string& text) {
        // Writing alone is not enough: without the purge a name that was missing from the folder
        // listing would go on being missing.
        kxtest::writeFile(_package + name, text);
        eng::FileUtils::getInstance()->purgeCachedEntries();
    }
    std::vector<std::string> lookUp(const char* screen) {
        KXScreensManager* manager = KXScreensManager::sharedManager();
        // The look-up returns nothing itself; its result is the new content of the shared
        // dictionary, whose keys are the element names in order.
        manager->setAssetsInfoDict(eng::String::create(screen));
        return manager->getAssetsProp()->textKeys();
    }
    std::string _package;
};

using Names = std::vector<std::string>;

// The document with and without its comment.
std::vector<std::string> bothForms() {
    // Index 0 of the result is the commented form, which is read whole, and index 1 the plain one,
    // which is outlined. The tests pick a way of reading by that index. The comment must occur in
    // the document word for word, or erase throws.
    std::string plain = kDocument;
    plain.erase(plain.find(kComment), std::string(kComment).size());
    return {kDocument, plain};
}

// The tree as text, keys in their order (the order a screen's elements take).
std::string describe(eng::Ref* node) {
    // Recurses through dictionaries and arrays and marks the leaves by type, so the text '1' and
    // the integer #1 do not pass for equal. An element reads like {name:'BG',type:'sprite',}.
    // Since the order of keys shows in the text, two trees compare equal only if that order agrees
    // as well.
    if (auto* dictionary = dynamic_cast<eng::Dictionary*>(node)) {
        std::string text = "{";
        for (const std::string& key : dictionary->textKeys())
            text += key + ":" + describe(dictionary->objectForKey(key)) + ",";
        return text + "}";
    }
    if (auto* array = dynamic_cast<eng::Array*>(node)) {
        std::string text = "[";
        for (eng::Ref* item : *array) text += describe(item) + ",";
        return text + "]";
    }
    if (auto* string = dynamic_cast<eng::String*>(node)) return "'" + string->getText() + "'";
    if (auto* integer = dynamic_cast<eng::Integer*>(node)) return "#" + std::to_string(integer->getValue());
    return node ? "?" : "null";
}

TEST_F(KXScreensManagerTest, LooksUpScreensByExactNameAndFallsBackToTheLastEntry) {
    for (const std::string& document : bothForms()) {
        // Drops the manager made for the previous form, so that the next look-up reads the
        // document just packaged.
        KXScreensManager::resetForTests();
        package(KXScreensManager::kLayoutFile, document);
        EXPECT_EQ(lookUp("alpha"), (Names{"BG", "BTN_Back"}));
        // Case counts: "Alpha" does not match "alpha" and gets the fallback like any unknown name.
        // A screen that is found but has no elements gives an empty result, not the fallback.
        EXPECT_EQ(lookUp("Alpha"), (Names{"LAST"}));
        EXPECT_EQ(lookUp("nowhere"), (Names{"LAST"}));
        EXPECT_EQ(lookUp("empty"), Names{});
    }
}

// The counter shows when an entry is built: none after reading, one after "beta" however often it
// is looked up, and two once an unknown name has caused the fallback entry to be built.
TEST_F(KXScreensManagerTest, AnOutlinedDocumentBuildsEachEntryOnItsFirstLookUpOnly) {
    package(KXScreensManager::kLayoutFile, bothForms()[1]);
    KXScreensManager* manager = KXScreensManager::sharedManager();
    EXPECT_EQ(manager->builtEntryCount(), 0u);
    EXPECT_EQ(lookUp("beta"), (Names{"B", "A"}));
    EXPECT_EQ(lookUp("beta"), (Names{"B", "A"}));
    EXPECT_EQ(manager->builtEntryCount(), 1u);
    EXPECT_EQ(lookUp("nowhere"), (Names{"LAST"}));
    EXPECT_EQ(manager->builtEntryCount(), 2u);
    // The whole list is there when asked for, the element that is no entry included.
    ASSERT_NE(manager->getScreensList(), nullptr);
    EXPECT_EQ(manager->getScreensList()->count(), 6u);
    EXPECT_EQ(lookUp("alpha"), (Names{"BG", "BTN_Back"}));

    // The commented form is read whole at once.
    KXScreensManager::resetForTests();
    package(KXScreensManager::kLayoutFile, kDocument);
    // The count stays 0 although all six items are there, because it covers entries built from an
    // outline and not those of a document read whole.
    EXPECT_EQ(KXScreensManager::sharedManager()->builtEntryCount(), 0u);
    EXPECT_EQ(KXScreensManager::sharedManager()->getScreensList()->count(), 6u);
}

TEST_F(KXScreensManagerTest, AnEntryBuiltAheadInPartsIsTheTreeItsWholeReadingGives) {
    // Every screen of the packaged layout, read whole and then built an element a call.
    package(KXScreensManager::kLayoutFile,
            kxtest::readFile(kxtest::resourcesDir() + "/ShellResources/iPhonehd/" + KXScreensManager::kLayoutFile));
    // The names are gathered from the full list, and the manager is reset afterwards so that this
    // reading cannot serve the passes below. The first pass has elementsOf build each entry in one
    // go, the second builds it in parts.
    std::vector<std::string> names;
    eng::Array* screens = KXScreensManager::sharedManager()->getScreensList();
    ASSERT_NE(screens, nullptr);
    for (eng::Ref* item : *screens)
        if (auto* entry = dynamic_cast<eng::Dictionary*>(item))
            if (entry->hasKey("screen")) names.push_back(entry->textForKey("screen"));
    // Keeps the comparison from passing on a document with few or no screens in it.
    ASSERT_GT(names.size(), 20u);
    std::vector<std::string> whole;
    KXScreensManager::resetForTests();
    for (const std::string& name : names)
        whole.push_back(describe(KXScreensManager::sharedManager()->elementsOf(name)));
    KXScreensManager::resetForTests();
    KXScreensManager* manager = KXScreensManager::sharedManager();
    size_t inParts = 0;
    for (size_t at = 0; at < names.size(); ++at) {
        SCOPED_TRACE(names[at]);
        // A limit of 0 builds no element but returns how many are waiting. Each call with a limit
        // of 1 must then lower that number by exactly one until nothing is left.
        size_t left = manager->buildEntryAhead(names[at], 0);
        // Adds 1 for an entry that had elements waiting. The check after the loop wants more than
        // half of the entries to be such, so that building in parts is really exercised.
        inParts += left > 0;
        for (size_t next; left > 0; left = next) {
            next = manager->buildEntryAhead(names[at], 1);
            ASSERT_EQ(next, left - 1);
        }
        EXPECT_EQ(describe(manager->elementsOf(names[at])), whole[at]);
    }
    EXPECT_GT(inParts, names.size() / 2);
    EXPECT_LE(manager->builtEntryCount(), names.size()) << "an entry was counted twice";
    // Building ahead does not use the fallback: an unknown name has nothing to build and gives 0.
    EXPECT_EQ(manager->buildEntryAhead("nowhere", 1), 0u);
}

// "beta" has three elements in the document, the two named alike counted separately, so the
// numbers run 3, then 2. A look-up at that point has to complete the remaining two before it
// answers, and the entry still counts once.
TEST_F(KXScreensManagerTest, AnEntryWantedWhileBuiltInPartsIsFinishedAtOnce) {
    package(KXScreensManager::kLayoutFile, bothForms()[1]);
    KXScreensManager* manager = KXScreensManager::sharedManager();
    EXPECT_EQ(manager->buildEntryAhead("beta", 0), 3u);
    EXPECT_EQ(manager->buildEntryAhead("beta", 1), 2u);
    EXPECT_EQ(lookUp("beta"), (Names{"B", "A"}));
    EXPECT_EQ(manager->buildEntryAhead("beta", 1), 0u);
    EXPECT_EQ(manager->builtEntryCount(), 1u);
    // An entry without elements is built whole at once.
    EXPECT_EQ(manager->buildEntryAhead("empty", 0), 0u);
    EXPECT_EQ(lookUp("empty"), Names{});
    EXPECT_EQ(manager->builtEntryCount(), 2u);

    // A document read whole at once has nothing left to build.
    KXScreensManager::resetForTests();
    package(KXScreensManager::kLayoutFile, kDocument);
    EXPECT_EQ(KXScreensManager::sharedManager()->buildEntryAhead("beta", 0), 0u);
    EXPECT_EQ(lookUp("beta"), (Names{"B", "A"}));
}

TEST_F(KXScreensManagerTest, NamesTheOutlineCannotVouchForAreReadTheLongWay) {
    struct Case {
        const char* what;
        const char* text;
        const char* lookedUp;
        Names expected;
    };
    const Case cases[] = {
        {"an escaped name",
         R"({"screens": [{"screen": "alph\u0061", "assets": [{"name": "X", "type": "sprite"}]},
                                           {"screen": "z", "assets": []}]})",
         "alpha",
         {"X"}},
        {"a number for a name",
         R"({"screens": [{"screen": 7, "assets": [{"name": "X", "type": "sprite"}]},
                                               {"screen": "z", "assets": []}]})",
         "7",
         {"X"}},
        {"the list given twice",
         R"({"screens": [{"screen": "a", "assets": []}],
                                    "screens": [{"screen": "b", "assets": [{"name": "Y", "type": "label"}]}]})",
         "b",
         {"Y"}},
        {"a null among the entries",
         R"({"screens": [null, {"screen": "a", "assets": [{"name": "N", "type": "label"}]},
                                                    null]})",
         "none",
         {"N"}},
        {"text after the document",
         R"({"screens": [{"screen": "a", "assets": [{"name": "T", "type": "label"}]}]} x)",
         "a",
         {"T"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXScreensManager::resetForTests();
        package(KXScreensManager::kLayoutFile, c.text);
        EXPECT_EQ(lookUp(c.lookedUp), c.expected);
    }
}

// The dictionary is refilled and never swapped for another, so a pointer to it stays good across
// look-ups while its content changes. Whatever is needed from one screen must be read before the
// next look-up, as is done with "BTN_Back" here.
TEST_F(KXScreensManagerTest, EveryLookupRefillsTheOneSharedDictionary) {
    package(KXScreensManager::kLayoutFile, kDocument);
    KXScreensManager* manager = KXScreensManager::sharedManager();
    eng::Dictionary* held = manager->getAssetsProp();
    lookUp("alpha");
    auto* back = held->get<eng::Dictionary>("BTN_Back");
    ASSERT_NE(back, nullptr);
    // Every scalar is a text; booleans become "1" or "0".
    EXPECT_FLOAT_EQ(back->get<eng::String>("scale")->floatValue(), 1.5f);
    EXPECT_EQ(back->textForKey("flag"), "1");
    lookUp("beta");
    EXPECT_EQ(manager->getAssetsProp(), held);
    EXPECT_FALSE(held->hasKey("BTN_Back"));
    // The later of two like-named elements wins and takes the later place.
    EXPECT_EQ(held->textKeys(), (Names{"B", "A"}));
    EXPECT_EQ(held->get<eng::Dictionary>("A")->textForKey("asset_image"), "second");
}

// A file of the same name in the writable folder is left aside, and parseJson answers with a
// single space.
TEST_F(KXScreensManagerTest, ReadsOnlyThePackagedDocument) {
    package(KXScreensManager::kLayoutFile, kDocument);
    kxtest::writeFile(writable(KXScreensManager::kLayoutFile),
                      R"({"screens": [{"screen": "alpha", "assets": [{"name": "DOWNLOADED", "type": "sprite"}]}]})");
    EXPECT_EQ(lookUp("alpha"), (Names{"BG", "BTN_Back"}));
    EXPECT_EQ(KXScreensManager::sharedManager()->parseJson(), " ");
}

TEST_F(KXScreensManagerTest, WithoutAScreensListLookupsKeepTheDictionary) {
    struct Case {
        const char* name;
        const char* text;  // null: no document at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty text", ""},
        {"no screens key", R"({"other": []})"},
        {"screens not a list", R"({"screens": {"screen": "alpha"}})"},
        {"root a list", R"([{"screen": "alpha"}])"},
        {"screens null", R"({"screens": null})"},
        {"rejected", R"({"screens": [)"},
    };
    // Whatever keeps the list from being found, getScreensList is null and a look-up changes
    // nothing: the key "earlier", put in by hand, must survive it. An empty text differs from a
    // null one in that a file is written, with nothing in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXScreensManager::resetForTests();
        // The package folder outlives the single case, so the document of the previous one is
        // removed first.
        std::remove((_package + KXScreensManager::kLayoutFile).c_str());
        if (c.text) package(KXScreensManager::kLayoutFile, c.text);
        KXScreensManager* manager = KXScreensManager::sharedManager();
        EXPECT_EQ(manager->getScreensList(), nullptr);
        manager->getAssetsProp()->setObject(eng::String::create("kept"), "earlier");
        EXPECT_EQ(lookUp("alpha"), (Names{"earlier"}));
    }
}

TEST_F(KXScreensManagerTest, ARejectedDocumentRaisesAnErrorAlertOverTheRunningScene) {
    package(KXScreensManager::kLayoutFile, R"({"screens": [)");
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    // The alert is attached to the running scene, so the scene has to be up before the manager is
    // made. That first sharedManager call is enough to read the document and raise the alert.
    eng::Director::getInstance()->stepFrame();
    KXScreensManager::sharedManager();
    ASSERT_EQ(scene->getChildren().size(), 1u);
    auto* alert = dynamic_cast<KXAlertScreen*>(scene->getChildren().front());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitle(), "Error");
    EXPECT_FALSE(alert->getMessage().empty());
    // The largest value of a signed 32-bit integer, so no sibling can have a higher order.
    EXPECT_EQ(alert->getLocalZOrder(), 0x7fffffff);
}

TEST_F(KXScreensManagerTest, ButtonsPlayTheSoundTheirElementNames) {
    package(KXScreensManager::kLayoutFile, kDocument);
    // The sound folder is added so that the effect's file can be found; the package folder stays
    // in front.
    eng::FileUtils::getInstance()->setSearchPaths(
        {_package, kxtest::resourcesDir() + "/json/", kxtest::resourcesDir() + "/Sounds/"});
    KXScreensManager* manager = KXScreensManager::sharedManager();
    manager->setAssetsInfoDict(eng::String::create("alpha"));
    eng::AudioEngine::getInstance()->clearRecords();

    // A node without an element, an element without "sound" and a null node are all accepted and
    // play nothing. The sound is found through the node's user object, which is why the button
    // below is given its element there.
    eng::Node* bare = eng::Node::create();
    manager->playSoundEffect(bare);
    eng::Node* silent = eng::Node::create();
    silent->setUserObject(manager->getAssetsProp()->objectForKey("BG"));
    manager->playSoundEffect(silent);
    manager->playSoundEffect(nullptr);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect).empty());

    eng::Node* button = eng::Node::create();
    button->setUserObject(manager->getAssetsProp()->objectForKey("BTN_Back"));
    manager->playSoundEffect(button);
    auto plays = eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "button_close.wav");
}

// The rating file is read on every call, so the same manager sees each new version without a
// reset. With no file the result is an empty dictionary and not null.
TEST_F(KXScreensManagerTest, RatingVersionsComeFromTheSecondEntryPreferringTheWritableCopy) {
    KXScreensManager* manager = KXScreensManager::sharedManager();
    EXPECT_EQ(manager->parseRatingJson()->count(), 0u);
    package(KXScreensManager::kRatingFile, R"([{"versions": {"1": "a"}}, {"versions": {"2": "packaged"}}])");
    EXPECT_EQ(manager->parseRatingJson()->textForKey("2"), "packaged");
    kxtest::writeFile(writable(KXScreensManager::kRatingFile), R"([{}, {"versions": {"3": "written"}}])");
    EXPECT_EQ(manager->parseRatingJson()->textKeys(), (Names{"3"}));
    kxtest::writeFile(writable(KXScreensManager::kRatingFile), R"([{"versions": {"1": "a"}}])");
    // A writable copy hides the packaged one even when it has no second entry: the result is
    // empty, although the packaged second entry still holds "2".
    EXPECT_EQ(manager->parseRatingJson()->count(), 0u);
}

// The packaged document is outlined, so a launch builds the layout of the
// screens it shows, not of the sixty and more the document holds.
class KXScreensManagerLaunchTest : public kxtest::GameLaunchTest {
protected:
    // Bounds the entries built by a launch and five frames to between one and three. The full list
    // is asked for last, since asking for it makes the whole document available and not just the
    // screens shown.
    void expectFewEntriesBuilt() {
        ASSERT_TRUE(launchGame());
        eng::Director::getInstance()->stepFrames(5);
        KXScreensManager* manager = KXScreensManager::sharedManager();
        EXPECT_GE(manager->builtEntryCount(), 1u);
        EXPECT_LE(manager->builtEntryCount(), 3u);
        ASSERT_NE(manager->getScreensList(), nullptr);
        EXPECT_GT(manager->getScreensList()->count(), 50u);
    }
};

TEST_F(KXScreensManagerLaunchTest, AFirstLaunchBuildsOnlyTheLayoutOfWhatItShows) { expectFewEntriesBuilt(); }

TEST_F(KXScreensManagerLaunchTest, ALaterLaunchBuildsOnlyTheLayoutOfWhatItShows) {
    // Has to come before the launch, so that the game starts with the returning player's state.
    useReturningPlayer();
    expectFewEntriesBuilt();
}

// The home screen reads the attributes screen's two entries once it has
// settled, one a frame, so that the tap that opens the screen builds none.
TEST_F(KXScreensManagerLaunchTest, TheHomeScreenReadsTheAttributesLayoutsAheadOneAFrame) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    KXScreensManager* manager = KXScreensManager::sharedManager();
    const size_t settled = manager->builtEntryCount();
    std::vector<size_t> counts;
    for (int frame = 0; frame < 120; ++frame) {
        eng::Director::getInstance()->stepFrame();
        // Notes a count only when it changes, so the list shows the steps and not the frames. With
        // settled at 2 it must read 2, 3, 4; two entries built in one frame would give 2, 4 and
        // fail. The first value is taken after a frame, so that frame must not build anything yet.
        if (counts.empty() || manager->builtEntryCount() != counts.back()) counts.push_back(manager->builtEntryCount());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{settled, settled + 1, settled + 2}));
    // False means there is nothing left to read ahead, which holds for a screen already built and
    // for a name the document does not have.
    EXPECT_FALSE(manager->readAhead(screenTypeToString(SCREEN_ATTRIBUTES)));
    EXPECT_FALSE(manager->readAhead(screenTypeToString(SCREEN_ATTRIBUTES_PAGE)));
    EXPECT_FALSE(manager->readAhead("no_such_screen"));
}

}  // namespace
