#pragma once
// The protected credential store: a keyed secret store kept apart from the
// settings store (the player's own-service password lives here, never among
// the user defaults). In memory by default, which is what tests use; the host
// program keeps it in a file of its own on the writable path that only the
// owner may read or write (mode 0600). Values never reach the log.
#include <map>
#include <string>

namespace eng {

class CredentialStore {
public:
    static CredentialStore* getInstance();
    static constexpr const char* kFileName = "engine_credentials.json";

    void store(const std::string& name, const std::string& value);
    // "" when absent.
    std::string read(const std::string& name) const;
    void remove(const std::string& name);

    // From now on the values live in kFileName on the current writable path
    // (read at once when it exists). A file that cannot be read as the store's
    // own is kept aside (as the save is) and the store starts empty; false,
    // staying in memory, only when it cannot be moved out of the way.
    bool useFileOnWritablePath();
    // Forgets every value and goes back to memory (the file is left alone).
    void useMemoryOnly();
    bool isFileBacked() const { return !_folder.empty(); }

private:
    CredentialStore() = default;
    bool persist() const;

    std::map<std::string, std::string> _values;
    // The writable path the file lives on; "" while in memory.
    std::string _folder;
};

}  // namespace eng
