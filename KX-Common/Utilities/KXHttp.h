#pragma once
// The one place the game issues HTTP requests: checks connectivity, builds the
// engine request and hands it to the shared engine client, which answers on
// the main thread through the request's completion. No retries, no queue, no
// parsing: callers read the response.
#include <string>

#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Ref.h"

namespace KX {

class Http : public eng::Ref {
public:
    using Callback = eng::HttpRequest::Callback;

    static Http* getInstance();
    bool init();
    // Destroys the engine client.
    ~Http() override;

    // GET with exactly one header line; sets the client's connect and read
    // time-outs first. Offline: an alert, nothing sent, no completion. A
    // request beside others runs at the same time as the requests before it
    // rather than after them (a document read on its own).
    void getRequest(const std::string& url, const Callback& callback, unsigned readTimeout, unsigned connectTimeout,
                    const char* tag, const char* headerLine, bool besideOthers = false);
    // POST of the text's bytes with the header lines headerB, "Content-Type:
    // application/json", "Accept: application/json", headerA. Offline: a log
    // line, and the completion gets a failed response on the next frame.
    void postRequest(const std::string& url, const std::string& body, const Callback& callback, const char* headerA,
                     const char* headerB, const char* tag);
    // As POST with method PUT and no tag; false when offline (with the alert).
    bool putRequest(const std::string& url, const std::string& body, const Callback& callback, const char* headerA,
                    const char* headerB);
    // No header lines, body or tag. Offline: the alert.
    void deleteRequest(const std::string& url, const Callback& callback);

    // Hands the completion a failed response (code 0, the error text) at the
    // start of the next frame, for a request that was never sent: whoever
    // waits for the answer (a loader that swallows every touch) is released.
    static void reportFailureOnNextFrame(const std::string& url, eng::HttpRequest::Type type, const Callback& callback,
                                         const char* tag, const std::string& error);

    void setConnectTimeout(int seconds);
    void setReadTimeout(int seconds);
    int getConnectTimeout();
    int getReadTimeout();
    void removeHttpClient();

    static constexpr const char* kOfflineMessage = "Please make sure you are connected to the Internet and try again.";
    static constexpr const char* kOfflineTitle = "Error";

private:
    Http() = default;
    void showOfflineAlert();
    void send(eng::HttpRequest::Type type, const std::string& url, const std::vector<std::string>& headers,
              const std::string* body, const Callback& callback, const char* tag, bool besideOthers = false);
};

}  // namespace KX
