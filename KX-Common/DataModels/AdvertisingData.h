#pragma once
// The advertising rules: where interstitials may appear and how often. The
// model keeps the whole document and reads each value when it is asked, so a
// placement's rule is always what the document says now.
#include "engine/DataTree.h"

class AdvertisingData : public eng::Ref {
public:
    // Autoreleased, or null when the document does not have the expected shape.
    static AdvertisingData* create(eng::Dictionary* document);
    ~AdvertisingData() override;

    // Retains the document; true when its four placements have the expected
    // number of entries (the names inside are not checked).
    bool initialize(eng::Dictionary* document);

    bool isEntryAdEnabled() const;
    bool isEndlessPostGameAdEnabled() const;
    bool isChallengePostGameAdEnabled() const;
    bool isEndlessPartnershipAdEnabled() const;

    float getEntryAdDelayInterval() const;
    float getEndlessPostGameAdInterval() const;
    float getChallengePostGameAdInterval() const;

    unsigned getEndlessPartnershipAdFirstTrigger() const;
    unsigned getEndlessPartnershipAdLoopInterval() const;

private:
    friend struct eng::Construction;
    AdvertisingData() = default;
    // The placement's value as engine text; null when the placement or the key is missing.
    eng::String* valueOf(const char* placement, const char* key) const;
    bool flagOf(const char* placement) const;
    float intervalOf(const char* placement) const;

    eng::Dictionary* document = nullptr;
};
