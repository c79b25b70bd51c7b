// Teams: each team entry of a document (or the document as one team, as the
// saved user team is) made into a team and written back.
#include "Classes/TeamManager/CTeamData.h"
#include "FuzzSupport.h"
#include "KX-Common/Utilities/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    if (eng::Dictionary* document = convertJsonStringToDictionary(fuzz::text(data, size))) {
        eng::Array* teams = document->get<eng::Array>("team");
        if (!teams) {
            teams = eng::Array::create();
            teams->addObject(document);
        }
        for (eng::Ref* entry : *teams) {
            if (CTeamData* team = CTeamData::create(dynamic_cast<eng::Dictionary*>(entry))) {
                getStyledJsonStringForData(team->toDictionary());
                if (eng::Array* players = team->getAllPlayers()) players->release();
            }
        }
    }
    fuzz::endInput();
    return 0;
}
