// Walks the packaged layout document the way the screens read it: every entry
// a screen builds from is there, every element is well formed, every button
// leads to a known screen, and every picture, copy text and sound it names is
// packaged, as is every picture the packaged data documents name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Classes/AppLifecycle.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/ScreenName.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/GameSingletons.h"

namespace {

// Layout names that screens build from besides the texts of their values.
const std::vector<std::string> kOtherEntries = {
    "custom_alertview",
    "currency_hud_view",
    "quit_game",
    "level_narrative",
    "main_menu",
    "RatingLayer",
    "HelpScreen",
    "CorporateScreen",
    "ShowMoreGamesScreen",
    "main_login",
    "glent_login",
    "create_account",
    "forgot_password",
    "glent_logout",
    "glent_friends",
    "glent_search",
    "leaderboard_cell_screen",
    "missed_daily_bonus_popup",
};

// An element of one of these types must carry a full position, and a label or colour layer further
// keys of its own. A type found neither here nor in kFlagTypes fails the document.
const std::set<std::string> kBuiltTypes = {"sprite", "label",         "layer_color", "placeholder_node",
                                           "button", "sprite_button", "editBox",     "pageindex"};
// Elements of these types are settings of a screen, not things to place: the well-formedness test
// checks their two button states and skips position, transitions and fonts.
const std::set<std::string> kFlagTypes = {"banner", "disable_layer_offset", "is_currency_hud_needed", "is_pop_up"};
const std::set<std::string> kFontSizes = {"size_titlexl", "size_title1",     "size_title2",
                                          "size_title3",  "size_bodymedium", "size_bodylarge",
                                          "size_bodyxl",  "size_bodyxxl",    "size_body"};
const std::set<std::string> kFontStyles = {"style_0", "style_1", "style_2", "style_3", "style_4"};
// Compared letter by letter, so the mixed capitals matter: "Quad.easeOut" passes, while
// "Quad.EaseOut" would not.
const std::set<std::string> kEasings = {"Quad.easeOut", "Quad.EaseIn", "Quad.ElasticEaseIn", "Quad.EaseBackInOut",
                                        "Quad.EaseBounceOut"};

// The pattern has to cover the whole text, so "-0.25" and "3" pass while an empty text, ".5", "+1"
// and "1e3" do not.
bool isNumber(const std::string& text) { return std::regex_match(text, std::regex(R"(-?[0-9]+(\.[0-9]+)?)")); }
// std::stof throws on a text that does not begin with a number, so the text is checked with
// isNumber before this is called.
float number(eng::Dictionary* element, const char* key) { return std::stof(element->textForKey(key)); }
// Exactly six hex digits, without a leading "#" and without an alpha pair.
bool isColour(const std::string& text) { return std::regex_match(text, std::regex("[0-9A-Fa-f]{6}")); }

// Width and height from the header of a PNG file; (0, 0) when it is not one.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    // The first 24 bytes hold all that is needed: the 8-byte signature, the length and name of the
    // first chunk, then width and height.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file that cannot be opened or is shorter than 24 bytes leaves the stream failed, so the
    // zeroed or half-filled header is not taken for a picture.
    if (!in || !std::equal(kSignature, kSignature + 8, header) || std::string(header + 12, header + 16) != "IHDR")
        return {0, 0};
    // PNG stores its numbers with the highest byte first. The bytes 00 00 06 00 give 6 << 8 =
    // 1536. Each byte is widened to uint32_t before the shift, so the top one cannot run into the
    // sign bit of an int.
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

// Indexes the layout entries by name and gathers the known copy ids and sound names before each
// test. The dictionaries in the map are borrowed from the screens list, not owned by the fixture.
class LayoutDocumentTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<std::string> paths;
        // The folders come from the app's own list, so a picture counts as packaged only if the
        // app's search would find it.
        for (const std::string& dir : AppLifecycle::resourceSearchPaths()) paths.push_back(dir + "/");
        useSearchPaths(paths);
        // The reset comes after the search paths are set and before the list is asked for, so that
        // the manager reads the document through those paths.
        KXScreensManager::resetForTests();
        screens = KXScreensManager::sharedManager()->getScreensList();
        ASSERT_NE(screens, nullptr) << "the packaged layout document did not load";
        for (eng::Ref* item : *screens) {
            auto* entry = dynamic_cast<eng::Dictionary*>(item);
            ASSERT_NE(entry, nullptr);
            // A second entry with the same name replaces the first, which leaves the map smaller
            // than the list. EveryScreenHasItsEntryOnce finds duplicates by that difference.
            entries[entry->textForKey("screen")] = entry;
        }
        // If the document does not load, the set stays empty and the failure shows up at the
        // labels, each reported as having no copy text.
        if (auto* copies = parseJSONFileAsArray("copyData.json", "")) {
            for (eng::Ref* item : *copies)
                if (auto* copy = dynamic_cast<eng::Dictionary*>(item)) copyIds.insert(copy->textForKey("id"));
        }
        // Names from both tables go into one set, so a button may use a sound from either.
        for (const char* table : {"ShellSounds_android.json", "EngineSounds_android.json"}) {
            if (auto* sounds = parseJSONFileAsDict(table, ""))
                for (const std::string& name : sounds->textKeys()) soundNames.insert(name);
        }
    }
    void TearDown() override {
        kxtest::resetGameSingletons();
        EngineTest::TearDown();
    }

    // An item that is not a dictionary is kept as a null pointer, so that the well-formedness test
    // can report it. An entry without "assets" gives an empty list.
    std::vector<eng::Dictionary*> elementsOf(eng::Dictionary* entry) {
        std::vector<eng::Dictionary*> out;
        if (auto* assets = entry->get<eng::Array>("assets"))
            for (eng::Ref* item : *assets) out.push_back(dynamic_cast<eng::Dictionary*>(item));
        return out;
    }
    // Takes the name without its extension. Being found is not enough: the header must also give a
    // width and height above zero, so another kind of file renamed to .png does not count.
    bool packaged(const std::string& picture) {
        const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(picture + ".png");
        if (path.empty()) return false;
        auto [w, h] = pngSize(path);
        return w > 0 && h > 0;
    }

    eng::Array* screens = nullptr;
    std::map<std::string, eng::Dictionary*> entries;
    std::set<std::string> copyIds;
    std::set<std::string> soundNames;
};

TEST_F(LayoutDocumentTest, EveryScreenHasItsEntryOnce) {
    EXPECT_EQ(entries.size(), screens->count()) << "two entries carry the same name";
    // Goes through the enum by value, so a screen added below kScreenNameCount is covered without
    // a change here.
    for (int32_t v = 0; v < kScreenNameCount; ++v) {
        const ScreenEntry* row = screenEntryFor(static_cast<ScreenName>(v));
        // A row with an empty class name is not required to have a layout entry.
        if (std::string(row->className).empty()) continue;
        EXPECT_TRUE(entries.count(row->layoutName)) << "no layout entry \"" << row->layoutName << "\"";
    }
    for (const std::string& name : kOtherEntries) EXPECT_TRUE(entries.count(name)) << "no layout entry " << name;
}

TEST_F(LayoutDocumentTest, EveryElementIsWellFormed) {
    for (const auto& [screen, entry] : entries) {
        SCOPED_TRACE(screen);
        // Maps each element's name to its parent's name, empty for one at the top. It is filled
        // during the first loop and followed only after it, so a parent may be listed after its
        // children.
        std::map<std::string, std::string> parents;
        for (eng::Dictionary* element : elementsOf(entry)) {
            ASSERT_NE(element, nullptr);
            const std::string name = element->textForKey("name");
            const std::string type = element->textForKey("type");
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            // Has to come before the name is stored on the next line, or every element would seem
            // to be named twice.
            EXPECT_FALSE(parents.count(name)) << "named twice";
            parents[name] = element->textForKey("parent");
            if (kFlagTypes.count(type)) {
                const std::string reward = element->textForKey("reward_btn_visibility");
                const std::string store = element->textForKey("store_btn_state");
                EXPECT_TRUE(reward.empty() || reward == "hidden") << reward;
                EXPECT_TRUE(store.empty() || store == "disabled") << store;
                // The name is already in the parents map at this point, so the checks for
                // duplicates and missing parents cover these elements too.
                continue;
            }
            ASSERT_TRUE(kBuiltTypes.count(type)) << "unknown type " << type;
            auto* position = element->get<eng::Dictionary>("position");
            ASSERT_NE(position, nullptr);
            // The landscape values are required along with the plain ones, so an element placed
            // for one orientation only fails.
            for (const char* key : {"x", "y", "anchor_x", "anchor_y", "landscape_x", "landscape_y",
                                    "landscape_anchor_x", "landscape_anchor_y"})
                EXPECT_TRUE(isNumber(position->textForKey(key))) << key;
            for (const char* key : {"tran_in", "tran_out"}) {
                auto* tran = element->get<eng::Dictionary>(key);
                // A transition may be left out, but one that is present needs all four numbers and
                // a known easing.
                if (!tran) continue;
                for (const char* field : {"x", "y", "delay", "duration"})
                    EXPECT_TRUE(isNumber(tran->textForKey(field))) << key << "." << field;
                EXPECT_TRUE(kEasings.count(tran->textForKey("easing"))) << key;
            }
            if (type == "label") {
                EXPECT_TRUE(kFontSizes.count(element->textForKey("font_size")));
                EXPECT_TRUE(kFontStyles.count(element->textForKey("font_style")));
                EXPECT_TRUE(isColour(element->textForKey("font_color")));
                if (element->hasKey("width")) {
                    // The order matters: && keeps number() from being called on a text that
                    // std::stof would throw on.
                    EXPECT_TRUE(isNumber(element->textForKey("width")) && number(element, "width") > 0) << "width";
                }
            }
            if (type == "layer_color") {
                EXPECT_TRUE(isColour(element->textForKey("color")));
            }
        }
        // Every parent is an element of the same entry, and following parents ends.
        for (const auto& [name, parent] : parents) {
            std::string at = parent;
            // A chain without a loop takes fewer steps than there are elements. With two elements
            // naming each other, steps 0 and 1 pass and step 2 fails against the size of 2, so the
            // walk always ends.
            for (size_t steps = 0; !at.empty(); ++steps) {
                // Checked before the lookup below, because operator[] would insert a missing name
                // into the map while it is being iterated.
                ASSERT_TRUE(parents.count(at)) << name << " names the missing parent " << at;
                ASSERT_LT(steps, parents.size()) << name << " has a parent loop";
                at = parents[at];
            }
        }
    }
}

TEST_F(LayoutDocumentTest, ButtonsLeadToKnownScreensAndPlayPackagedSounds) {
    for (const auto& [screen, entry] : entries) {
        for (eng::Dictionary* element : elementsOf(entry)) {
            const std::string type = element->textForKey("type");
            if (type != "button" && type != "sprite_button") continue;
            SCOPED_TRACE(screen + " / " + element->textForKey("name"));
            // A button may lack a target or a sound; only what it names is checked.
            if (element->hasKey("button_response_screen")) {
                const std::string target = element->textForKey("button_response_screen");
                EXPECT_NE(stringToScreenType(target), SCREEN_NONE) << "unknown target " << target;
            }
            if (element->hasKey("sound")) {
                EXPECT_TRUE(soundNames.count(element->textForKey("sound")));
            }
        }
    }
}

TEST_F(LayoutDocumentTest, EveryPictureAndCopyTextIsPackaged) {
    for (const auto& [screen, entry] : entries) {
        for (eng::Dictionary* element : elementsOf(entry)) {
            const std::string name = element->textForKey("name");
            const std::string type = element->textForKey("type");
            SCOPED_TRACE(screen + " / " + name);
            if (type == "label") {
                // A label has no key for its text: its own name is the id looked up in the copy
                // data.
                EXPECT_TRUE(copyIds.count(name)) << "no copy text";
            }
            if (type != "sprite" && type != "button" && type != "sprite_button") continue;
            // The element's name doubles as its picture name unless "asset_image" gives another.
            const std::string image = element->hasKey("asset_image") ? element->textForKey("asset_image") : name;
            // A two-state button shows the pictures of its name with 0 and 1.
            const bool toggle =
                type == "button" && !element->hasKey("asset_image") && packaged(name + "0") && packaged(name + "1");
            // For a button named "x" without "asset_image", either x0.png and x1.png together or
            // x.png alone is enough. One state picture without the other is not.
            EXPECT_TRUE(toggle || packaged(image)) << image << ".png";
            if (element->hasKey("disabled_image")) {
                EXPECT_TRUE(packaged(element->textForKey("disabled_image")));
            }
        }
    }
}

// Every picture a packaged data document names: each text ending in ".png",
// found through the search paths under the folder its reader puts before it.
TEST_F(LayoutDocumentTest, EveryPictureThePackagedDocumentsNameIsPackaged) {
    // The stadium reads its sky and stands from its own folder.
    const std::map<std::string, std::string> folderOfKey = {{"sky", "Stadium/"}, {"stadium", "Stadium/"}};
    std::vector<std::pair<std::string, std::string>> named;  // (key, picture)
    // Held in a std::function because the lambda has to call itself by name to go down the tree. A
    // null node matches none of the casts and is passed over.
    std::function<void(eng::Ref*, const std::string&)> walk = [&](eng::Ref* node, const std::string& key) {
        if (auto* text = dynamic_cast<eng::String*>(node)) {
            const std::string value = text->getText();
            // The size test keeps the subtraction from wrapping on short texts and leaves out a
            // bare ".png".
            if (value.size() > 4 && value.compare(value.size() - 4, 4, ".png") == 0) named.emplace_back(key, value);
        } else if (auto* dictionary = dynamic_cast<eng::Dictionary*>(node)) {
            for (const eng::DictElement& element : *dictionary) walk(element.object, element.textKey);
        } else if (auto* array = dynamic_cast<eng::Array*>(node)) {
            // Items of an array keep the array's own key, so "sky": ["a.png"] is recorded as
            // ("sky", "a.png") and still finds its folder.
            for (eng::Ref* item : *array) walk(item, key);
        }
    };
    size_t documents = 0;
    const std::filesystem::path folder = std::filesystem::path(kxtest::resourcesDir()) / "json";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().filename().string();
        // The root of a document may be a dictionary or an array, so the second reading is tried
        // when the first gives nothing.
        eng::Ref* document = parseJSONFileAsDict(name, "");
        if (!document) document = parseJSONFileAsArray(name, "");
        ASSERT_NE(document, nullptr) << name;
        // Emptied for each document, so that a failure message names the file the picture really
        // came from.
        named.clear();
        walk(document, "");
        ++documents;
        for (const auto& [key, picture] : named) {
            auto prefix = folderOfKey.find(key);
            // The extension is cut off because packaged() adds it again: "a.png" under the key
            // "sky" is looked up as "Stadium/a" and so as Stadium/a.png.
            const std::string stem = picture.substr(0, picture.size() - 4);
            EXPECT_TRUE(packaged((prefix == folderOfKey.end() ? "" : prefix->second) + stem))
                << name << " names the picture " << picture << " under \"" << key << "\", which is not packaged";
        }
    }
    // Without a lower limit, a folder with no JSON documents would pass with nothing checked.
    EXPECT_GT(documents, 20u);
}

TEST_F(LayoutDocumentTest, PackagedPicturesAreReadablePngs) {
    // Both the header reader and the search paths are exercised on one known picture.
    EXPECT_TRUE(packaged("BG_Menu"));
    // A picture name may carry a folder, which is resolved below the search paths.
    EXPECT_TRUE(packaged("HUD/HUD_T1_pause"));
    EXPECT_FALSE(packaged("no_such_picture"));
    auto [w, h] = pngSize(eng::FileUtils::getInstance()->fullPathForFilename("BG_Menu.png"));
    EXPECT_EQ(w, 1536u);
    EXPECT_EQ(h, 2048u);
    // This file exists but does not start with the PNG signature, so it shows that the reader
    // rejects by content.
    EXPECT_EQ(pngSize(eng::FileUtils::getInstance()->fullPathForFilename("copyData.json")),
              (std::pair<uint32_t, uint32_t>{0, 0}));
}

}  // namespace
