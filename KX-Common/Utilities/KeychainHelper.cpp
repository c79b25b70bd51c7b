/*
 * Implements the key-value store as a set of empty operations that ignore their arguments. No
 * state exists behind the shared object, so an insert followed by a read still gives null, with or
 * without an access group.
 */
#include "KX-Common/Utilities/KeychainHelper.h"

// Created on the first call; the language makes this initialisation of a local static thread-safe.
// The object is not deleted here.
KeychainHelper* KeychainHelper::sharedHelper() {
    static KeychainHelper* instance = new KeychainHelper();
    return instance;
}

eng::Dictionary* KeychainHelper::queryDictionaryForKey(const std::string&) { return nullptr; }
eng::Dictionary* KeychainHelper::queryDictionaryForKeyWithAccessGroup(const std::string&, const std::string&) {
    return nullptr;
}
bool KeychainHelper::insertObjectForKey(const std::string&, const std::string&) { return false; }
bool KeychainHelper::updateObjectForKey(const std::string&, const std::string&) { return false; }
// False means the value was not kept, so a caller that needs it later must hold it elsewhere.
bool KeychainHelper::insertOrUpdateObjectForKey(const std::string&, const std::string&) { return false; }
eng::String* KeychainHelper::objectForKey(const std::string&) { return nullptr; }
// The answer is the same whether or not the key was ever inserted.
bool KeychainHelper::deleteObjectForKey(const std::string&) { return false; }
bool KeychainHelper::insertObjectForKeyWithAccessGroup(const std::string&, const std::string&, const std::string&) {
    return false;
}
bool KeychainHelper::updateObjectForKeyWithAccessGroup(const std::string&, const std::string&, const std::string&) {
    return false;
}
bool KeychainHelper::insertOrUpdateObjectForKeyWithAccessGroup(const std::string&, const std::string&,
                                                               const std::string&) {
    return false;
}
eng::String* KeychainHelper::objectForKeyWithAccessGroup(const std::string&, const std::string&) { return nullptr; }
bool KeychainHelper::deleteObjectForKeyWithAccessGroup(const std::string&, const std::string&) { return false; }
