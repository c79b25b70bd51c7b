#pragma once
// The shared HTTP client: transfers run on a single worker thread (libcurl's
// multi interface), and each completion runs on the main thread through the
// work queue, in answer order, exactly once per request. Requests run one
// after another in the order sent, except those marked to run beside the
// others (the documents of a game-data update, pictures): these start at once,
// up to kMaxSideBySideTransfers together, each bound by its own time-outs, so
// one slow server holds no other transfer.
//
// The worker opens libcurl before its first transfer (engine/CurlLibrary.h),
// so a program maps no part of the network stack until it sends a request;
// when the library cannot be loaded, every request fails with the reason.
//
// Time-outs are shared by every request: a request uses the values in force
// when it is sent. The client never logs bodies or header values.
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace eng {

class HttpRequest;

class HttpClient {
public:
    static HttpClient* getInstance();
    // Joins the worker. A transfer in progress is aborted; requests not yet
    // answered are released without a completion.
    static void destroyInstance();

    // Main thread. The client keeps a reference until the completion has run.
    void send(HttpRequest* request);

    // Whole seconds; defaults 30 (connect) and 60 (read).
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }

    // The file of certificate authorities that peers are checked against
    // ("" for the system's own). Process-wide, taken when a request is sent;
    // the peer's certificate and its host name are always checked.
    static void setCaBundle(const std::string& path);
    static std::string getCaBundle();

    // Tests: waits at most timeoutMs until every request sent so far has been
    // transferred and its completion handed to the main thread.
    bool waitForIdle(int timeoutMs);
    // Sent requests whose completion has not run yet.
    size_t pendingRequestCount() const;
    // Tests: each second of a time-out lasts this many milliseconds in the
    // transfers (0: a real second), so an answer past a 30 s time-out is seen
    // in a fraction of a second and time-outs keep their order. The values
    // set and read back are not changed.
    static void setTimeoutScaleForTests(int millisecondsPerSecond);
    // Requests sent from now on all keep the order they were sent in, those
    // marked to run beside the others too, so their answers come in that
    // order: a run that must repeat itself (the host with a seed and a
    // clock) gives up the side-by-side transfers for it.
    static void setEveryRequestInOrder(bool inOrder);

    // An answer whose body is larger is refused (a failed response with no
    // data): the game's documents are a few tens of kilobytes.
    static constexpr size_t kMaxResponseBytes = 4 * 1024 * 1024;
    // Transfers marked to run beside the others that run at the same time; later ones wait for a place.
    static constexpr size_t kMaxSideBySideTransfers = 8;

    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;

private:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct State;
    std::shared_ptr<State> _state;
    std::thread _worker;  // started by the first request
    int _connectTimeout = kDefaultConnectTimeout;
    int _readTimeout = kDefaultReadTimeout;
};

}  // namespace eng
