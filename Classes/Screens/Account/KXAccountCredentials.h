#pragma once
// The own-service credentials the account scenes enter: the user name is the
// setting "glent_userName"; the password lives only in the protected
// credential store under "glent_password", never among the settings and never
// in the log. A password an earlier installation left among the settings is
// moved into the protected store once and removed from the settings.
#include <string>

#include "KX-Common/Utilities/SettingsKeys.h"

class KXAccountCredentials {
public:
    static constexpr const char* kUserNameKey = SettingsKeys::kAccountUserName;
    // The credential store's entry; an earlier installation's settings key has the same text.
    static constexpr const char* kPasswordKey = "glent_password";

    static std::string userName();
    static void setUserName(const std::string& name);
    static std::string password();
    static void setPassword(const std::string& password);
    static void forgetPassword();
    static void migrateLegacyPassword();
    // The user name as a log line may show it: its first character and
    // "***", or "(empty)".
    static std::string masked(const std::string& name);
};
