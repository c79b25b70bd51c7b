#include "Classes/PresentationModels/KXLeaderboardCellDataModel.h"

#include <cmath>
#include <cstdlib>

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// A score as the whole number of runs it names, held to [0, kMostRunsShown]:
// a JSON real comes as "%f" text, and 1e30 would show 31 digits and six
// zeros. A text that names no number shows nothing.
std::string runsShown(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return "";
    char* end = nullptr;
    const double runs = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || std::isnan(runs)) return "";
    if (runs <= 0) return "0";
    if (runs >= static_cast<double>(KXLeaderboardCellDataModel::kMostRunsShown))
        return std::to_string(KXLeaderboardCellDataModel::kMostRunsShown);
    return std::to_string(static_cast<unsigned long long>(runs));
}

}  // namespace

KXLeaderboardCellDataModel* KXLeaderboardCellDataModel::create(eng::Dictionary* row) {
    return eng::create<KXLeaderboardCellDataModel>(&KXLeaderboardCellDataModel::initWithData, row);
}

bool KXLeaderboardCellDataModel::initWithData(eng::Dictionary* row) {
    if (!row || !eng::Layer::init()) {
        eng::log("leader board cell data model initialized failed");
        return false;
    }
    _playerName = row->textForKey("name");
    _runsScored = runsShown(row->textForKey("runs_scored"));
    _rank = row->textForKey("rank");
    eng::String* isUser = row->get<eng::String>("is_user");
    _isUser = isUser && isUser->boolValue();
    return true;
}
