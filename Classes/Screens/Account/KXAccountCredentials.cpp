#include "Classes/Screens/Account/KXAccountCredentials.h"

#include "engine/CredentialStore.h"
#include "engine/UserDefault.h"

std::string KXAccountCredentials::userName() {
    return eng::UserDefault::getInstance()->getStringForKey(kUserNameKey, "");
}

void KXAccountCredentials::setUserName(const std::string& name) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setStringForKey(kUserNameKey, name);
    settings->flush();
}

std::string KXAccountCredentials::password() {
    migrateLegacyPassword();
    return eng::CredentialStore::getInstance()->read(kPasswordKey);
}

void KXAccountCredentials::setPassword(const std::string& password) {
    eng::CredentialStore::getInstance()->store(kPasswordKey, password);
}

void KXAccountCredentials::forgetPassword() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (settings->hasKey(SettingsKeys::kLegacyAccountPassword)) {
        settings->removeKey(SettingsKeys::kLegacyAccountPassword);
        settings->flush();
    }
    eng::CredentialStore::getInstance()->remove(kPasswordKey);
}

void KXAccountCredentials::migrateLegacyPassword() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (!settings->hasKey(SettingsKeys::kLegacyAccountPassword)) return;
    const std::string legacy = settings->getStringForKey(SettingsKeys::kLegacyAccountPassword, "");
    eng::CredentialStore* store = eng::CredentialStore::getInstance();
    // A password stored since wins over the old copy.
    if (!legacy.empty() && store->read(kPasswordKey).empty()) store->store(kPasswordKey, legacy);
    settings->removeKey(SettingsKeys::kLegacyAccountPassword);
    settings->flush();
}

std::string KXAccountCredentials::masked(const std::string& name) {
    if (name.empty()) return "(empty)";
    return name.substr(0, 1) + "***";
}
