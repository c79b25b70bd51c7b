#pragma once
// One help tip: title, icon, body text and the prerequisite that makes it
// visible (a level type played, or a popup or attribute already seen).
#include <string>

#include "engine/DataTree.h"

enum HelpPreReq {
    HELP_PREREQ_NONE = 0,
    HELP_PREREQ_PLAYED_BOUNDARIES = 1,
    HELP_PREREQ_PLAYED_BOWLER_RATING = 2,
    HELP_PREREQ_PLAYED_CHASE = 3,
    HELP_PREREQ_PLAYED_CONFIDENCE = 4,
    HELP_PREREQ_PLAYED_CONSECUTIVE_BOUNDARIES = 5,
    HELP_PREREQ_PLAYED_CONSECUTIVE_SIXES = 6,
    HELP_PREREQ_PLAYED_FLAIR = 7,
    HELP_PREREQ_PLAYED_NO_DOTS = 8,
    HELP_PREREQ_PLAYED_SLOG = 9,
    HELP_PREREQ_PLAYED_SIXES = 10,
    HELP_PREREQ_PLAYED_SIX_DERBY = 11,
    HELP_PREREQ_PLAYED_SURVIVE = 12,
    HELP_PREREQ_PLAYED_TIME_ATTACK = 13,
    HELP_PREREQ_PLAYED_LAST_MAN_STANDING = 14,
    HELP_PREREQ_PLAYED_POWER = 15,
    HELP_PREREQ_PLAYED_SPEED = 16,
    HELP_PREREQ_PLAYED_TIMING = 17,
};

// Exact texts of the "prereq" key; any other text logs and gives 0.
HelpPreReq stringToHelpPreReq(const std::string& text);

class HelpData : public eng::Ref {
public:
    // Autoreleased tip, or null when the dictionary cannot be read.
    static HelpData* create(eng::Dictionary* tip);
    bool initializeHelpData(eng::Dictionary* tip);

    // Tested against the save model that the shell's save-data manager holds.
    bool isPreReqFulfilled() const;

    std::string getHelpNodeTitle() const { return _title; }
    std::string getHelpNodeIconFile() const { return _icon; }
    std::string getHelpNodeDescription() const { return _copy; }
    HelpPreReq getHelpPreReq() const { return _preReq; }

private:
    friend struct eng::Construction;
    HelpData() = default;

    std::string _title;
    std::string _icon;
    std::string _copy;
    HelpPreReq _preReq = HELP_PREREQ_NONE;
};
