#include "engine/CredentialStore.h"

#include <json/json.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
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
    const std::string path = FileUtils::getInstance()->getWritablePath() + kFileName;
    std::map<std::string, std::string> loaded;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        std::string errors;
        const std::string body = text.str();
        if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject()) {
            log("ERROR: the credential store file cannot be read; the store stays in memory.");
            return false;
        }
        for (const std::string& name : root.getMemberNames())
            if (root[name].isString()) loaded[name] = root[name].asString();
        ::chmod(path.c_str(), kOwnerOnly);
    }
    _values = std::move(loaded);
    _folder = FileUtils::getInstance()->getWritablePath();
    return true;
}

void CredentialStore::useMemoryOnly() {
    _values.clear();
    _folder.clear();
}

bool CredentialStore::persist() const {
    if (_folder.empty()) return true;
    Json::Value root(Json::objectValue);
    for (const auto& entry : _values) root[entry.first] = entry.second;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, root);
    // Neither the file nor its temporary copy is ever open to anyone but the owner.
    return AtomicFile::write(_folder, kFileName, text.data(), text.size(), "CredentialStore",
                             AtomicFile::Access::OwnerOnly);
}

}  // namespace eng
