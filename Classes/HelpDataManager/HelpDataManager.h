#pragma once
// The help catalogue of "helpData.json": every tip in document order, and the
// tips the player may see, in the order in which their prerequisites came to
// hold. A tip once visible stays visible.
#include "engine/DataTree.h"

class HelpData;

class HelpDataManager {
public:
    // Reads "helpData.json" (writable copy first) and builds the catalogue.
    HelpDataManager();
    ~HelpDataManager();
    HelpDataManager(const HelpDataManager&) = delete;
    HelpDataManager& operator=(const HelpDataManager&) = delete;

    // The document's autoreleased array, or null.
    eng::Array* parseHelpDataJSON(const char* fileName);
    // True when every element became a tip.
    bool initializeHelpDataManager(eng::Array* tips);
    // Appends, in document order, the hidden tips whose prerequisite now holds.
    void updateValidHelpNodesArray();
    unsigned getNumberOfHelpDataNodesToShow();
    // Null when the index is not below the number of visible tips.
    HelpData* getHelpDataNodeToShow(unsigned index) const;

private:
    eng::Array* _allTips = nullptr;
    eng::Array* _tipsToShow = nullptr;
};
