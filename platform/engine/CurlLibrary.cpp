/*
 * Opens libcurl with dlopen, fills a table of function pointers and hands that table to callers.
 * load first looks in s_loaded under the current name; otherwise it opens, resolves, checks the
 * release and initialises, in that order, and keeps the table only when all four succeed. One
 * mutex guards the name and the map and is held for the whole of load, so two threads cannot
 * initialise a library at once.
 */
#include "engine/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace eng {

namespace {

std::mutex s_mutex;
std::string s_name = CurlLibrary::kDefaultName;
// The libraries opened so far, by name; a failed attempt is tried again at the next load.
std::map<std::string, std::unique_ptr<CurlLibrary>> s_loaded;

// The release of the headers: the options set are those it knows.
constexpr unsigned kOldestRelease = LIBCURL_VERSION_NUM;

// libcurl packs a release number one byte per part: 0x074F01 reads as 7.79.1.
std::string releaseName(unsigned number) {
    return std::to_string(number >> 16) + "." + std::to_string((number >> 8) & 0xFF) + "." +
           std::to_string(number & 0xFF);
}

template <typename Function>
bool resolveOne(void* handle, const char* symbol, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(::dlsym(handle, symbol));
    if (!into) error = std::string("it has no ") + symbol;
    return into != nullptr;
}

}  // namespace

// The chain stops at the first missing symbol, so error names that one and the later pointers stay
// null.
bool CurlLibrary::resolve(void* handle, std::string& error) {
    return resolveOne(handle, "curl_global_init", globalInit, error) &&
           resolveOne(handle, "curl_version_info", versionInfo, error) &&
           resolveOne(handle, "curl_easy_init", easyInit, error) &&
           resolveOne(handle, "curl_easy_cleanup", easyCleanup, error) &&
           resolveOne(handle, "curl_easy_setopt", easySetopt, error) &&
           resolveOne(handle, "curl_easy_getinfo", easyGetinfo, error) &&
           resolveOne(handle, "curl_easy_strerror", easyStrerror, error) &&
           resolveOne(handle, "curl_slist_append", slistAppend, error) &&
           resolveOne(handle, "curl_slist_free_all", slistFreeAll, error) &&
           resolveOne(handle, "curl_multi_init", multiInit, error) &&
           resolveOne(handle, "curl_multi_cleanup", multiCleanup, error) &&
           resolveOne(handle, "curl_multi_add_handle", multiAddHandle, error) &&
           resolveOne(handle, "curl_multi_remove_handle", multiRemoveHandle, error) &&
           resolveOne(handle, "curl_multi_perform", multiPerform, error) &&
           resolveOne(handle, "curl_multi_info_read", multiInfoRead, error) &&
           resolveOne(handle, "curl_multi_poll", multiPoll, error) &&
           resolveOne(handle, "curl_multi_wakeup", multiWakeup, error);
}

const CurlLibrary* CurlLibrary::load(std::string& error) {
    std::lock_guard<std::mutex> lock(s_mutex);
    auto found = s_loaded.find(s_name);
    if (found != s_loaded.end()) return found->second.get();
    // RTLD_NOW makes an unresolved function fail here rather than during a transfer; RTLD_LOCAL
    // keeps the library's symbols out of the lookups of libraries opened later.
    void* handle = ::dlopen(s_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read and may return null, so it is called once and its
        // result tested.
        const char* reason = ::dlerror();
        error = "the transfer library " + s_name + " could not be loaded: " + (reason ? reason : "no reason given");
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> library(new CurlLibrary());
    std::string missing;
    if (!library->resolve(handle, missing)) {
        ::dlclose(handle);
        error = "the transfer library " + s_name + " could not be used: " + missing;
        return nullptr;
    }
    const curl_version_info_data* version = library->versionInfo(CURLVERSION_NOW);
    // Checked before globalInit, while the library can still be closed. The packed numbers compare
    // in release order.
    if (!version || version->version_num < kOldestRelease) {
        ::dlclose(handle);
        error = "the transfer library " + s_name + " is " + (version ? releaseName(version->version_num) : "unknown") +
                ", older than " + releaseName(kOldestRelease);
        return nullptr;
    }
    if (library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        // Left open: a half-initialised library may have handed pointers into itself to others.
        error = "the transfer library " + s_name + " could not be initialised";
        return nullptr;
    }
    // The map owns the table on the heap and nothing here erases it, so this pointer stays valid
    // when other names are loaded.
    const CurlLibrary* loaded = library.get();
    s_loaded.emplace(s_name, std::move(library));
    return loaded;
}

void CurlLibrary::setName(const std::string& name) {
    std::lock_guard<std::mutex> lock(s_mutex);
    // Affects only later loads; tables already handed out stay as they are.
    s_name = name.empty() ? kDefaultName : name;
}

std::string CurlLibrary::name() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_name;
}

}  // namespace eng
