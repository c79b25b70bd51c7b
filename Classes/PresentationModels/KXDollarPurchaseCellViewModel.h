/*
 * Holds what a view needs to show and sell one bundle of dollars. The asset name and amount are
 * fixed when the model is initialised, while the tap callback and the discount are set afterwards
 * by whoever uses the bundle.
 */
#pragma once
// One bundle of dollars: a row of the currency store and the offer of the
// attribute upsell.
#include <functional>
#include <string>

#include "engine/Ref.h"

class KXDollarPurchaseCellViewModel : public eng::Ref {
public:
    using SelectorCallback = std::function<void(eng::Ref*)>;

    static KXDollarPurchaseCellViewModel* create(const std::string& assetName, unsigned dollars) {
        return eng::create<KXDollarPurchaseCellViewModel>(&KXDollarPurchaseCellViewModel::init, assetName, dollars);
    }
    bool init(const std::string& assetName, unsigned dollars) {
        _assetName = assetName;
        _dollars = dollars;
        return true;
    }

    virtual std::string getSoftCurrencyAssetName() const { return _assetName; }
    virtual unsigned getSoftCurrencyValue() const { return _dollars; }
    virtual SelectorCallback getSelectorCallback() const { return _selector; }
    virtual void setSelectorCallback(const SelectorCallback& f) { _selector = f; }
    virtual unsigned getDiscountPercentage() const { return _discount; }
    virtual void setDiscountPercentage(unsigned value) { _discount = value; }

private:
    friend struct eng::Construction;
    KXDollarPurchaseCellViewModel() = default;

    std::string _assetName;
    unsigned _dollars = 0;
    // Empty until the setter runs, and an empty std::function throws when called, so test it
    // first.
    SelectorCallback _selector;
    // Zero until set, and stored without a range check.
    unsigned _discount = 0;
};
