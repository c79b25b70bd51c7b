#pragma once
// libcurl, opened at run time by the HTTP client's worker before its first
// transfer: a program that never sends a request never maps the network
// stack (libcurl and the two dozen libraries it needs), so nothing of it
// stands between the launch and its first frame. Only the entry points the
// client uses are resolved; a library that lacks one is refused as a whole.
//
// Loaded at most once a process per library name and never unloaded (the
// TLS libraries under it do not survive being unloaded); safe from any thread.
// A library older than the headers it is used with is refused: an option
// it does not know would be ignored, and the transfer weakened.
#include <curl/curl.h>

#include <string>

namespace eng {

class CurlLibrary {
public:
    // The library's soname: the ABI the headers here describe.
    static constexpr const char* kDefaultName = "libcurl.so.4";

    // The library by the current name, opened and globally initialised on
    // first use; null when it cannot be, with the reason in `error`.
    static const CurlLibrary* load(std::string& error);

    // The name the next load opens (tests: a library that is not there).
    static void setName(const std::string& name);
    static std::string name();

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_version_info) versionInfo = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;

private:
    CurlLibrary() = default;
    // Resolves every entry point of the opened library; false (with the
    // missing one named in `error`) when one is not there.
    bool resolve(void* handle, std::string& error);
};

}  // namespace eng
