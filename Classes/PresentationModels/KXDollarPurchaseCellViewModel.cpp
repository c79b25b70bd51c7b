/*
 * Makes a dollar bundle's model from its asset name and its amount of dollars.
 */
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"

KXDollarPurchaseCellViewModel* KXDollarPurchaseCellViewModel::create(const std::string& assetName, unsigned dollars) {
    return eng::create<KXDollarPurchaseCellViewModel>(&KXDollarPurchaseCellViewModel::initialize, assetName, dollars);
}
