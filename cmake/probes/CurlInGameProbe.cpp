// Compiled with the game library's settings by the build check: it must not
// compile, because only the engine layer may use libcurl.
#include <curl/curl.h>

int probeCurlVersion() { return CURLVERSION_NOW; }
