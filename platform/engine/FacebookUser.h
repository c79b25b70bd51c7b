#pragma once
// A Facebook user record as the plug-in reports it, with the Graph API field
// names it is read with.
#include <string>

namespace eng {

struct FacebookUser {
    static constexpr const char* kIdField = "id";
    static constexpr const char* kFirstNameField = "first_name";
    static constexpr const char* kLastNameField = "last_name";
    static constexpr const char* kEmailField = "email";

    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
};

}  // namespace eng
