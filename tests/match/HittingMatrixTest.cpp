// Hitting matrices and bowl codes: the packaged documents and their agreement
// with the flight descriptions, lookups by striker, stylish lists, random
// deliveries and the failure paths.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ShotResolution.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/DocumentCache.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/TimelineAsset.h"
#include "engine/internal/FileReadObserver.h"
#include "match/BallAnimationPaths.h"
#include "support/EngineTest.h"

namespace {

// Shared ground for the matrix tests. A test takes either the packaged documents, which SetUp puts
// on the search path, or its own through useDocuments, and must choose before it constructs a
// HittingMatrix, because the constructor loads the tables.
class HittingMatrixTest : public kxtest::EngineTest {
protected:
    // The team manager is made first, ahead of the base set-up, so it already exists when the base
    // fixture starts work for the test.
    void SetUp() override {
        // Lookups ask the team manager for the striker; it lives for the whole run.
        TManager::getInstance();
        EngineTest::SetUp();
        useSearchPaths(kxtest::ballAnimationSearchPaths());
    }

    // Counts whole-line matches, where logs->contains only tells whether a text occurs. Tests use
    // it to tell one failed table from two.
    int linesEqualTo(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logs->lines()) n += line == text;
        return n;
    }

    // A matrix loaded from documents written on the writable path.
    void useDocuments(const std::map<std::string, std::string>& documents) {
        // Files must be written before the matrix is constructed. An empty map writes nothing,
        // which is how a test gets missing documents.
        for (const auto& document : documents) kxtest::writeFile(writable(document.first), document.second);
        // The writable folder becomes the only search path, so a document left out of the map is
        // really missing instead of being found in the package.
        useSearchPaths({_writable});
    }

    // Flattens a table into its rows and drops the keys. An entry of another type would come out
    // as null, and callers use the rows without a check, so this is for tables that hold BallData
    // alone.
    static std::vector<BallData*> rows(eng::Dictionary* table) {
        std::vector<BallData*> out;
        for (const eng::DictElement& element : *table) out.push_back(dynamic_cast<BallData*>(element.object));
        return out;
    }
};

// Cross-checks the packaged documents against each other: a style named in the team or hands
// document must lead to a bowl code entry, its pictures and codes, and each code to a row in both
// hitting tables.
TEST_F(HittingMatrixTest, PackagedDocumentsLoadCleanlyAndAgree) {
    HittingMatrix matrix;
    EXPECT_FALSE(logs->contains("FATAL ERROR: "));
    EXPECT_FALSE(logs->contains("ERROR"));
    // Without this guard two empty tables would have equal keys and the comparison below would
    // pass with nothing loaded.
    ASSERT_GT(matrix.getTavinHittingMatrix()->count(), 0u);
    EXPECT_EQ(matrix.getTavinHittingMatrix()->intKeys(), matrix.getOrselHittingMatrix()->intKeys())
        << "both featured batsmen face every delivery";

    // Every bowler type a team names has codes, each in both tables.
    std::set<std::string> styles;
    eng::Dictionary* teams = parseJSONFileAsDict("teamData.json", "");
    ASSERT_NE(teams, nullptr);
    for (eng::Ref* team : *teams->get<eng::Array>("team")) {
        for (eng::Ref* player : *static_cast<eng::Dictionary*>(team)->get<eng::Array>("players")) {
            const std::string style = static_cast<eng::Dictionary*>(player)->textForKey("bowlStyle");
            // A player with an empty bowlStyle adds nothing, since an empty name could not be
            // looked up among the bowl codes.
            if (!style.empty()) styles.insert(style);
        }
    }
    // Both sides of the hands document count, the style and its counterpart, because a swap can
    // lead to a style that no team names directly.
    for (const eng::DictElement& hand : *matrix.getBowlingHands()) {
        styles.insert(hand.textKey);
        styles.insert(static_cast<eng::String*>(hand.object)->getText());
    }
    for (const std::string& style : styles) {
        auto* entry = matrix.getBowlCodes()->get<eng::Dictionary>(style);
        ASSERT_NE(entry, nullptr) << style;
        EXPECT_FALSE(entry->textForKey("name").empty()) << style;
        for (const char* key : {"hold_asset", "pace_asset", "movement_asset_left", "movement_asset_right",
                                "movement_label", "pace_label"}) {
            EXPECT_FALSE(entry->textForKey(key).empty()) << style << " " << key;
        }
        // The bowler card adds the endings to these stems; its pictures are packaged.
        const std::string hold = entry->textForKey("hold_asset");
        // One hold stem stands for four pictures, while the movement and pace entries are already
        // whole names. With the three of those, each style needs seven files.
        for (const std::string& picture :
             {hold + "_skin", hold + "_ball_white", hold + "_ball_red", hold + "_render",
              entry->textForKey("movement_asset_left"), entry->textForKey("movement_asset_right"),
              entry->textForKey("pace_asset")}) {
            const std::string file =
                kxtest::resourcesDir() + "/EngineResources/iPhonehd/BowlerIntro/" + picture + ".png";
            EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(file)) << style << " " << file;
        }
        eng::Array* codes = entry->get<eng::Array>("codes");
        ASSERT_TRUE(codes && codes->count() > 0) << style;
        for (eng::Ref* code : *codes) {
            // Codes are listed as text but the tables are keyed by number, so each is converted
            // before the lookup.
            const int value = static_cast<eng::String*>(code)->intValue();
            EXPECT_NE(matrix.getTavinHittingMatrix()->objectForKey(value), nullptr) << style << " " << value;
            EXPECT_NE(matrix.getOrselHittingMatrix()->objectForKey(value), nullptr) << style << " " << value;
        }
    }
    // The tutorial forces these two.
    EXPECT_NE(matrix.getBallDataObjectForBowlCode(1232), nullptr);
    EXPECT_NE(matrix.getBallDataObjectForBowlCode(1222), nullptr);
}

// Gathers the kinds of value found across a whole table and then demands all eleven, so a table
// that lost, say, its last evade row fails even though each remaining row is valid by itself.
TEST_F(HittingMatrixTest, RowsUseEverySpecialValueAndTheStylishShotsOfTheirBatsman) {
    HittingMatrix matrix;
    eng::Dictionary* stylish = parseJSONFileAsDict("stylishShots.json", "");
    ASSERT_NE(stylish, nullptr);
    const std::vector<std::pair<eng::Dictionary*, const char*>> tables = {{matrix.getTavinHittingMatrix(), "tavin"},
                                                                          {matrix.getOrselHittingMatrix(), "orsel"}};
    for (const auto& table : tables) {
        std::set<std::string> owned;
        // The list under the batsman's key is the full set of stylish shots his rows may name. It
        // is not what a player has unlocked.
        for (eng::Ref* name : *stylish->get<eng::Array>(table.second))
            owned.insert(static_cast<eng::String*>(name)->getText());
        std::set<std::string> seen;
        for (BallData* row : rows(table.first)) {
            if (row->getShotOnLeftButton() == "hit") seen.insert("left hit");
            if (row->getShotOnRightButton() == "hit") seen.insert("right hit");
            if (row->getShotOnRightButton() == "body_blow_head") seen.insert("body_blow_head");
            if (row->getBallAnimaitonOnNoButton() == "miss")
                seen.insert("miss");
            else
                seen.insert("body hit");
            if (row->getShotOnWrongButton() == "not_out")
                seen.insert("not_out");
            else
                seen.insert("wrong-side wicket");
            // Leaves and evades are recognised by part of the shot name, so differently named
            // variants count as the same kind.
            if (row->getDefensiveShot().find("_leave") != std::string::npos) seen.insert("_leave");
            if (row->getDefensiveShot().find("evade") != std::string::npos) seen.insert("evade");
            seen.insert(row->isBallGoingToHitStumps() ? "stumps hit" : "stumps missed");
            EXPECT_TRUE(owned.count(row->getLoftedStylishShot())) << table.second << " " << row->getBallCode();
            // At least one side has to hit, and both may. The result-name test relies on this when
            // it falls back to the right button.
            EXPECT_TRUE(row->getShotOnLeftButton() == "hit" || row->getShotOnRightButton() == "hit");
        }
        for (const char* value : {"left hit", "right hit", "body_blow_head", "miss", "body hit", "not_out",
                                  "wrong-side wicket", "_leave", "evade", "stumps hit", "stumps missed"}) {
            EXPECT_TRUE(seen.count(value)) << table.second << " lacks " << value;
        }
    }
}

// Ties the frame numbers in the rows to the real length of the flight animations, in both ball
// colours, since each colour has its own set of flight files to load.
TEST_F(HittingMatrixTest, RowFramesFitTheirFlightInBothColours) {
    HittingMatrix matrix;
    for (e_BallColor colour : {BALL_COLOR_WHITE, BALL_COLOR_RED}) {
        std::map<std::string, eng::TimelineAsset*> flights;
        for (const auto& pace : std::vector<std::pair<const char*, Ball::ObjectKind>>{
                 {"fast", Ball::OBJECT_FAST}, {"medium", Ball::OBJECT_MEDIUM}, {"slow", Ball::OBJECT_SLOW}}) {
            flights[pace.first] = eng::TimelineAsset::create(Ball::animationFileFor(pace.second, colour));
            ASSERT_NE(flights[pace.first], nullptr) << pace.first;
        }
        for (eng::Dictionary* table : {matrix.getTavinHittingMatrix(), matrix.getOrselHittingMatrix()}) {
            for (BallData* row : rows(table)) {
                const unsigned code = row->getBallCode();
                // The code's range picks the flight file: below 2001 is slow, 2001 to 3000 medium,
                // 3001 and up fast. Code 1232 is therefore looked for in the slow file, under the
                // sequence name "1232".
                const char* pace = code >= 3001 ? "fast" : (code < 2001 ? "slow" : "medium");
                const eng::TimelineSequence* flight = flights[pace]->findSequence(std::to_string(code));
                ASSERT_NE(flight, nullptr) << code;
                // Row frames count from the start of the flight, while a sequence has positions in
                // its file. A sequence from 100 to 160 gives a last frame of 60.
                const unsigned last = unsigned(flight->end - flight->start);
                SCOPED_TRACE("code " + std::to_string(code));
                // Every line of the timing table can be reached inside the window.
                EXPECT_LE(row->getTimingWindowStart() + 5, row->getSweetSpot());
                EXPECT_GE(row->getTimingWindowEnd(), row->getSweetSpot() + 6);
                // Bounce, bat, stumps and the last frame are distinct frames of the flight.
                const std::set<unsigned> frames = {row->getBallBounce(), row->getTimingWindowEnd(),
                                                   row->getBallToStumps(), last};
                EXPECT_EQ(frames.size(), 4u);
                EXPECT_GT(row->getBallBounce(), 0u);
                EXPECT_LT(row->getTimingWindowEnd(), row->getBallToStumps());
                EXPECT_LT(row->getBallToStumps(), last);
            }
        }
        // The flight is the same animation for both batsmen.
        for (BallData* tavin : rows(matrix.getTavinHittingMatrix())) {
            // The cast makes the lookup use the integer key. Starting from one table is enough
            // because another test requires both to have the same codes.
            auto* orsel = matrix.getOrselHittingMatrix()->get<BallData>(intptr_t(tavin->getBallCode()));
            ASSERT_NE(orsel, nullptr);
            EXPECT_EQ(orsel->getSweetSpot(), tavin->getSweetSpot());
            EXPECT_EQ(orsel->getTimingWindowEnd(), tavin->getTimingWindowEnd());
            EXPECT_EQ(orsel->isBallGoingToHitStumps(), tavin->isBallGoingToHitStumps());
        }
    }
}

// Every result name a row can produce, resolved by the shot rules, is a
// sequence of the shot-result file that plays it.
TEST_F(HittingMatrixTest, EveryResultNameIsASequenceOfTheFileThatPlaysIt) {
    HittingMatrix matrix;
    // Collects names by the file that must play them. The rows are walked once, then each file is
    // checked in both colours at the end.
    std::map<Ball::ObjectKind, std::set<std::string>> needed;
    // Picks the result file for hit balls outside the nets level. A result of -1 is a wicket, and
    // values without a file of their own go to the blows.
    auto byRuns = [](int runs) {
        switch (runs) {
            case 6:
                return Ball::OBJECT_SIXES;
            case 4:
                return Ball::OBJECT_FOURS;
            case 3:
                return Ball::OBJECT_THREES;
            case 2:
                return Ball::OBJECT_TWOS;
            case 1:
                return Ball::OBJECT_ONES;
            case -1:
                return Ball::OBJECT_OUTS;
            default:
                return Ball::OBJECT_BLOWS;
        }
    };
    for (eng::Dictionary* table : {matrix.getTavinHittingMatrix(), matrix.getOrselHittingMatrix()}) {
        for (BallData* row : rows(table)) {
            // A list with the row's own stylish shot stands for a batsman who owns it. The null
            // list in the loop below stands for one who owns none, so both the stylish and the
            // plain names are collected.
            eng::Array* stylish = eng::Array::create();
            stylish->addObject(eng::String::create(row->getLoftedStylishShot()));
            // Each row goes through 3 levels, 6 forced results, 2 wicket counts and 2 shot lists,
            // which makes 72 hit resolutions, plus one unhit and one defended ball per level.
            for (int level : {LEVEL_TYPE_SLOG, LEVEL_TYPE_SIX_DERBY, LEVEL_TYPE_NO_DOTS}) {
                for (int forced : {-1, 1, 2, 3, 4, 6}) {
                    for (int wickets : {0, 8}) {
                        for (eng::Array* list : {static_cast<eng::Array*>(nullptr), stylish}) {
                            ShotContext context;
                            context.levelType = level;
                            context.tutorialMode = true;  // the forced result stands in for the timing
                            context.forcedResult = forced;
                            context.stylishShots = list;
                            BallOutput output;
                            BallInput input;
                            // The tap has to be on a side that hits. Left is taken when it does,
                            // otherwise right, which then must hit.
                            input.button = row->getShotOnLeftButton() == "hit" ? TAP_BUTTON_LEFT : TAP_BUTTON_RIGHT;
                            input.wicketsFallen = wickets;
                            ShotResolution resolution(output, *row, context);
                            // The tap is handed over before the timing is worked out, because the
                            // resolution needs the chosen button to find the shot.
                            resolution.takeTap(input);
                            resolution.calculateRunsAndShotsBasedOnTiming(int(row->getSweetSpot()));
                            // A ball with no animation name or no runs has no result sequence to
                            // look for, so it is left out of the collection.
                            if (output.ballAnimationName.empty() || output.runs == 0) continue;
                            // In the no-dots level names go to the nets file whatever the runs. In
                            // the other levels a four goes to the fours file and a wicket to the
                            // outs.
                            needed[level == LEVEL_TYPE_NO_DOTS ? Ball::OBJECT_NETS : byRuns(output.runs)].insert(
                                output.ballAnimationName);
                        }
                    }
                }
                // Unhit balls that strike the batsman, and timed defence.
                BallOutput unhit;
                ShotContext context;
                context.levelType = level;
                ShotResolution resolution(unhit, *row, context);
                // No tap was given to this resolution, so it shows what the ball does by itself.
                // Only a ball that strikes the batsman adds a name here.
                if (resolution.resolveAtBat() == ShotResolution::BAT_BODY_HIT) {
                    needed[level == LEVEL_TYPE_NO_DOTS ? Ball::OBJECT_NETS : Ball::OBJECT_BLOWS].insert(
                        unhit.ballAnimationName);
                }
                BallOutput defended;
                BallInput input;
                input.button = TAP_BUTTON_DEFEND;
                ShotResolution defence(defended, *row, context);
                defence.takeTap(input);
                defence.defensiveRunsAndShotsBasedOnTiming(int(row->getSweetSpot()));
                // Evading names are not looked for in the defence file. The remaining defensive
                // names belong there in every level tried, the nets level included.
                if (!defended.ballAnimationName.empty() &&
                    defended.ballAnimationName.find("evade") == std::string::npos)
                    needed[Ball::OBJECT_DEFENCE].insert(defended.ballAnimationName);
            }
        }
    }
    // Nets, sixes, fours, threes, twos, ones, outs, blows and defence make nine. The loop below
    // sees only files that got a name, so without this check a kind that was never produced would
    // go unnoticed.
    ASSERT_EQ(needed.size(), 9u) << "every shot-result file plays something";
    for (e_BallColor colour : {BALL_COLOR_WHITE, BALL_COLOR_RED}) {
        for (const auto& file : needed) {
            eng::TimelineAsset* asset = eng::TimelineAsset::create(Ball::animationFileFor(file.first, colour));
            ASSERT_NE(asset, nullptr) << Ball::animationFileFor(file.first, colour);
            for (const std::string& name : file.second) {
                EXPECT_NE(asset->findSequence(name), nullptr) << asset->getFileName() << " lacks " << name;
            }
        }
    }
}

// Checks the draw in two ways: with scripted numbers that fix the exact code, and with a seeded
// run that must cover the whole list. Unknown or empty types and unknown codes give null.
TEST_F(HittingMatrixTest, RandomDeliveriesComeFromTheTypesCodes) {
    HittingMatrix matrix;
    eng::Array* codes = matrix.getBowlCodes()->get<eng::Dictionary>("Fast")->get<eng::Array>("codes");
    // The scripted draws expect a second and a third code, so a shorter list would make them
    // meaningless.
    ASSERT_GE(codes->count(), 3u);
    // The first value picks index 2 directly. The second is past the end and is expected to wrap:
    // with 5 codes it is 6, which leaves index 1.
    eng::random::scriptUniform32({2, uint32_t(codes->count()) + 1});
    BallData* third = matrix.getRandomBallDataObjectForBowlerType("Fast");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getBallCode(), codes->at<eng::String>(2)->uintValue());
    BallData* second = matrix.getRandomBallDataObjectForBowlerType("Fast");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getBallCode(), codes->at<eng::String>(1)->uintValue());

    std::set<std::string> allowed;
    for (eng::Ref* code : *codes) allowed.insert(static_cast<eng::String*>(code)->getText());
    // A fixed seed makes the 200 draws the same in each run, so the coverage check below cannot
    // fail by chance.
    eng::random::seedUniform32(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(std::to_string(matrix.getRandomBallDataObjectForBowlerType("Fast")->getBallCode()));
    // Equality works both ways: no code from outside the type was drawn, and none of its codes was
    // missed. The texts are compared, so codes must be written as plain decimal numbers.
    EXPECT_EQ(drawn, allowed);

    EXPECT_EQ(matrix.getRandomBallDataObjectForBowlerType(""), nullptr);
    EXPECT_EQ(matrix.getRandomBallDataObjectForBowlerType("Underarm"), nullptr);
    EXPECT_EQ(matrix.getBallDataObjectForBowlCode(9999), nullptr);
}

// A style can map to another one or come back unchanged, and an empty style gives an empty text
// and not null, so the result can be read without a check.
TEST_F(HittingMatrixTest, OppositeHandTypes) {
    HittingMatrix matrix;
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("FastSwing")->getText(), "FastReverseSwing");
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("FingerSpin")->getText(), "WristSpin");
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("Medium")->getText(), "Medium");
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("")->getText(), "");
}

TEST_F(HittingMatrixTest, TablesKeepTheLaterOfTwoRowsWithOneCodeAndReportBadEntries) {
    // Each document has one irregularity. Tavin repeats code 1101, orsel holds a text among its
    // rows, and the second bowl code entry has no id to be filed under.
    useDocuments(
        {{"HittingMatrix_tavin.json",
          R"([{"BALL_CODE": "1101", "BALL_SIX": "30"}, {"BALL_CODE": "1102"}, {"BALL_CODE": "1101", "BALL_SIX": "33"}])"},
         {"HittingMatrix_orsel.json", R"([{"BALL_CODE": "1101"}, "not a row"])"},
         {"bowlcodes.json", R"([{"id": "Slow", "codes": ["1101"]}, {"codes": ["1102"]}])"},
         {"bowlingHands.json", R"({"Slow": "Slower"})"}});
    HittingMatrix matrix;
    EXPECT_EQ(matrix.getTavinHittingMatrix()->count(), 2u);
    // BALL_SIX supplies the sweet spot, so 33 shows that the last row for 1101 replaced the one
    // with 30.
    EXPECT_EQ(matrix.getTavinHittingMatrix()->get<BallData>(1101)->getSweetSpot(), 33u);
    // The bad entry costs only itself: the valid row is kept although the load is reported as
    // failed.
    EXPECT_EQ(matrix.getOrselHittingMatrix()->count(), 1u);
    EXPECT_TRUE(logs->contains(
        "ERROR: HittingMatrix::initializeBallDataDictionary failed to initialize the array of BallData objects."));
    EXPECT_TRUE(
        logs->contains("FATAL ERROR: Failed to initialize hitting matrix data in HittingMatrix::HittingMatrix()"));
    EXPECT_EQ(linesEqualTo("FATAL ERROR: Failed to initialize hitting matrix data in HittingMatrix::HittingMatrix()"),
              1)
        << "the tavin table was whole";
    // The entry without an id is left out and the one for Slow stays.
    EXPECT_EQ(matrix.getBowlCodes()->count(), 1u);
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("Slow")->getText(), "Slower");
}

// Counts real file reads to show when packagedBowlCodes uses its cached result: a failed load is
// not cached, a good one is, and a purge forces a new read.
TEST_F(HittingMatrixTest, PackagedBowlCodesAreReadOnceUntilTheCachesArePurged) {
    int reads = 0;
    eng::setFileReadObserver([&reads](const std::string& path) {
        if (path.find("bowlcodes.json") != std::string::npos) ++reads;
    });
    // Removes the observer however the test ends, including an early return from a failed ASSERT.
    // The observer refers to the local counter, and this object is declared after it, so it is
    // destroyed first and no call can reach a dead counter.
    struct ObserverReset {
        ~ObserverReset() { eng::setFileReadObserver(nullptr); }
    } reset;
    // Not a list: nothing is kept, and each call reads again.
    useDocuments({{"bowlcodes.json", R"({"id": "Slow"})"}});
    EXPECT_EQ(packagedBowlCodes(), nullptr);
    EXPECT_EQ(packagedBowlCodes(), nullptr);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(eng::DocumentCache::getInstance()->count(), 0u);

    useDocuments({{"bowlcodes.json", R"([{"id": "Slow", "name": "slow", "codes": ["1101"]}])"}});
    eng::Dictionary* codes = packagedBowlCodes();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->get<eng::Dictionary>("Slow")->textForKey("name"), "slow");
    // The same pointer comes back, so the second call neither rebuilt the dictionary nor added to
    // the two failed reads and the one good read.
    EXPECT_EQ(packagedBowlCodes(), codes);
    EXPECT_EQ(reads, 3);

    // The purge has to come before the new document is read, or the cached Slow entry would still
    // be returned. The earlier codes pointer is not used after this.
    eng::Director::getInstance()->purgeCachedData();
    useDocuments({{"bowlcodes.json", R"([{"id": "Fast", "codes": ["1102"]}])"}});
    // This call makes the fourth read and the next line uses its cached result, so two calls add
    // just one to the count.
    ASSERT_NE(packagedBowlCodes(), nullptr);
    EXPECT_NE(packagedBowlCodes()->get<eng::Dictionary>("Fast"), nullptr);
    EXPECT_EQ(reads, 4);
}

// With no document at all the constructor still leaves usable empty tables, so lookups end in null
// or the given style instead of a crash.
TEST_F(HittingMatrixTest, MissingDocumentsAreLoggedAndLeaveEmptyTables) {
    useDocuments({});
    HittingMatrix matrix;
    EXPECT_TRUE(
        logs->contains("FATAL ERROR: Failed to parse hitting matrix for Tavin file in HittingMatrix::HittingMatrix()"));
    EXPECT_TRUE(logs->contains("FATAL ERROR: Failed to parse hitting matrix for Orsel file"));
    // One line for each of the two tables, both of which failed.
    EXPECT_EQ(linesEqualTo("FATAL ERROR: Failed to initialize hitting matrix data in HittingMatrix::HittingMatrix()"),
              2);
    EXPECT_TRUE(logs->contains(
        "ERROR: No data available to create an array. HittingMatrix::initializeBallDataDictionary failed!"));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to convertBowlCodesListToDict"));
    EXPECT_TRUE(logs->contains("Assert failed"));
    EXPECT_EQ(matrix.getTavinHittingMatrix()->count(), 0u);
    EXPECT_EQ(matrix.getRandomBallDataObjectForBowlerType("Fast"), nullptr);
    EXPECT_EQ(matrix.getBallDataObjectForBowlCode(1232), nullptr);
    // Without a hands document there is no counterpart to find, and the style asked for comes
    // back.
    EXPECT_EQ(matrix.getBowlingStyleForOppositeHand("FastSwing")->getText(), "FastSwing");
    // Made after the log checks above, so the invalid-argument message they found came from the
    // constructor and not from this call.
    EXPECT_EQ(convertBowlCodesListToDict(nullptr), nullptr);
}

// Uses the three-argument setUnlockedShots with a player built here, so no teams or striker are
// needed.
TEST_F(HittingMatrixTest, StylishListsFollowOwnedShotsAndAreNeverRemoved) {
    HittingMatrix matrix;
    eng::Dictionary* table = matrix.getTavinHittingMatrix();
    const std::string shot = rows(table).front()->getLoftedStylishShot();
    // The shot is taken from the first row but others may share it, so every code that names it is
    // collected to give the expected number of lists.
    std::set<intptr_t> codesWithShot;
    for (const eng::DictElement& element : *table)
        if (static_cast<BallData*>(element.object)->getLoftedStylishShot() == shot)
            codesWithShot.insert(element.intKey);

    // Passing null leaves the unlocked_shots key out altogether, which is a different case from an
    // empty dictionary. The test uses both.
    auto player = [](eng::Dictionary* unlocked) {
        eng::Dictionary* entry = eng::Dictionary::create();
        entry->setObject(eng::String::create("T.Mentry"), "name");
        if (unlocked) entry->setObject(unlocked, "unlocked_shots");
        return CPlayerData::create(entry);
    };
    eng::Dictionary* lists = eng::Dictionary::create();
    // A missing player and a player without the key are both accepted and add no lists.
    matrix.setUnlockedShots(table, lists, nullptr);
    matrix.setUnlockedShots(table, lists, player(nullptr));
    EXPECT_EQ(lists->count(), 0u);

    eng::Dictionary* unlocked = eng::Dictionary::create();
    unlocked->setObject(eng::Dictionary::create(), shot);  // owning the name is enough
    matrix.setUnlockedShots(table, lists, player(unlocked));
    ASSERT_EQ(lists->count(), codesWithShot.size());
    for (intptr_t code : codesWithShot) {
        eng::Array* list = lists->get<eng::Array>(code);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1u);
        EXPECT_EQ(list->at<eng::String>(0)->getText(), shot);
    }
    // A later match without the shot keeps the lists.
    matrix.setUnlockedShots(table, lists, player(eng::Dictionary::create()));
    EXPECT_EQ(lists->count(), codesWithShot.size());
}

// Adds real teams, so that lookups depend on who is batting. A test sets the teams up, runs its
// checks and then calls TearDownTeams itself, as TearDown does not release them.
class HittingMatrixStrikerTest : public HittingMatrixTest {
protected:
    void TearDown() override {
        TManager::getInstance()->gamePlaySceneDestroyed();
        // The match singletons live for the whole run.
        allowLingeringObjects();
        HittingMatrixTest::TearDown();
    }

    // The user side with an owned shot for each featured batsman, against the first packaged side.
    void startTeams(const std::map<std::string, std::string>& ownedShots) {
        // The unlocked shots are written into the parsed document before CTeamData is created from
        // it, so the team is built with them already in place.
        eng::Dictionary* user = parseJSONFileAsDict("userTeamData.json", "");
        ASSERT_NE(user, nullptr);
        for (eng::Ref* entry : *user->get<eng::Array>("players")) {
            auto* player = static_cast<eng::Dictionary*>(entry);
            auto owned = ownedShots.find(player->textForKey("name"));
            // Players not named in the map keep whatever the document gives them.
            if (owned == ownedShots.end()) continue;
            eng::Dictionary* shots = eng::Dictionary::create();
            shots->setObject(eng::String::create("1"), owned->second);
            player->setObject(shots, "unlocked_shots");
        }
        eng::Dictionary* teams = parseJSONFileAsDict("teamData.json", "");
        ASSERT_NE(teams, nullptr);
        userTeam = CTeamData::create(user);
        opposition = CTeamData::create(teams->get<eng::Array>("team")->at<eng::Dictionary>(0));
        ASSERT_TRUE(userTeam && opposition);
        // These references keep both teams alive for the length of the test. TearDownTeams gives
        // them back.
        userTeam->retain();
        opposition->retain();
        TManager::getInstance()->setBatBowlTeams(userTeam, opposition, false);
    }

    void TearDownTeams() {
        eng::safeRelease(userTeam);
        eng::safeRelease(opposition);
    }

    CTeamData* userTeam = nullptr;
    CTeamData* opposition = nullptr;
};

// Follows one matrix through a change of strike: the same calls must switch from the orsel table
// to the tavin table without the matrix being built again.
TEST_F(HittingMatrixStrikerTest, LookupsFollowTheBatsmanOnStrike) {
    HittingMatrix matrix;
    startTeams({{"O.Quarne", "bouncer_ramp"}, {"T.Mentry", "straight_pull"}});
    TManager* teams = TManager::getInstance();
    ASSERT_EQ(teams->getOnStrikeBatsman()->getPlayerData()->getPlayerName(), "O.Quarne");
    // Needs the teams set first, since this form takes no player and finds the batsmen and their
    // shots through the team manager.
    matrix.setUnlockedShots();
    // Gives -1 when no row has the shot. The ASSERT_GT checks then stop the test before that value
    // is used as a code.
    auto firstCodeWith = [](eng::Dictionary* table, const std::string& shot) {
        for (const eng::DictElement& element : *table)
            if (static_cast<BallData*>(element.object)->getLoftedStylishShot() == shot) return int(element.intKey);
        return -1;
    };
    const int orselCode = firstCodeWith(matrix.getOrselHittingMatrix(), "bouncer_ramp");
    const int tavinCode = firstCodeWith(matrix.getTavinHittingMatrix(), "straight_pull");
    ASSERT_GT(orselCode, 0);
    ASSERT_GT(tavinCode, 0);

    EXPECT_EQ(matrix.getHittingMatrix(), matrix.getOrselHittingMatrix());
    // Code 1101 is in both tables, so comparing pointers shows which table answered. Comparing the
    // code alone would not.
    EXPECT_EQ(matrix.getBallDataObjectForBowlCode(1101), matrix.getOrselHittingMatrix()->get<BallData>(1101));
    ASSERT_NE(matrix.getLoftedStylishShotsForBallCode(orselCode, BATSMAN_STEPPED_LEFT), nullptr);
    EXPECT_EQ(matrix.getLoftedStylishShotsForBallCode(orselCode, BATSMAN_STEPPED_RIGHT)->at<eng::String>(0)->getText(),
              "bouncer_ramp");

    // Only the striker changes here. The stylish lists built above are still in use for the checks
    // that follow.
    teams->rotateStrike();
    ASSERT_EQ(teams->getOnStrikeBatsman()->getPlayerData()->getPlayerName(), "T.Mentry");
    EXPECT_EQ(matrix.getHittingMatrix(), matrix.getTavinHittingMatrix());
    EXPECT_EQ(matrix.getBallDataObjectForBowlCode(1101), matrix.getTavinHittingMatrix()->get<BallData>(1101));
    ASSERT_NE(matrix.getLoftedStylishShotsForBallCode(tavinCode, BATSMAN_STEPPED_BRACED), nullptr);
    EXPECT_EQ(matrix.getLoftedStylishShotsForBallCode(tavinCode, BATSMAN_STEPPED_BRACED)->at<eng::String>(0)->getText(),
              "straight_pull");

    // Rebuilding with T.Mentry on strike still gives each batsman his own lists.
    matrix.setUnlockedShots();
    EXPECT_NE(matrix.getOrselStylishShots()->get<eng::Array>(orselCode), nullptr);
    EXPECT_NE(matrix.getTavinStylishShots()->get<eng::Array>(tavinCode), nullptr);
    TearDownTeams();
}

// Both sides come from the packaged opposition, so the striker is neither of the featured batsmen
// and the lookup has to fall back to the tavin table.
TEST_F(HittingMatrixStrikerTest, AnyOtherStrikerUsesTheFirstFeaturedBatsmansTable) {
    HittingMatrix matrix;
    eng::Dictionary* teams = parseJSONFileAsDict("teamData.json", "");
    ASSERT_NE(teams, nullptr);
    userTeam = CTeamData::create(teams->get<eng::Array>("team")->at<eng::Dictionary>(0));
    opposition = CTeamData::create(teams->get<eng::Array>("team")->at<eng::Dictionary>(1));
    ASSERT_TRUE(userTeam && opposition);
    userTeam->retain();
    opposition->retain();
    TManager::getInstance()->setBatBowlTeams(userTeam, opposition, false);
    // Makes sure there is a striker, so the result below is about an unfeatured batsman and not
    // about an empty crease.
    ASSERT_NE(TManager::getInstance()->getOnStrikeBatsman(), nullptr);
    EXPECT_EQ(matrix.getHittingMatrix(), matrix.getTavinHittingMatrix());
    TearDownTeams();
}

}  // namespace
