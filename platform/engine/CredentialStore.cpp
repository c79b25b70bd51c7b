#include "engine/CredentialStore.h"

#include <fcntl.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Writes the whole text to a new file that only the owner can open.
bool writeOwnerOnly(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, kOwnerOnly) == 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        if (n > 0) written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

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
    _filePath = path;
    return true;
}

void CredentialStore::useMemoryOnly() {
    _values.clear();
    _filePath.clear();
}

bool CredentialStore::persist() const {
    if (_filePath.empty()) return true;
    Json::Value root(Json::objectValue);
    for (const auto& entry : _values) root[entry.first] = entry.second;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, root);
    // A temporary file renamed over the old one: a failed write never leaves
    // the store half written.
    const std::string temporary = _filePath + ".tmp";
    if (!writeOwnerOnly(temporary, text)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), _filePath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
