#include "engine/CredentialStore.h"

#include <sys/stat.h>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueText.h"
#include "engine/Log.h"

namespace eng {

namespace {
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
}  // namespace

CredentialStore* CredentialStore::getInstance() {
    static CredentialStore instance;
    return &instance;
}

void CredentialStore::store(const std::string& name, const std::string& value) {
    _values[name] = value;
    if (!persist()) log("ERROR: the credential store could not save \"%s\".", name.c_str());
}

std::string CredentialStore::read(const std::string& name) const {
    auto found = _values.find(name);
    return found == _values.end() ? "" : found->second;
}

void CredentialStore::remove(const std::string& name) {
    if (_values.erase(name) == 0) return;
    if (!persist()) log("ERROR: the credential store could not forget \"%s\".", name.c_str());
}

bool CredentialStore::useFileOnWritablePath() {
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    const std::string path = folder + kFileName;
    std::map<std::string, std::string> loaded;
    if (files->isFileExist(path)) {
        if (!KeyValueText::parse(files->getStringFromFile(path), loaded)) {
            // A file that stopped the program at every start would keep the
            // player out for good: its bytes go aside and the store starts
            // empty (the player signs in once more).
            const std::string side = files->keepFileAside(folder, kFileName);
            if (side.empty()) {
                log("ERROR: the credential store file cannot be read, nor be kept aside; the store stays in memory.");
                return false;
            }
            log("ERROR: the credential store file cannot be read. It is kept as \"%s\" and the store starts empty.",
                side.c_str());
            loaded.clear();
        } else {
            ::chmod(path.c_str(), kOwnerOnly);
        }
    }
    _values = std::move(loaded);
    _folder = folder;
    return true;
}

void CredentialStore::useMemoryOnly() {
    _values.clear();
    _folder.clear();
}

bool CredentialStore::persist() const {
    if (_folder.empty()) return true;
    const std::string text = KeyValueText::format(_values);
    // Neither the file nor its temporary copy is ever open to anyone but the owner.
    return AtomicFile::write(_folder, kFileName, text.data(), text.size(), "CredentialStore",
                             AtomicFile::Access::OwnerOnly);
}

}  // namespace eng
