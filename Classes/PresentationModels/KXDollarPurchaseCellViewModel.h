#pragma once
// One bundle of dollars as the currency store and the attribute upsell show it.
#include <functional>
#include <string>

#include "engine/Ref.h"

class KXDollarPurchaseCellViewModel : public eng::Ref {
public:
    using SelectorCallback = std::function<void(eng::Ref* sender)>;

    static KXDollarPurchaseCellViewModel* create(const std::string& assetName, unsigned dollars);

    // Comes from the downloadable bundle catalogue: show it through
    // KXResourceNames::createSprite, which refuses names outside the resources.
    virtual std::string getSoftCurrencyAssetName() const { return _softCurrencyAssetName; }
    virtual unsigned getSoftCurrencyValue() const { return _softCurrencyValue; }
    virtual SelectorCallback getSelectorCallback() const { return _selectorCallback; }
    virtual void setSelectorCallback(const SelectorCallback& callback) { _selectorCallback = callback; }
    virtual unsigned getDiscountPercentage() const { return _discountPercentage; }
    virtual void setDiscountPercentage(unsigned percentage) { _discountPercentage = percentage; }

private:
    friend struct eng::Construction;
    KXDollarPurchaseCellViewModel() = default;
    void initialize(const std::string& assetName, unsigned dollars) {
        _softCurrencyAssetName = assetName;
        _softCurrencyValue = dollars;
    }

    std::string _softCurrencyAssetName;
    unsigned _softCurrencyValue = 0;
    SelectorCallback _selectorCallback;
    unsigned _discountPercentage = 0;
};
