// Dollars in and out of the save, the daily bonus with its collection, what
// an interrupted payout left owed, the paid attribute upgrade and the
// catalogue of dollar bundles that the store and the upsell offer.
#include <cstdlib>

#include "Classes/KXShellController.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Classes/UserDataManager/KXDailyBonusDataController.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

// Keeps the dollar balance, the daily bonus times and the paid attribute upgrades consistent with
// each other, and turns the packaged catalogue into purchase models. Balance changes go through
// the user data manager, and a refused spend opens the not-enough-currency popup. The bonus times
// are held in the user defaults and handed to the user data manager with the credit, so that
// either side can be put right from the other after a failure. Catalogue data flows in steps: a
// raw bundle array is loaded, converted to models, and those models are searched for an upsell
// offer.
constexpr const char* kCurrencyDocument = "CurrencyData.json";
// The highest attribute level, and the sum of a batsman's four highest levels.
constexpr unsigned kMaxAttributeLevel = CPlayerData::kMaxAttributeValue / 4;
constexpr int32_t kMaxOverallAttributePoints = 4 * kMaxAttributeLevel;

// Gives null when the document, its "glent_dollars" section or the requested array is absent, so
// callers must test the result before walking it.
eng::Array* catalogueArray(const char* key) {
    // Packaged only: the writable path never overrides the catalogue.
    eng::Dictionary* document = parseJSONFileAsDict(kCurrencyDocument, "");
    eng::Dictionary* dollars = document ? document->get<eng::Dictionary>("glent_dollars") : nullptr;
    return dollars ? dollars->get<eng::Array>(key) : nullptr;
}

// An attribute outside the four named here yields null, which the purchase code takes as "log no
// event".
const char* attributeBuyEvent(AttributeType attribute) {
    switch (attribute) {
        case ATTRIBUTE_TYPE_TIMING:
            return "Attributes_Buy_Timing";
        case ATTRIBUTE_TYPE_POWER:
            return "Attributes_Buy_Power";
        case ATTRIBUTE_TYPE_SPEED:
            return "Attributes_Buy_Speed";
        case ATTRIBUTE_TYPE_STYLE:
            return "Attributes_Buy_Style";
        default:
            return nullptr;
    }
}

}  // namespace

void KXShellController::addDollarAmount(unsigned amount) {
    if (_userDataManager) _userDataManager->addCurrency(amount);
}

// The bonus rules write the new times straight into the settings, so the old pair has to be read
// before that call and the new pair read back after it. Both pairs then travel with the credit:
// the new one to be recorded, the old one for undoing the collection.
void KXShellController::collectDailyBonus(unsigned amount) {
    if (!_userDataManager || !_dailyBonusRules) return;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Remembers whether the key existed at all, because an undo must remove a key that was absent
    // rather than leave an empty text behind.
    const bool hadCollection = settings->hasKey(SettingsKeys::kLastBonusCollected);
    const CUserDataManager::BonusCollection previous{settings->getStringForKey(SettingsKeys::kLastBonusCollected, ""),
                                                     settings->getStringForKey(SettingsKeys::kNextBonusTimestamp, "")};
    _dailyBonusRules->saveBonusCollectedTimeStampToUserDefault();
    const CUserDataManager::BonusCollection collection{
        settings->getStringForKey(SettingsKeys::kLastBonusCollected, ""),
        settings->getStringForKey(SettingsKeys::kNextBonusTimestamp, "")};
    // The callback holds copies and not the shell, so it does not depend on this call's locals. It
    // undoes only its own collection: if the settings went from 100 to 200 here and the credit
    // fails, 200 goes back to 100, but if they have meanwhile moved on to 300 they are left alone.
    _userDataManager->creditDailyBonus(amount, collection, [hadCollection, previous, collection](bool stands) {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        // Not credited, so not collected either: the bonus is offered again.
        if (stands || settings->getStringForKey(SettingsKeys::kLastBonusCollected, "") != collection.lastCollected)
            return;
        if (hadCollection) {
            settings->setStringForKey(SettingsKeys::kLastBonusCollected, previous.lastCollected);
            settings->setStringForKey(SettingsKeys::kNextBonusTimestamp, previous.nextBonus);
        } else {
            settings->removeKey(SettingsKeys::kLastBonusCollected);
            settings->removeKey(SettingsKeys::kNextBonusTimestamp);
        }
    });
}

// Needs the user data manager installed, and does nothing without it. Left-over rewards are paid
// first; then the collection time known to the manager is compared with the one in the settings,
// and the later one wins.
void KXShellController::settleInterruptedPayouts() {
    if (!_userDataManager) return;
    _userDataManager->payLeftOverRewards();
    const CUserDataManager::BonusCollection& saved = _userDataManager->getBonusCollection();
    if (saved.lastCollected.empty()) return;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string stored = settings->getStringForKey(SettingsKeys::kLastBonusCollected, "");
    // The times are decimal texts and are compared as numbers, since a text comparison would put
    // "1000" before "900". With 500 stored and 900 saved, the settings are overwritten; with 900
    // or more stored, they stay as they are.
    if (!stored.empty() &&
        std::strtoll(stored.c_str(), nullptr, 10) >= std::strtoll(saved.lastCollected.c_str(), nullptr, 10))
        return;
    settings->setStringForKey(SettingsKeys::kLastBonusCollected, saved.lastCollected);
    settings->setStringForKey(SettingsKeys::kNextBonusTimestamp, saved.nextBonus);
    eng::log("KXShellController: the daily bonus collected at %s is stored in the settings again.",
             saved.lastCollected.c_str());
}

// Returns true only when the amount has been taken. Without a user data manager the result is the
// same as for a refused deduction: the popup opens and the caller gets false.
bool KXShellController::deductDollarAmount(unsigned amount) {
    if (_userDataManager && _userDataManager->deductCurrency(amount)) return true;
    showNotEnoughCurrencyPopup(amount);
    return false;
}

// Returns true once the step has been applied to the batsman. The checks run before anything
// changes, so an invalid argument, a full attribute or a short balance leaves both the batsman and
// the save untouched. The screen named by source decides only what is refreshed and logged
// afterwards.
bool KXShellController::buyAndUpgradeAttribute(AttributeType attribute, CPlayerData* batsman, ScreenName source) {
    bool paid = false;
    unsigned newValue = 0;
    AttributesCostsData* costs = _attributesController ? _attributesController->getAttributesCostsData() : nullptr;
    if (!batsman || !costs) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::buyAndUpgradeAttribute.");
    } else {
        // Attribute values rise in steps of four, and costs are looked up by level. A value of 12
        // is level 3: the price is the one for level 3, and the new value becomes (3 + 1) * 4 =
        // 16.
        const unsigned level = static_cast<unsigned>(batsman->getPlayerAttributeValue(attribute)) / 4;
        // Refused before any dollar moves: the player model would not take
        // the new value, and a paid step must never be lost.
        if (level >= kMaxAttributeLevel || batsman->getOverallAttributePoints() >= kMaxOverallAttributePoints) {
            eng::log("KXShellController::buyAndUpgradeAttribute: the attribute is already at its highest level.");
        } else {
            const unsigned price = costs->getSkillUpgradeCost(level, attribute);
            CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
            // Only compares here; the dollars are taken further down, once the team is saved. A
            // balance equal to the price is enough.
            paid = save && save->getUserDollarAmount() >= price;
            if (!paid) {
                showNotEnoughCurrencyPopup(price);
            } else {
                newValue = (level + 1) * 4;
                batsman->setPlayerAttributeValue(attribute, newValue);
                // Asked after the new value is set, so that the raised attribute counts towards
                // the shot. An empty text means that no shot became available. Unlocking comes
                // before the team is saved, so the batsman already has the shot at that point.
                const std::string shot = _attributesController->unlockStylishShotIfAvailable(batsman);
                if (!shot.empty()) {
                    batsman->unlockStylishShot(shot);
                    fireAttributeUnlockedAchievement(batsman);
                }
                // The upgrade reaches its file before the charge reaches the
                // save: a kill between the two may give a step for nothing but
                // never takes the dollars for a step that is lost.
                if (_teamDataManager) _teamDataManager->saveUserTeam();
                if (!_userDataManager->deductCurrency(price))
                    eng::log("ERROR: KXShellController::buyAndUpgradeAttribute could not save the charge of %u.",
                             price);
            }
        }
    }
    if (paid && source == SCREEN_ATTRIBUTE_UPSELL && _overlaysManager) {
        eng::Array* stack = _overlaysManager->getOverLayArray();
        // The upsell is expected to be the last entry of the overlay array. The count is tested
        // first because an empty array has no last index.
        auto* upsell = stack && stack->count() > 0 ? stack->at<KXAttributeUpsellLayer>(stack->count() - 1) : nullptr;
        if (upsell)
            upsell->updateAttributeBar(newValue);
        else
            eng::log("KXShellController::buyAndUpgradeAttribute: the top overlay is not the attribute upsell.");
    }
    if (paid && source == SCREEN_ATTRIBUTES_PAGE) {
        if (const char* name = attributeBuyEvent(attribute))
            logFlurryEvent(name, getParamsDictForFlurryEvents(), false);
    }
    // Counts the tap itself, so it is logged whether or not the upgrade was paid for.
    if (source == SCREEN_ATTRIBUTE_UPSELL)
        KXCommonController::getInstance()->logChallengeStartEvent("Tap_Upgrade", 0, "0.0");
    return paid;
}

eng::Array* KXShellController::loadIAPBundleData() { return catalogueArray("bundles"); }

eng::Array* KXShellController::loadIAPDiscountBundleData() {
    eng::Array* bundles = catalogueArray("discounted_bundles_android");
    // The caller still receives null after this line; loadCurrencyData accepts that and answers
    // with an empty list.
    if (!bundles) eng::log("FATAL ERROR: failed to parse json file - KXShellController::loadIAPDiscountBundleData");
    return bundles;
}

// Never returns null: a missing bundle array gives an empty list. Models keep the order of the
// catalogue, which matters because the upsell search takes the first match and falls back to the
// last regular entry.
eng::Array* KXShellController::loadCurrencyData(eng::Array* bundles) {
    eng::Array* models = eng::Array::create();
    if (!bundles) {
        eng::log("FATAL ERROR: loadCurrencyData returned null - KXShellController");
        return models;
    }
    for (eng::Ref* entry : *bundles) {
        auto* bundle = dynamic_cast<eng::Dictionary*>(entry);
        // An entry that is not a dictionary is skipped, while a bundle without a quantity still
        // gets a model, worth 0 dollars.
        if (!bundle) continue;
        eng::String* quantity = bundle->get<eng::String>("quantity");
        KXDollarPurchaseCellViewModel* model =
            KXDollarPurchaseCellViewModel::create(bundle->textForKey("asset"), quantity ? quantity->uintValue() : 0);
        if (model) models->addObject(model);
    }
    return models;
}

// Looks through the discounted models before the regular ones and returns the first that lifts the
// balance above the cost. With a balance of 300 and a cost of 500, a bundle of 200 reaches exactly
// 500 and is passed over, while one of 250 is chosen. Either list may be null.
KXDollarPurchaseCellViewModel* KXShellController::getBundleModelForUpsell(eng::Array* discounted, eng::Array* regular,
                                                                          unsigned cost) {
    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    // Held in a wider type so that adding a large bundle to a large balance does not wrap round
    // and look too small.
    const unsigned long long balance = save ? save->getUserDollarAmount() : 0;
    for (eng::Array* list : {discounted, regular}) {
        if (!list) continue;
        for (eng::Ref* entry : *list) {
            auto* model = dynamic_cast<KXDollarPurchaseCellViewModel*>(entry);
            if (model && balance + model->getSoftCurrencyValue() > cost) return model;
        }
    }
    // No single bundle covers the cost, so the last regular one is offered whatever its size. Null
    // is left for a regular list that is missing or empty.
    if (regular && regular->count() > 0) return regular->at<KXDollarPurchaseCellViewModel>(regular->count() - 1);
    return nullptr;
}
