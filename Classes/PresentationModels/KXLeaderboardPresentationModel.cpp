/*
 * Sorts incoming leaderboard data into one of four arrays and reports whether the chosen board now
 * has rows to show. The arrays are made once in init and live as long as the model; an update or a
 * clear changes their contents, not the arrays themselves.
 */
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"

#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

KXLeaderboardPresentationModel::~KXLeaderboardPresentationModel() {
    // A board is still null when the layer's own init failed before the arrays were made.
    for (eng::Array* board : {_daily, _weekly, _allTime, _social}) {
        if (board) board->release();
    }
}

bool KXLeaderboardPresentationModel::init() {
    if (!eng::Layer::init()) return false;
    // Goes through the members' addresses so that the new arrays land in the members; the retain
    // is matched by the release in the destructor.
    for (eng::Array** board : {&_daily, &_weekly, &_allTime, &_social}) {
        *board = eng::Array::create();
        (*board)->retain();
    }
    return true;
}

bool KXLeaderboardPresentationModel::updatePresentationModel(eng::Dictionary* data) {
    bool bad = false;
    eng::Array* board = nullptr;
    eng::String* type = data ? data->get<eng::String>("type") : nullptr;
    if (!type) {
        bad = true;
    } else {
        const std::string name = type->getCString();
        if (name == "daily")
            board = _daily;
        else if (name == "weekly")
            board = _weekly;
        else if (name == "alltime")
            board = _allTime;
        else if (name == "social")
            board = _social;
        else {
            bad = true;
            eng::log("ERROR: Invalid type sent in leaderboards data.");
        }
    }
    if (board) {
        // Emptied before "ranks" is looked up, so data that names a board but lacks its rows
        // leaves that board empty. An unknown type touches none of the four.
        board->removeAllObjects();
        eng::Array* ranks = data->get<eng::Array>("ranks");
        if (!ranks) {
            bad = true;
        } else {
            for (eng::Ref* item : *ranks) {
                KXLeaderboardCellDataModel* row =
                    KXLeaderboardCellDataModel::create(dynamic_cast<eng::Dictionary*>(item));
                // A row that is no object gives null and is left out; it does not make the update
                // fail as long as another row was added.
                if (row)
                    board->addObject(row);
                else
                    ENG_ASSERT(false, "FATAL ERROR: Failed to create leaderboard entry data!");
            }
        }
    }
    if (bad) eng::log("ERROR: Failed to parse given leaderboard data :\n%s", getStyledJsonStringForData(data).c_str());
    // An empty "ranks" array is not logged as bad, yet the answer is false because there is
    // nothing to show.
    return !bad && board && board->count() > 0;
}

void KXLeaderboardPresentationModel::clearLeaderboardsData() {
    // Has no null test, so init must have succeeded first.
    for (eng::Array* board : {_daily, _weekly, _allTime, _social}) board->removeAllObjects();
}
