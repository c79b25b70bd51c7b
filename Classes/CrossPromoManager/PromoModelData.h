#pragma once
// One promotion of another of the maker's products: its picture, the link it
// leads to and the days of its campaign. Current only strictly between its
// first and last day.
#include <string>

#include "engine/DataTree.h"

class PromoModelData : public eng::Ref {
public:
    // Autoreleased promotion, or null when one of its four texts is missing.
    static PromoModelData* create(eng::Dictionary* promo);
    ~PromoModelData() override = default;
    bool initializePromoModelDataObject(eng::Dictionary* promo);

    // Today ("%Y-%m-%d") compared as text: after the start day and before the end day.
    static bool isCurrentOn(const std::string& today, const std::string& start, const std::string& end);

    bool isPromoValid() const { return _valid; }
    void togglePromoValidity() { _valid = !_valid; }
    std::string getCrossPromoUrl() const { return m_strCrossPromoUrl; }
    std::string getDefaultImageUrl() const { return m_strDefaultImageUrl; }
    std::string getPromoStartDate() const { return m_strPromoStartDate; }
    std::string getPromoEndDate() const { return m_strPromoEndDate; }

private:
    friend struct eng::Construction;
    PromoModelData() = default;

    bool _valid = false;
    std::string m_strDefaultImageUrl;
    std::string m_strCrossPromoUrl;
    std::string m_strPromoStartDate;
    std::string m_strPromoEndDate;
};
