/*
 * Declares a singleton store reached through sharedHelper, with each operation offered for a plain
 * key and for a key within an access group. Results come back directly, as a flag or a pointer,
 * with no separate error report.
 */
#pragma once
// A secure key-value store interface. This platform offers none: every
// operation does nothing and answers false or null.
#include <string>

#include "engine/DataTree.h"

class KeychainHelper : public eng::Ref {
public:
    // The same object is returned to every caller and the caller gains no reference of its own, so
    // it must not be released.
    static KeychainHelper* sharedHelper();

    // Null is the normal answer here, so test the pointer before reading from it.
    eng::Dictionary* queryDictionaryForKey(const std::string& key);
    eng::Dictionary* queryDictionaryForKeyWithAccessGroup(const std::string& key, const std::string& group);
    bool insertObjectForKey(const std::string& key, const std::string& value);
    bool updateObjectForKey(const std::string& key, const std::string& value);
    bool insertOrUpdateObjectForKey(const std::string& key, const std::string& value);
    eng::String* objectForKey(const std::string& key);
    bool deleteObjectForKey(const std::string& key);
    bool insertObjectForKeyWithAccessGroup(const std::string& key, const std::string& value, const std::string& group);
    bool updateObjectForKeyWithAccessGroup(const std::string& key, const std::string& value, const std::string& group);
    bool insertOrUpdateObjectForKeyWithAccessGroup(const std::string& key, const std::string& value,
                                                   const std::string& group);
    eng::String* objectForKeyWithAccessGroup(const std::string& key, const std::string& group);
    bool deleteObjectForKeyWithAccessGroup(const std::string& key, const std::string& group);

private:
    // Private, so that code outside the class has to go through sharedHelper.
    KeychainHelper() = default;
};
