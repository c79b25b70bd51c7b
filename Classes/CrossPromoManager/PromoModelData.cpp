/*
 * Copies the four texts of one promotion out of its nested objects and works out whether its
 * campaign is running today. The stored flag is a snapshot from creation; CrossPromoManager
 * compares the dates again later and toggles it.
 */
#include "Classes/CrossPromoManager/PromoModelData.h"

#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

// A member of one of the promotion's objects; "" when either is missing.
std::string memberOf(eng::Dictionary* promo, const char* object, const char* member) {
    auto* holder = promo->get<eng::Dictionary>(object);
    return holder ? holder->textForKey(member) : std::string();
}

}  // namespace

PromoModelData* PromoModelData::create(eng::Dictionary* promo) {
    auto* data = eng::create<PromoModelData>(&PromoModelData::initializePromoModelDataObject, promo);
    if (!data) eng::log("ERROR: PromoModelData::create failed to create and initialize a PromoModelData object");
    return data;
}

// Text order equals date order only when year, month and day have fixed widths: a month written
// "3" would sort after "12". Both ends are excluded, so a campaign from the 1st to the 10th runs
// from the 2nd to the 9th.
bool PromoModelData::isCurrentOn(const std::string& today, const std::string& start, const std::string& end) {
    return today > start && today < end;
}

bool PromoModelData::initializePromoModelDataObject(eng::Dictionary* promo) {
    if (!promo) {
        eng::log("ERROR: Invalid input argument passed to PromoModelData::initializePromoModelDataObject");
        return false;
    }
    m_strDefaultImageUrl = memberOf(promo, "image", "default");
    m_strCrossPromoUrl = memberOf(promo, "link", "url");
    m_strPromoStartDate = memberOf(promo, "dates", "start");
    m_strPromoEndDate = memberOf(promo, "dates", "end");
    eng::log("m_strDefaultImageUrl: %s", m_strDefaultImageUrl.c_str());
    eng::log("m_strCrossPromoUrl: %s", m_strCrossPromoUrl.c_str());
    eng::log("m_strPromoStartDate: %s", m_strPromoStartDate.c_str());
    eng::log("m_strPromoEndDate: %s", m_strPromoEndDate.c_str());
    if (m_strDefaultImageUrl.empty() || m_strCrossPromoUrl.empty() || m_strPromoStartDate.empty() ||
        m_strPromoEndDate.empty())
        return false;
    // Being out of date is no failure: the object is still created and can become current at a
    // later refresh.
    _valid = isCurrentOn(today_ymd(), m_strPromoStartDate, m_strPromoEndDate);
    return true;
}
