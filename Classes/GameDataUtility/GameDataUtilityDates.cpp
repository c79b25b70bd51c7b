// The date side of the game-data updater: reading "Last-Modified:" out of the
// raw response header and comparing two HTTP dates to the minute.
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

unsigned convertFromSecondsToHours(long seconds) {
    return seconds < 0 ? 0u : static_cast<unsigned>(seconds / GameDataUtility::kSecondsPerHour);
}

std::string getLastModifiedTimeFromHttpResponseHeader(const std::vector<char>* header) {
    if (!header) {
        eng::log("ERROR: Invalid input argument passed to getLastModifiedTimeFromHttpResponseHeader\n");
        return "";
    }
    static const char kKey[] = "Last-Modified:";
    const std::string text(header->begin(), header->end());
    // Header names are case-insensitive (HTTP/2 sends them in lower case): the
    // name is matched on a lower-cased copy at the start of a line, and the
    // value read from the bytes as received.
    const std::string lower = tolowercc(text);
    const std::string lowerKey = tolowercc(kKey);
    size_t key = lower.find(lowerKey);
    while (key != std::string::npos && key > 0 && lower[key - 1] != '\n') key = lower.find(lowerKey, key + 1);
    if (key == std::string::npos) {
        eng::log(
            "ERROR: The \"%s\" key not found in the header.\ngetLastModifiedTimeFromHttpResponseHeader has failed.\n",
            kKey);
        return "";
    }
    const size_t start = key + std::strlen(kKey);
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
        eng::log(
            "WARNING: getLastModifiedTimeFromHttpResponseHeader failed to find newline character in header fields");
        return "";
    }
    // The line's "\r" before the line feed is no part of the date, nor are
    // the blanks around it.
    std::string value = text.substr(start, end - start);
    if (!value.empty() && value.back() == '\r') value.pop_back();
    const size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = value.find_last_not_of(' ');
    return value.substr(first, last - first + 1);
}

int convertShortMonthToInt(const char* name) {
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to convertShortMonthToInt");
        return 0;
    }
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string lower = tolowercc(name);
    for (int i = 0; i < 12; ++i)
        if (lower == kMonths[i]) return i + 1;
    eng::log("ERROR: Unknown month sting passed as input to convertShortMonthToInt");
    return 0;
}

std::string GameDataUtility::getDateStringFromTimeStampString(const char* stamp) {
    if (!stamp) {
        eng::log("ERROR: Invalid input argument passed to GameDataUtility::getDateStringFromTimeStampString");
        return "";
    }
    const std::string text(stamp);
    const size_t comma = text.find(", ");
    if (comma == std::string::npos) {
        eng::log("ERROR: GameDataUtility::getDateStringFromTimeStampString failed to parse the time stamp.");
        return "";
    }
    return text.substr(comma + 2, kDateWindow);
}

bool GameDataUtility::parseDateString(const char* date, unsigned* minute, unsigned* hour, unsigned* day,
                                      unsigned* month, unsigned* year) {
    if (!date || !minute || !hour || !day || !month || !year) {
        eng::log("ERROR: Invalid input argument(s) passed to GameDataUtility::parseDateString");
        return false;
    }
    const std::string text(date);
    const size_t dayEnd = text.find(' ');
    if (dayEnd == std::string::npos) {
        eng::log("ERROR: GameDataUtility::parseDateString failed to parse the date string for the day value");
        return false;
    }
    const size_t monthEnd = text.find(' ', dayEnd + 1);
    if (monthEnd == std::string::npos) {
        eng::log("ERROR: GameDataUtility::parseDateString failed to parse the date string for the month value");
        return false;
    }
    const std::string dayText = text.substr(0, dayEnd);
    const std::string monthText = text.substr(dayEnd + 1, monthEnd - dayEnd - 1);
    std::string yearText, hourText, minuteText;
    const size_t yearEnd = text.find(' ', monthEnd + 1);
    if (yearEnd != std::string::npos) {
        yearText = text.substr(monthEnd + 1, yearEnd - monthEnd - 1);
        const size_t hourEnd = text.find(':', yearEnd);
        if (hourEnd != std::string::npos) {
            hourText = text.substr(yearEnd, hourEnd - yearEnd);  // keeps the leading blank
            const size_t minuteEnd = text.find(':', hourEnd + 1);
            if (minuteEnd != std::string::npos) minuteText = text.substr(hourEnd + 1, minuteEnd - hourEnd - 1);
        }
    }
    if (dayText.empty() || monthText.empty() || yearText.empty() || hourText.empty() || minuteText.empty())
        return false;
    auto number = [](const std::string& part) {
        return static_cast<unsigned>(std::strtoul(part.c_str(), nullptr, 10));
    };
    *day = number(dayText);
    *year = number(yearText);
    *hour = number(hourText);
    *minute = number(minuteText);
    const int monthNumber = convertShortMonthToInt(monthText.c_str());
    *month = static_cast<unsigned>(monthNumber);
    return monthNumber >= 1 && monthNumber <= 12;
}

bool GameDataUtility::isServerDateMoreRecent(const char* serverDate, const char* localDate) {
    if (!serverDate || !localDate) {
        eng::log("ERROR: Invalid input argument(s) passed to GameDataUtility::isServerDateMoreRecent");
        return false;
    }
    unsigned server[5], local[5];  // year, month, day, hour, minute
    if (!parseDateString(serverDate, &server[4], &server[3], &server[2], &server[1], &server[0])) return false;
    if (!parseDateString(localDate, &local[4], &local[3], &local[2], &local[1], &local[0])) return false;
    for (int i = 0; i < 5; ++i)
        if (server[i] != local[i]) return server[i] > local[i];
    return false;
}

bool GameDataUtility::isLocalFileOutOfSync(const char* serverTimeStamp, const char* localTimeStamp) {
    if (!serverTimeStamp || !localTimeStamp) {
        eng::log("ERROR: Invalid input argument(s) passed to GameDataUtility::isLocalFileOutOfSync");
        return false;
    }
    const std::string server = getDateStringFromTimeStampString(serverTimeStamp);
    const std::string local = getDateStringFromTimeStampString(localTimeStamp);
    if (server.empty() || local.empty()) return false;
    return isServerDateMoreRecent(server.c_str(), local.c_str());
}

bool GameDataUtility::isUsableDate(const std::string& stamp, long now) {
    const std::string date = getDateStringFromTimeStampString(stamp.c_str());
    unsigned minute = 0, hour = 0, day = 0, month = 0, year = 0;
    if (date.empty() || !parseDateString(date.c_str(), &minute, &hour, &day, &month, &year)) return false;
    if (year < 1970 || year > 9999 || day < 1 || day > 31 || hour > 23 || minute > 59) return false;
    std::tm fields{};
    fields.tm_year = static_cast<int>(year) - 1900;
    fields.tm_mon = static_cast<int>(month) - 1;
    fields.tm_mday = static_cast<int>(day);
    fields.tm_hour = static_cast<int>(hour);
    fields.tm_min = static_cast<int>(minute);
    const time_t seconds = timegm(&fields);
    // A day that the month does not have ("31 Feb") comes back moved.
    if (fields.tm_mday != static_cast<int>(day)) return false;
    return static_cast<long>(seconds) <= now + kUsableDateLeadSeconds;
}

unsigned GameDataUtility::hoursSince(long now, long stamp) {
    // A stamp more than a day ahead is no clock set back but one that cannot
    // be right, and it would hold every update until the clock passed it: it
    // counts as long ago.
    if (now >= 0 && stamp > now && stamp - now > kUsableDateLeadSeconds) return std::numeric_limits<unsigned>::max();
    // Otherwise a stamp outside [0, now] is held at its end, so the difference
    // cannot overflow; one up to a day ahead gives no hours.
    if (stamp < 0) stamp = 0;
    if (stamp > now) stamp = now;
    return convertFromSecondsToHours(now - stamp);
}
