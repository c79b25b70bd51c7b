// The shell controller's road to the analytics session channel.
#include "Classes/KXShellController.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/KXCommonController.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

void KXShellController::logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) {
    if (!parameters) parameters = eng::Dictionary::create();
    const std::string userId = eng::UserDefault::getInstance()->getStringForKey("device_id", "dummy_user");
    parameters->setObject(eng::String::create(userId), "userId");
    KXCommonController::getInstance()->getKXEventLogger()->logFlurryEvent(name, parameters, timed);
}
