// Whether a downloaded body may replace a game-data document: strict JSON that
// the document's own model accepts, so a download never replaces a readable
// copy with one the game would throw away.
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "KX-Common/DataModels/AdvertisingData.h"
#include "KX-Common/Json/KXJson.h"

namespace {

// The copy texts: a list of {"id", "text"} entries. An empty list would leave
// every text of the game empty.
bool isUsableCopyList(eng::Array* entries) {
    if (!entries || entries->empty()) return false;
    for (eng::Ref* entry : *entries)
        if (!dynamic_cast<eng::Dictionary*>(entry)) return false;
    return true;
}

// The dollar bundles: both lists the store reads, each entry a bundle with
// its quantity and picture.
bool isUsableCurrencyDocument(eng::Dictionary* document) {
    eng::Dictionary* dollars = document->get<eng::Dictionary>("glent_dollars");
    if (!dollars) return false;
    for (const char* key : {"bundles", "discounted_bundles_android"}) {
        eng::Array* bundles = dollars->get<eng::Array>(key);
        if (!bundles) return false;
        for (eng::Ref* entry : *bundles) {
            auto* bundle = dynamic_cast<eng::Dictionary*>(entry);
            if (!bundle || !bundle->get<eng::String>("quantity") || !bundle->get<eng::String>("asset")) return false;
        }
    }
    return true;
}

}  // namespace

bool GameDataUtility::isUsableDocument(game_data value, const std::vector<char>& body) {
    Json::Value root;
    std::string errors;
    if (!KX::KXJson::ParseStrictText(std::string(body.begin(), body.end()), root, errors)) return false;
    eng::Ref* tree = KX::KXJson::ParseJsonObject(root);
    if (value == COPY_DATA) return isUsableCopyList(dynamic_cast<eng::Array*>(tree));
    auto* document = dynamic_cast<eng::Dictionary*>(tree);
    if (!document) return false;
    switch (value) {
        case LEVELS_DATA:
            return document->get<eng::Array>("levels") && document->get<eng::Array>("looping_levels");
        case REWARD_DATA:
            return CRewardsData::create(document) != nullptr;
        case TEAM_DATA_MALE:
            return document->get<eng::Array>("team") != nullptr;
        case ATTRIBUTES_DATA:
            return AttributesCostsData::create(document) != nullptr;
        case ADVERTISING_DATA:
            return AdvertisingData::create(document) != nullptr;
        case ENDLESS_RUNNER_DATA:
            return EndlessPartnershipData::create(document) != nullptr;
        case CURRENCY_DATA:
            return isUsableCurrencyDocument(document);
        case ENDLESS_RUNNER_LEVEL_DATA:
            // The endless level is one level entry; its bowling order is read at every over.
            return !document->textForKey("bowling_index").empty() && CLevelData::create(document) != nullptr;
        default:
            return true;
    }
}
