/*
 * Turns the player's save and team files into one-line digests and logs them, beside figures taken
 * from the save model in memory. Once watchSaveFile has taken a baseline from disk, its file-write
 * observer compares each new digest with the last one for that file and queues a line when they
 * differ; printWrittenFiles empties the queue into the log. The same observer counts writes and
 * can end the process after a chosen one. The last digests and the queue are touched only under
 * s_mutex, the write counters without it.
 */
#include "host/SaveReport.h"

#include <json/json.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/internal/FileWriteObserver.h"

namespace host {

namespace {

constexpr const char* kSaveFileName = "userData.json";
constexpr const char* kTeamFileName = "userTeamData.json";

std::mutex s_mutex;
// Kept by the one thread that writes files.
unsigned long s_killAfterWrites = 0;
// Moves only while a kill count is set, and is not reset by a new count.
unsigned long s_writesSeen = 0;
std::string s_lastDigest;
std::string s_lastTeamDigest;
// What the writer thread has put on disk and the main thread has not printed yet.
std::vector<std::string> s_written;

// Text that parses but is not an object, such as a bare array, is refused too: the callers look
// members up by name, which JsonCpp does not allow on an array.
bool readJson(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors) && root.isObject();
}

// A missing or null member gives "", so an incomplete file still yields a digest with gaps in it.
std::string text(const Json::Value& value, const char* key) {
    const Json::Value& member = value[key];
    return member.isString() ? member.asString() : member.isNull() ? "" : member.toStyledString();
}

std::string fileText(const char* name) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->getStringFromFile(files->getWritablePath() + name);
}

// The featured batsmen's attributes of the team file: "Name timing/power/speed/style".
std::string attributesOf(const std::string& teamText) {
    Json::Value root;
    if (!readJson(teamText, root) || !root["players"].isArray()) return "no team file";
    std::string out;
    for (const Json::Value& player : root["players"]) {
        if (!player.isObject() || text(player, "flair") != "true") continue;
        out += (out.empty() ? "" : ", ") + text(player, "name") + " " + text(player, "timing") + "/" +
               text(player, "power") + "/" + text(player, "speed") + "/" + text(player, "style");
    }
    return out.empty() ? "no featured batsmen" : out;
}

// The endless partnership's standing of the team file: its high scores live
// there, not in the level record (which books no record for it).
std::string partnershipOf(const std::string& teamText) {
    Json::Value root;
    if (!readJson(teamText, root) || !root["team_stats"].isObject()) return "no team stats";
    const Json::Value& stats = root["team_stats"];
    return "high score " + text(stats, "infinite_high_score_all_time") + " (this week " +
           text(stats, "infinite_high_score_weekly") + "), latest " + text(stats, "latest_score") + ", longest run " +
           text(stats, "longest_run") + " balls";
}

}  // namespace

// A level with id 3, stars 2, playedCount 4 and best 57, all held as strings, reads "3 2* x4 best
// 57"; levels are joined by commas, and a missing or empty list reads "none".
std::string saveFileDigest(const std::string& saveText) {
    Json::Value root;
    if (!readJson(saveText, root)) return "";
    std::string booked;
    if (root["levels"].isArray()) {
        for (const Json::Value& level : root["levels"]) {
            if (!level.isObject()) continue;
            booked += (booked.empty() ? "" : ", ") + text(level, "id") + " " + text(level, "stars") + "* x" +
                      text(level, "playedCount") + " best " + text(level, "best");
        }
    }
    // The three parts are summed, and one that is absent counts as 0 because strtoull reads "" as
    // 0. Parts of 100, 50 and 25 add "; owes 175 dollars"; a total of 0 adds nothing.
    std::string owed;
    if (root["owedRewards"].isObject()) {
        unsigned long long total = 0;
        for (const char* reward : {"firstTime", "performance", "base"})
            total += std::strtoull(text(root["owedRewards"], reward).c_str(), nullptr, 10);
        if (total > 0) owed = "; owes " + std::to_string(total) + " dollars";
    }
    return "balance " + text(root, "playerCurrencyAmount") + " dollars" + owed + "; " +
           text(root, "unlockedChallenges") + " unlocked; booked " + (booked.empty() ? "none" : booked);
}

std::string teamFileDigest(const std::string& teamText) {
    Json::Value root;
    if (!readJson(teamText, root)) return "";
    return "attributes " + attributesOf(teamText) + "; partnership " + partnershipOf(teamText);
}

void watchSaveFile() {
    {
        // The files already on disk set the baseline before the observer is installed, so a first
        // write that leaves a digest as it was queues no line.
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lastDigest = saveFileDigest(fileText(kSaveFileName));
        s_lastTeamDigest = teamFileDigest(fileText(kTeamFileName));
    }
    eng::setFileWriteObserver([](const std::string&, const std::string& name, const char* bytes, size_t length) {
        const bool save = name == kSaveFileName;
        // Whatever else happens here, the kill comes once this write is reported.
        struct KillAfterThisWrite {
            // The object is declared first and so destroyed last: the destructor runs on every
            // return below, for files of any name, and after the lock is released and the line
            // queued. With a count of 3, two writes pass and the third raises the signal. Lines
            // still in the queue then are lost with the process.
            ~KillAfterThisWrite() {
                if (s_killAfterWrites > 0 && ++s_writesSeen == s_killAfterWrites) std::raise(SIGKILL);
            }
        } killAfterThisWrite;
        if (!save && name != kTeamFileName) return;
        const std::string text(bytes, length);
        // Parsed before the lock is taken, so the thread that prints does not wait for it.
        const std::string digest = save ? saveFileDigest(text) : teamFileDigest(text);
        std::lock_guard<std::mutex> lock(s_mutex);
        std::string& last = save ? s_lastDigest : s_lastTeamDigest;
        // Only the latest digest is remembered: going from A to B and back to A queues two lines,
        // while a rewrite with the same figures queues none.
        if (digest == last) return;
        last = digest;
        // Printed by the main thread, so at the same place of the printout in every run.
        s_written.push_back(std::string("host: ") + (save ? "save" : "team") + " file: " + digest);
    });
}

void printWrittenFiles() {
    std::vector<std::string> lines;
    {
        // The queue is swapped out under the lock and logged after it is released, so a file write
        // is not held up by the logging.
        std::lock_guard<std::mutex> lock(s_mutex);
        lines.swap(s_written);
    }
    for (const std::string& line : lines) eng::logText(line);
}

// A count of 0 switches off both the kill and the counting.
void killAfterWrites(unsigned long count) { s_killAfterWrites = count; }

void reportWritesBeforeTheKill() {
    eng::log("host: the run ended after %lu file writes, before its kill", s_writesSeen);
}

void printFilesAtTheStart() {
    const std::string save = saveFileDigest(fileText(kSaveFileName));
    const std::string team = teamFileDigest(fileText(kTeamFileName));
    eng::log("host: save file at the start: %s", save.empty() ? "none" : save.c_str());
    eng::log("host: team file at the start: %s", team.empty() ? "none" : team.c_str());
}

// Lines queued earlier stay in s_written and can still be printed afterwards.
void stopWatchingSaveFile() { eng::setFileWriteObserver(nullptr); }

// These figures come from the model in memory and the settings, not from the save file, so they
// can differ from the last digest printed.
void printChapter(const std::string& name) {
    CUserDataManager* manager = KXShellController::getInstance()->getUserDataControllerObject();
    CUserData* save = manager ? manager->getUserData() : nullptr;
    if (!save) {
        eng::log("host: chapter %s: no save model", name.c_str());
        return;
    }
    eng::log("host: chapter %s: balance %u dollars, %u stars, %u challenges unlocked", name.c_str(),
             save->getUserDollarAmount(), manager->getTotalStarsEarned(), save->getUnlockedChallengesCount());
    const std::string collected = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kLastBonusCollected);
    eng::log("host: chapter %s: %u dollars owed, the daily bonus last collected at %s", name.c_str(),
             manager->getOwedRewards().total(), collected.empty() ? "never" : collected.c_str());
}

// The first two lines come from the model, the last three from the files on disk, read afresh.
// Without a model the function returns early and the file lines are left out as well.
void printSummary() {
    CUserDataManager* manager = KXShellController::getInstance()->getUserDataControllerObject();
    CUserData* save = manager ? manager->getUserData() : nullptr;
    if (!save) {
        eng::log("host: summary: no save model");
        return;
    }
    eng::log("host: summary: balance %u dollars, %u stars, %u challenges unlocked", save->getUserDollarAmount(),
             manager->getTotalStarsEarned(), save->getUnlockedChallengesCount());
    eng::log("host: summary: %u levels booked, %u partnerships played, user %u", save->getNumberOfLevelsPlayed(),
             save->getPartnershipsPlayed(), save->getUserId());
    const std::string digest = saveFileDigest(fileText(kSaveFileName));
    eng::log("host: summary: save file: %s", digest.empty() ? "none" : digest.c_str());
    eng::log("host: summary: endless partnership: %s", partnershipOf(fileText(kTeamFileName)).c_str());
    eng::log("host: summary: attributes (timing/power/speed/style): %s", attributesOf(fileText(kTeamFileName)).c_str());
}

}  // namespace host
