/*
 * Turns the answers of Facebook and Google into plain profile fields and friend arrays for the
 * account scenes. The functions keep no state between calls: each works on its arguments and
 * returns autoreleased or borrowed data, so a caller that keeps an array must retain it. Broken
 * input is logged and answered with false, null or a shorter list.
 */
#include "Classes/Screens/Account/KXSocialFriends.h"

#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Utilities/support.h"
#include "engine/FacebookPlugin.h"
#include "engine/FacebookUser.h"
#include "engine/Log.h"
#include "engine/String.h"

bool KXSocialFriends::readFacebookProfile(const std::string& graphAnswer, FacebookProfile& profile) {
    // Cleared first, so a failed read can't leave fields of an earlier profile behind.
    profile = FacebookProfile();
    eng::Dictionary* answer = convertAnswerJsonToDictionary(graphAnswer);
    if (!answer) {
        eng::log("ERROR: the Facebook Graph answer of %zu bytes is not a JSON object", graphAnswer.size());
        return false;
    }
    eng::log("Facebook Graph answer of %zu bytes read", graphAnswer.size());
    profile.id = answer->textForKey(eng::FacebookUser::kIdField);
    profile.firstName = answer->textForKey(eng::FacebookUser::kFirstNameField);
    profile.lastName = answer->textForKey(eng::FacebookUser::kLastNameField);
    profile.email = answer->textForKey(eng::FacebookUser::kEmailField);
    // A person's id and names stay out of the log: only their first letters show.
    eng::log("FB ID: %s", KXAccountCredentials::masked(profile.id).c_str());
    eng::log("FB First Name: %s", KXAccountCredentials::masked(profile.firstName).c_str());
    eng::log("FB Last Name: %s", KXAccountCredentials::masked(profile.lastName).c_str());
    // Points into the answer's own tree and isn't retained here, so it lives no longer than that
    // tree unless the caller retains it.
    profile.friends = facebookFriendsOf(answer);
    return true;
}

eng::Array* KXSocialFriends::facebookFriendsOf(eng::Dictionary* graphAnswer) {
    // Expects the shape {"friends": {"data": [...]}}. A missing level, or a null answer, ends in
    // null.
    eng::Dictionary* friends = graphAnswer ? graphAnswer->get<eng::Dictionary>("friends") : nullptr;
    return friends ? friends->get<eng::Array>("data") : nullptr;
}

std::string KXSocialFriends::profileFields() {
    // The first field stands before the loop, which puts a comma in front of every later one.
    // Fields a, b, c and d would give "a,b,c,d,friends", without spaces.
    std::string fields = eng::FacebookUser::kIdField;
    for (const char* field :
         {eng::FacebookUser::kFirstNameField, eng::FacebookUser::kLastNameField, eng::FacebookUser::kEmailField})
        fields = fields + "," + field;
    return fields + ",friends";
}

void KXSocialFriends::requestFacebookProfile(const std::string& fields) {
    // The answer isn't returned from here; the tag travels with the request to mark it as the
    // profile one.
    eng::FacebookPlugin::getInstance()->api(kProfilePath, eng::GraphMethod::Get, {{"fields", fields}}, kProfileTag);
}

eng::Array* KXSocialFriends::friendIds(eng::Array* friends, const char* missingIdLine) {
    // The result can be shorter than the input, so positions need not match. Of three friends with
    // the second lacking an id, index 1 holds the third one's id. A null list gives an empty
    // array.
    eng::Array* ids = eng::Array::create();
    if (!friends) return ids;
    for (eng::Ref* entry : *friends) {
        auto* record = dynamic_cast<eng::Dictionary*>(entry);
        if (!record || !record->hasKey("id")) {
            eng::log("%s", missingIdLine);
            continue;
        }
        ids->addObject(eng::String::create(record->textForKey("id")));
    }
    return ids;
}

eng::Array* KXSocialFriends::parseGoogleFriends(const std::string& text) {
    if (text.empty()) {
        eng::log("ERROR: Google Plus Circles Array is empty.\n");
        return nullptr;
    }
    Json::Value value;
    std::string errors;
    if (!KX::KXJson::ParseStrictText(text, value, errors)) {
        eng::log("ERROR: failed to parse Google Plus Circles Array.\n%s\n", errors.c_str());
        return nullptr;
    }
    // Valid JSON may still be something other than a list; the cast then gives null.
    auto* friends = dynamic_cast<eng::Array*>(KX::KXJson::ParseJsonObject(value));
    if (!friends) return nullptr;
    eng::log("Google friends: %zu", friends->count());
    return friends;
}

eng::Array* KXSocialFriends::copyOf(eng::Array* list) {
    eng::Array* copy = eng::Array::create();
    // Copies the list but not its entries: adding to or removing from the copy leaves the source
    // alone, while a change to an entry shows in both.
    if (list)
        for (eng::Ref* entry : *list) copy->addObject(entry);
    return copy;
}
