#include "Classes/PresentationModels/KXPostGameScreenModel.h"

#include "KX-Common/DataModels/MatchEndData.h"

KXPostGameScreenModel::~KXPostGameScreenModel() {
    if (_matchEndData) _matchEndData->release();
}

void KXPostGameScreenModel::setMatchEndData(MatchEndData* data) {
    if (data == _matchEndData) return;
    if (_matchEndData) _matchEndData->release();
    _matchEndData = data;
}
