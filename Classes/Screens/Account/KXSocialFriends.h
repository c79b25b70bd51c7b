#pragma once
// What the account scenes read of the social networks' answers: the Facebook
// profile of a Graph answer (its user id, names, e-mail and friends), the
// ids of a friends list, and the Google friends list that arrives as JSON
// text. A Graph answer and an e-mail are never logged.
#include <string>

#include "engine/DataTree.h"

class KXSocialFriends {
public:
    static constexpr const char* kProfilePath = "/me";
    static constexpr const char* kProfileTag = "userInfo";

    struct FacebookProfile {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string email;              // "" when the answer has none
        eng::Array* friends = nullptr;  // "friends"/"data"; autoreleased, null when absent
    };

    // False (the profile left empty) when the answer is not a JSON object.
    static bool readFacebookProfile(const std::string& graphAnswer, FacebookProfile& profile);
    // "friends"/"data" of a Graph answer; null when it has none.
    static eng::Array* facebookFriendsOf(eng::Dictionary* graphAnswer);
    // The Graph request for the profile with the given fields, through the plug-in.
    static void requestFacebookProfile(const std::string& fields);
    // The user-id, first-name, last-name and e-mail fields, then "friends".
    static std::string profileFields();

    // The "id" of every friend, in order, as a new autoreleased array of
    // texts; a friend without one is skipped with the line given.
    static eng::Array* friendIds(eng::Array* friends, const char* missingIdLine);
    // The Google "Friends" text as a list; null (logged) when it is empty,
    // does not parse or is not a list.
    static eng::Array* parseGoogleFriends(const std::string& text);
    // A new autoreleased array of the same entries; empty for null.
    static eng::Array* copyOf(eng::Array* list);
};
