#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

KXLeaderboardCellDataModel* KXLeaderboardCellDataModel::create(eng::Dictionary* row) {
    return eng::create<KXLeaderboardCellDataModel>(&KXLeaderboardCellDataModel::initWithData, row);
}

bool KXLeaderboardCellDataModel::initWithData(eng::Dictionary* row) {
    if (!row || !eng::Layer::init()) {
        eng::log("leader board cell data model initialized failed");
        return false;
    }
    _playerName = row->textForKey("name");
    _runsScored = row->textForKey("runs_scored");
    _rank = row->textForKey("rank");
    eng::String* isUser = row->get<eng::String>("is_user");
    _isUser = isUser && isUser->boolValue();
    return true;
}
