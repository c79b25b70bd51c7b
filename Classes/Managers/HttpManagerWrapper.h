#pragma once
// The API client: knows how every request of the game looks on the wire (URL,
// method, header lines, time-outs, tag) and hands it to KX::Http with the
// caller's completion. It never reads a response.
#include "Classes/GameDataUtility/GameDataType.h"
#include "KX-Common/Utilities/KXHttp.h"

class HttpManagerWrapper {
public:
    HttpManagerWrapper() = default;
    ~HttpManagerWrapper() = default;

    // GET of the static data host followed by the document's server path,
    // tagged with the document's tag, read time-out 30 s, connect time-out 10 s
    // and one header line (an empty one for the promotion and more-games lists).
    void getGameDataJSON(game_data value, const KX::Http::Callback& callback, const char* headerLine);

    static constexpr unsigned kReadTimeout = 30;
    static constexpr unsigned kConnectTimeout = 10;
};
