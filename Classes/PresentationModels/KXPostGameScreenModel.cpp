#include "Classes/PresentationModels/KXPostGameScreenModel.h"

#include "KX-Common/DataModels/MatchEndData.h"

KXPostGameScreenModel::~KXPostGameScreenModel() { eng::safeRelease(_matchEndData); }

void KXPostGameScreenModel::setMatchEndData(MatchEndData* record) {
    if (record == _matchEndData) return;
    eng::safeRelease(_matchEndData);
    _matchEndData = record;
}
