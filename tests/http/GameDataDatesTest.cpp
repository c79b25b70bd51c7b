/*
 * Checks the text and date helpers behind the game-data updates without any server. They form a
 * chain: the Last-Modified value is cut out of a raw header, its weekday and zone are stripped,
 * the rest is split into numbers, and two such dates are compared. The later tests cover the small
 * conversions used around it, for months, hours, tags and local file names. Failures are reported
 * through return values and log lines, so most tables carry both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "support/EngineTest.h"

namespace {

class GameDataDatesTest : public kxtest::EngineTest {
protected:
    // The framework builds a new fixture for each test, so no test sees an updater used by
    // another.
    GameDataUtility updater;
};

// Copies the characters without a closing zero, so the parser has to go by the size of the vector.
std::vector<char> bytes(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

// The name matches in any case but only as a whole, so X-Last-Modified does not count. Spaces
// around the value are dropped. A value with no line end after it is refused, since the header may
// have been cut off in the middle of the date.
TEST_F(GameDataDatesTest, LastModifiedComesOutOfTheRawHeaderWithoutTheLineEnd) {
    struct Case {
        const char* header;
        const char* value;
        const char* logged;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nLast-Modified: Thu, 30 Oct 2014 06:43:50 GMT\r\nX: y\r\n\r\n",
         "Thu, 30 Oct 2014 06:43:50 GMT", nullptr},
        {"HTTP/1.1 200 OK\r\nLast-Modified: Thu, 30 Oct 2014 06:43:50 GMT  \r\n", "Thu, 30 Oct 2014 06:43:50 GMT",
         nullptr},
        {"HTTP/1.1 200 OK\r\nLast-Modified:    Thu, 30 Oct 2014 06:43:50 GMT  \n", "Thu, 30 Oct 2014 06:43:50 GMT",
         nullptr},
        {"HTTP/2 200\r\nlast-modified: Thu, 30 Oct 2014 06:43:50 GMT\r\n", "Thu, 30 Oct 2014 06:43:50 GMT", nullptr},
        {"HTTP/1.1 200 OK\r\nX-Last-Modified: Thu, 30 Oct 2014 06:43:50 GMT\r\n", "",
         "ERROR: The \"Last-Modified:\" key not found in the header.\ngetLastModifiedTimeFromHttpResponseHeader has "
         "failed."},
        {"HTTP/1.1 200 OK\r\nLast-Modified: Thu, 30 Oct 2014 06:43:50 GMT", "",
         "WARNING: getLastModifiedTimeFromHttpResponseHeader failed to find newline character in header fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        logs->clear();
        const std::vector<char> header = bytes(c.header);
        EXPECT_EQ(getLastModifiedTimeFromHttpResponseHeader(&header), c.value);
        // A null entry means that the log is not checked, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(logs->hasLine(c.logged));
        }
    }
    EXPECT_EQ(getLastModifiedTimeFromHttpResponseHeader(nullptr), "");
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to getLastModifiedTimeFromHttpResponseHeader"));
}

// Dates are compared down to the minute. 06:43:59 against 06:43:10 is not newer, while 06:44:00,
// one second later, is. A date that cannot be read on either side gives false, the same answer as
// an older one.
TEST_F(GameDataDatesTest, ServerDatesAreNewerOnlyFromTheNextMinuteOn) {
    struct Case {
        const char* server;
        const char* local;
        bool newer;
    } cases[] = {
        {"Thu, 01 Jan 2026 06:43:59 GMT", "Thu, 01 Jan 2026 06:43:10 GMT", false},  // seconds are ignored
        {"Thu, 01 Jan 2026 06:44:00 GMT", "Thu, 01 Jan 2026 06:43:10 GMT", true},
        {"Thu, 01 Jan 2026 06:44:00 GMT\r", "Thu, 01 Jan 2026 06:43:10 GMT", true},
        {"Thu, 01 Jan 2026 06:42:00 GMT", "Thu, 01 Jan 2026 06:43:10 GMT", false},
        {"Wed, 31 Dec 2025 23:59:00 GMT", "Thu, 01 Jan 2026 00:00:00 GMT", false},  // the year decides first
        {"Thu, 01 Jan 2026 00:00:00 GMT", "Wed, 31 Dec 2025 23:59:00 GMT", true},
        {"Mon, 02 Feb 2026 00:00:00 GMT", "Sat, 31 Jan 2026 00:00:00 GMT", true},    // month before day
        {"Thu, 01 JAN 2026 07:00:00 GMT", "Thu, 01 jan 2026 06:00:00 GMT", true},    // month names ignore case
        {"Thu, 01 Janu 2026 07:00:00 GMT", "Thu, 01 Jan 2026 06:00:00 GMT", false},  // unusable month
        {"Thu, 01 Jan 2026 07:00:00 GMT", "", false},
        {"Thu 01 Jan 2026 07:00:00 GMT", "Thu, 01 Jan 2026 06:00:00 GMT", false},  // no ", "
        {"Thu, 01 Jan 2026 07:00 GMT", "Thu, 01 Jan 2026 06:00:00 GMT", false},    // no minute separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " vs " + c.local);
        EXPECT_EQ(updater.isLocalFileOutOfSync(c.server, c.local), c.newer);
    }
    EXPECT_FALSE(updater.isLocalFileOutOfSync(nullptr, "x"));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument(s) passed to GameDataUtility::isLocalFileOutOfSync"));
    // The log is not cleared between the cases above, so these lines may come from any of them.
    EXPECT_TRUE(logs->hasLine("ERROR: Unknown month sting passed as input to convertShortMonthToInt"));
    EXPECT_TRUE(
        logs->hasLine("ERROR: GameDataUtility::getDateStringFromTimeStampString failed to parse the time stamp."));
}

TEST_F(GameDataDatesTest, DateStringsSplitIntoTheirFiveParts) {
    // The parser takes its outputs from the smallest unit up, minute first; the check below lists
    // them from the year down.
    unsigned minute = 0, hour = 0, day = 0, month = 0, year = 0;
    ASSERT_TRUE(updater.parseDateString("30 Oct 2014 06:43:50", &minute, &hour, &day, &month, &year));
    EXPECT_EQ(std::vector<unsigned>({year, month, day, hour, minute}), std::vector<unsigned>({2014, 10, 30, 6, 43}));
    // Takes what follows ", " and drops the zone at the end. With no zone, as in the next line,
    // everything after the comma is kept.
    EXPECT_EQ(updater.getDateStringFromTimeStampString("Thu, 30 Oct 2014 06:43:50 GMT"), "30 Oct 2014 06:43:50");
    EXPECT_EQ(updater.getDateStringFromTimeStampString("Thu, 30 Oct"), "30 Oct");

    struct Case {
        const char* date;
        // Null marks a date that is refused without a particular line being expected.
        const char* logged;
    } failures[] = {
        {"30", "ERROR: GameDataUtility::parseDateString failed to parse the date string for the day value"},
        {"30 Oct", "ERROR: GameDataUtility::parseDateString failed to parse the date string for the month value"},
        {"30 Oct 2014", nullptr},
        {"30 Oct 2014 06", nullptr},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.date);
        logs->clear();
        EXPECT_FALSE(updater.parseDateString(c.date, &minute, &hour, &day, &month, &year));
        if (c.logged) {
            EXPECT_TRUE(logs->hasLine(c.logged));
        }
    }
    EXPECT_FALSE(updater.parseDateString(nullptr, &minute, &hour, &day, &month, &year));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument(s) passed to GameDataUtility::parseDateString"));
}

TEST_F(GameDataDatesTest, MonthsAndHours) {
    struct {
        const char* name;
        // 0 stands for no month. The whole name has to match, so "sept" gives 0 although it begins
        // like "sep".
        int number;
    } months[] = {{"jan", 1}, {"Feb", 2}, {"MAY", 5}, {"sEp", 9}, {"dec", 12}, {"sept", 0}, {"", 0}};
    for (const auto& m : months) EXPECT_EQ(convertShortMonthToInt(m.name), m.number) << m.name;
    EXPECT_EQ(convertShortMonthToInt(nullptr), 0);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to convertShortMonthToInt"));

    // Whole hours, rounded down: 86399 / 3600 gives 23. Negative spans give 0; stored in an
    // unsigned result, -24 would otherwise turn into a huge number of hours.
    struct {
        long seconds;
        unsigned hours;
    } spans[] = {{0, 0}, {3599, 0}, {3600, 1}, {86399, 23}, {86400, 24}, {-5, 0}, {-86400, 0}};
    for (const auto& s : spans) EXPECT_EQ(convertFromSecondsToHours(s.seconds), s.hours) << s.seconds;
}

TEST_F(GameDataDatesTest, TagsNamesAndTheirIrregularLocalFiles) {
    // Treats the values from 0 to MORE_GAMES as one unbroken range. A value added behind
    // MORE_GAMES is not covered until this bound moves.
    for (int value = 0; value <= MORE_GAMES; ++value) {
        const std::string tag = updater.convertToGameDataTag(static_cast<game_data>(value));
        EXPECT_EQ(updater.convertToGameDataType(tag), value) << tag;
    }
    EXPECT_EQ(updater.convertToGameDataTag(GAME_DATA_NONE), "");
    EXPECT_EQ(updater.convertToGameDataType("Copy_Data"), GAME_DATA_NONE);

    struct {
        const char* tag;
        const char* file;
    } names[] = {{"currency_data", "CurrencyData.json"},
                 {"rating_prompt", "ratings.json"},
                 {"more_games", "moreGames.json"},
                 {"endless_runner_data", "endlessPartnershipData.json"},
                 {"team_data_female", ""},
                 {"no_such_tag", ""}};
    for (const auto& n : names) {
        // Starts with a marker to show that an unknown tag empties the output and does not leave
        // it as it was.
        std::string file = "unchanged";
        updater.getJSONFileName(n.tag, &file);
        EXPECT_EQ(file, n.file) << n.tag;
    }
    // Two tags in the table have no file, team_data_female and no_such_tag, and each logs once.
    EXPECT_EQ(logs->count("ERROR: Unknown tag passed to GameDataUtility::getJSONFileName"), 2);

    logs->clear();
    // An unknown tag and an empty one both give GAME_DATA_NONE, but the empty one also goes
    // through the assertion log.
    EXPECT_EQ(updater.convertToGameDataType(""), GAME_DATA_NONE);
    EXPECT_TRUE(
        logs->hasLine("Assert failed: FATAL ERROR!\n GameDataUtility::convertToGameDataType: The input argument "
                      "can not be an empty string"));
}

}  // namespace
