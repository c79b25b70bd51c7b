/*
 * Builds the list of help tips from a JSON array and keeps a second list of those the player may
 * see. The constructor parses the document and fills both lists; later calls move nothing and only
 * append tips to the visible list. Ask for the number of tips first, because that call refreshes
 * the list which the index lookup then reads.
 */
#include "Classes/HelpDataManager/HelpDataManager.h"

#include <memory>

#include "Classes/HelpDataManager/HelpData.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

HelpDataManager::HelpDataManager() {
    eng::Array* tips = parseHelpDataJSON("helpData.json");
    if (!tips) ENG_ASSERT(false, "FATAL ERROR: HelpDataManager failed to parse helpData.json.");
    // One element that gives no tip is enough to fail this check.
    if (!initializeHelpDataManager(tips)) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize HelpDataManager.");
}

HelpDataManager::~HelpDataManager() {
    eng::safeRelease(_allTips);
    eng::safeRelease(_tipsToShow);
}

eng::Array* HelpDataManager::parseHelpDataJSON(const char* fileName) {
    if (!fileName) {
        eng::log("ERROR: Invalid input argument passed to HelpDataManager::parseHelpDataJSON.\n");
        return nullptr;
    }
    // The cast is unchecked and relies on the reader being told to accept an array as root.
    return static_cast<eng::Array*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJson failed to read the file %s.\n"))
            .ifUnparsable(KX_DOCUMENT_LOG("ERROR: Json::Reader failed to parse the JSON object.\n%s\n"))
            .ifWrongRoot(
                KX_DOCUMENT_ASSERT("FATAL ERROR: HelpDataManager::parseHelpDataJSON failed to convert the document."))
            .readFile(fileName, fileName));
}

bool HelpDataManager::initializeHelpDataManager(eng::Array* tips) {
    if (!tips) {
        eng::log("ERROR: No data available to create an array. HelpDataManager::initializeHelpDataManager failed!\n");
        return false;
    }
    // Both lists are dropped first so that the method can run again with another document.
    eng::safeRelease(_allTips);
    eng::safeRelease(_tipsToShow);
    _allTips = eng::Array::create();
    _allTips->retain();
    _tipsToShow = eng::Array::create();
    _tipsToShow->retain();
    for (eng::Ref* element : *tips) {
        HelpData* tip = HelpData::create(dynamic_cast<eng::Dictionary*>(element));
        if (!tip) continue;
        _allTips->addObject(tip);
        if (tip->isPreReqFulfilled()) _tipsToShow->addObject(tip);
    }
    // Ten elements with one unreadable give nine tips and false; the nine remain in the list.
    return _allTips->count() == tips->count();
}

void HelpDataManager::updateValidHelpNodesArray() {
    // Tips enter the visible list once and are not removed, so equal counts mean that nothing is
    // hidden and the walk can be skipped.
    if (!_allTips || !_tipsToShow || _tipsToShow->count() == _allTips->count()) return;
    for (eng::Ref* object : *_allTips) {
        auto* tip = static_cast<HelpData*>(object);
        // The membership test comes first: it prevents duplicates and saves asking the player
        // model about tips already shown.
        if (!_tipsToShow->containsObject(tip) && tip->isPreReqFulfilled()) _tipsToShow->addObject(tip);
    }
}

unsigned HelpDataManager::getNumberOfHelpDataNodesToShow() {
    updateValidHelpNodesArray();
    return _tipsToShow ? static_cast<unsigned>(_tipsToShow->count()) : 0;
}

HelpData* HelpDataManager::getHelpDataNodeToShow(unsigned index) const {
    // Does not refresh the list. An index handed out earlier stays valid, because new tips go to
    // the end.
    if (!_tipsToShow || index >= _tipsToShow->count()) return nullptr;
    return static_cast<HelpData*>(_tipsToShow->getObjectAtIndex(index));
}
