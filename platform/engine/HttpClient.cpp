#include "engine/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/CurlLibrary.h"
#include "engine/Format.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace eng {

namespace {

// What the worker needs of a request, copied on the main thread at send time,
// so the worker never touches a reference-counted object.
struct Job {
    HttpRequest* request = nullptr;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::UNKNOWN;
    std::vector<std::string> headers;
    std::vector<char> body;
    int connectTimeout = HttpClient::kDefaultConnectTimeout;
    int readTimeout = HttpClient::kDefaultReadTimeout;
    std::string caBundle;
    bool sideBySide = false;
};

struct Result {
    uint64_t id = 0;
    HttpRequest* request = nullptr;
    bool succeed = false;
    long code = 0;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
    // What the client logs of the transfer: on the main thread, with the
    // completion, so the log keeps the order of the frames.
    std::string logLine;
};

std::atomic<int> s_timeoutScale{0};
std::atomic<bool> s_everyRequestInOrder{false};
std::mutex s_caBundleMutex;
std::string s_caBundle;

// A time-out in milliseconds, on the tests' scale when one is set.
long scaledMs(long seconds) {
    const long scale = s_timeoutScale.load();
    return seconds * (scale > 0 ? scale : 1000);
}

size_t appendBytes(char* bytes, size_t size, size_t count, void* target) {
    auto* buffer = static_cast<std::vector<char>*>(target);
    buffer->insert(buffer->end(), bytes, bytes + size * count);
    return size * count;
}

// The body of one answer, refused as soon as it would pass the limit.
struct BodySink {
    std::vector<char>* buffer;
    bool tooLarge = false;
};

size_t appendBody(char* bytes, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    const size_t length = size * count;
    if (sink->buffer->size() + length > HttpClient::kMaxResponseBytes) {
        sink->tooLarge = true;
        return 0;  // any other count than given ends the transfer
    }
    sink->buffer->insert(sink->buffer->end(), bytes, bytes + length);
    return length;
}

// The address as the log shows it: without its query or fragment, which may
// carry what a player typed (the friend search sends the e-mail there).
std::string shownUrl(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// One transfer in progress: its handle and what it fills. It stays where it
// was made: libcurl holds pointers into it.
struct Transfer {
    explicit Transfer(const CurlLibrary* library) : curl(library) {}
    ~Transfer() {
        if (!curl) return;
        if (easy) curl->easyCleanup(easy);
        curl->slistFreeAll(headers);
    }

    const CurlLibrary* curl;  // null when the library could not be loaded
    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Result result;
    BodySink body{nullptr};
    char errorBuffer[CURL_ERROR_SIZE] = {0};
};

// Sets the handle up for the job; false (with the error in the result) when
// the request cannot be sent at all.
bool setUpTransfer(Transfer& transfer) {
    const Job& job = transfer.job;
    Result& result = transfer.result;
    if (job.type == HttpRequest::Type::UNKNOWN) {
        result.error = "unknown request type";
        return false;
    }
    const CurlLibrary& lib = *transfer.curl;
    transfer.easy = lib.easyInit();
    CURL* curl = transfer.easy;
    if (!curl) {
        result.error = "the transfer library could not be started";
        return false;
    }
    // A non-positive time-out would mean "no limit" to libcurl; no request may hang.
    const long connectMs = scaledMs(job.connectTimeout > 0 ? job.connectTimeout : HttpClient::kDefaultConnectTimeout);
    const long readMs = scaledMs(job.readTimeout > 0 ? job.readTimeout : HttpClient::kDefaultReadTimeout);

    lib.easySetopt(curl, CURLOPT_URL, job.url.c_str());
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
#if LIBCURL_VERSION_NUM >= 0x075500
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    lib.easySetopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caBundle.empty()) lib.easySetopt(curl, CURLOPT_CAINFO, job.caBundle.c_str());
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    // Reading: a stalled answer ends after the read time-out (libcurl counts
    // a stall in whole seconds), and the whole transfer never outlasts both
    // time-outs together. Each transfer keeps its own: one slow server holds
    // no other transfer beyond its own time-out.
    lib.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, readMs < 1000 ? 1L : readMs / 1000);
    lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, connectMs + readMs);
    // A larger answer is refused before its body when it says its length,
    // and otherwise once it passes the limit.
    transfer.body.buffer = &result.data;
    lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxResponseBytes));
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &transfer.body);
    lib.easySetopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
    lib.easySetopt(curl, CURLOPT_HEADERDATA, &result.header);

    for (const std::string& line : job.headers)
        if (!line.empty()) transfer.headers = lib.slistAppend(transfer.headers, line.c_str());

    const bool sendsBody = job.type == HttpRequest::Type::POST || job.type == HttpRequest::Type::PUT ||
                           (job.type == HttpRequest::Type::DELETE && !job.body.empty());
    static const char kNoBytes[] = "";
    switch (job.type) {
        case HttpRequest::Type::GET:
            lib.easySetopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::Type::POST:
            lib.easySetopt(curl, CURLOPT_POST, 1L);
            break;
        case HttpRequest::Type::PUT:
            lib.easySetopt(curl, CURLOPT_POST, 1L);
            lib.easySetopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpRequest::Type::DELETE:
            lib.easySetopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case HttpRequest::Type::UNKNOWN:
            break;
    }
    if (sendsBody) {
        lib.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        lib.easySetopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? kNoBytes : job.body.data());
        // No "100 Continue" round trip: the body follows the headers at once.
        transfer.headers = lib.slistAppend(transfer.headers, "Expect:");
    }
    lib.easySetopt(curl, CURLOPT_HTTPHEADER, transfer.headers);
    return true;
}

// The result of a transfer libcurl has ended with the code given.
void finishTransfer(Transfer& transfer, CURLcode code) {
    const CurlLibrary& lib = *transfer.curl;
    const Job& job = transfer.job;
    Result& result = transfer.result;
    lib.easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.code);
    if (transfer.body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        std::vector<char>().swap(result.data);
        result.error = "the answer is larger than " + std::to_string(HttpClient::kMaxResponseBytes) + " bytes";
        result.logLine = format("HttpClient: %s %s refused: %s", HttpRequest::typeName(job.type),
                                shownUrl(job.url).c_str(), result.error.c_str());
    } else if (code != CURLE_OK) {
        result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : lib.easyStrerror(code);
        result.logLine = format("HttpClient: %s %s failed: %s", HttpRequest::typeName(job.type),
                                shownUrl(job.url).c_str(), result.error.c_str());
    } else if (result.code < 200 || result.code > 299) {
        result.error = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeed = true;
    }
}

}  // namespace

struct HttpClient::State : std::enable_shared_from_this<HttpClient::State> {
    HttpClient* owner = nullptr;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::deque<Result> done;
    // Requests whose transfer was dropped when the client stopped.
    std::vector<HttpRequest*> dropped;
    const CurlLibrary* curl = nullptr;  // loaded by the worker before its first transfer
    CURLM* multi = nullptr;             // the worker's, while it runs
    size_t transferring = 0;            // taken from the queue, result not yet handed on
    size_t sideBySide = 0;              // of which run beside the others
    bool inOrderRunning = false;        // whether one of the requests kept in order runs
    size_t pending = 0;                 // sent, completion not yet run
    uint64_t lastResult = 0;
    std::atomic<bool> stopping{false};

    void work();
    // Under the mutex: moves the jobs that may start now out of the queue.
    std::vector<Job> takeStartable();
    // Hands a finished transfer's result to the main thread.
    void handOver(Result result);
    void deliver(uint64_t id);
};

std::vector<Job> HttpClient::State::takeStartable() {
    std::vector<Job> starting;
    for (auto it = jobs.begin(); it != jobs.end();) {
        const bool may = it->sideBySide ? sideBySide < HttpClient::kMaxSideBySideTransfers : !inOrderRunning;
        if (!may) {
            ++it;
            continue;
        }
        if (it->sideBySide)
            ++sideBySide;
        else
            inOrderRunning = true;
        ++transferring;
        starting.push_back(std::move(*it));
        it = jobs.erase(it);
    }
    return starting;
}

void HttpClient::State::handOver(Result result) {
    uint64_t id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        result.id = id = ++lastResult;
        done.push_back(std::move(result));
    }
    // Each queued item delivers its own answer: should the queue be emptied,
    // a later item never hands on an earlier request's answer.
    std::weak_ptr<State> self = weak_from_this();
    runOnMainThread([self, id] {
        if (auto state = self.lock()) state->deliver(id);
    });
}

void HttpClient::State::work() {
    // The library is loaded here, before the first transfer, and not when
    // the client is made: a launch sends nothing before its first frame.
    const CurlLibrary* library = nullptr;
    CURLM* handle = nullptr;
    bool loadTried = false;
    std::string cannotSend;  // why no transfer can start, once the load was tried
    auto loadLibrary = [&] {
        loadTried = true;
        library = CurlLibrary::load(cannotSend);
        if (library) handle = library->multiInit();
        if (library && !handle) cannotSend = "the transfer library could not be started";
        std::lock_guard<std::mutex> lock(mutex);
        curl = library;
        multi = handle;
    };
    std::vector<std::unique_ptr<Transfer>> active;
    // Ends a transfer: its result goes to the main thread and its place to the next request.
    auto end = [this](std::unique_ptr<Transfer> transfer) {
        const bool sideBySideTransfer = transfer->job.sideBySide;
        transfer->result.request = transfer->job.request;
        handOver(std::move(transfer->result));
        {
            std::lock_guard<std::mutex> lock(mutex);
            --transferring;
            if (sideBySideTransfer)
                --sideBySide;
            else
                inOrderRunning = false;
        }
        idle.notify_all();
    };
    for (;;) {
        std::vector<Job> starting;
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (active.empty())
                wake.wait(lock, [this] {
                    if (stopping.load()) return true;
                    for (const Job& job : jobs)
                        if (job.sideBySide ? sideBySide < HttpClient::kMaxSideBySideTransfers : !inOrderRunning)
                            return true;
                    return false;
                });
            if (stopping.load()) break;
            starting = takeStartable();
        }
        if (!starting.empty() && !loadTried) loadLibrary();
        for (Job& job : starting) {
            auto transfer = std::make_unique<Transfer>(handle ? library : nullptr);
            transfer->job = std::move(job);
            if (!handle) {
                // Every request fails alike, each with its own line.
                Result& result = transfer->result;
                result.error = cannotSend;
                result.logLine = format("HttpClient: %s %s failed: %s", HttpRequest::typeName(transfer->job.type),
                                        shownUrl(transfer->job.url).c_str(), cannotSend.c_str());
                end(std::move(transfer));
            } else if (setUpTransfer(*transfer) && library->multiAddHandle(handle, transfer->easy) == CURLM_OK) {
                active.push_back(std::move(transfer));
            } else {
                if (transfer->result.error.empty()) transfer->result.error = "the transfer could not be started";
                end(std::move(transfer));
            }
        }
        if (active.empty()) continue;
        int running = 0;
        library->multiPerform(handle, &running);
        int left = 0;
        while (CURLMsg* message = library->multiInfoRead(handle, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = std::find_if(active.begin(), active.end(), [message](const std::unique_ptr<Transfer>& t) {
                return t->easy == message->easy_handle;
            });
            if (found == active.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(*found);
            active.erase(found);
            library->multiRemoveHandle(handle, transfer->easy);
            finishTransfer(*transfer, message->data.result);
            end(std::move(transfer));
        }
        // Sleeps until a transfer can go on, a request is sent or the client stops.
        if (!active.empty()) library->multiPoll(handle, nullptr, 0, 100, nullptr);
    }
    // Stopping: what is in progress is dropped; the requests are released on the main thread.
    std::vector<HttpRequest*> requests;
    for (std::unique_ptr<Transfer>& transfer : active) {
        library->multiRemoveHandle(handle, transfer->easy);
        requests.push_back(transfer->job.request);
    }
    active.clear();
    {
        std::lock_guard<std::mutex> lock(mutex);
        multi = nullptr;
        dropped.insert(dropped.end(), requests.begin(), requests.end());
        transferring = 0;
    }
    if (handle) library->multiCleanup(handle);
}

void HttpClient::State::deliver(uint64_t id) {
    Result result;
    HttpClient* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = std::find_if(done.begin(), done.end(), [id](const Result& r) { return r.id == id; });
        if (found == done.end()) return;
        result = std::move(*found);
        done.erase(found);
        client = owner;
    }
    if (!result.logLine.empty()) log("%s", result.logLine.c_str());
    HttpRequest* request = result.request;
    auto* response = new HttpResponse(request);
    response->setSucceed(result.succeed);
    response->setResponseCode(result.code);
    response->setResponseData(std::move(result.data));
    response->setResponseHeader(std::move(result.header));
    response->setErrorBuffer(result.error);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (pending > 0) --pending;
    }
    // The completion may destroy the client; nothing of it is touched afterwards.
    HttpRequest::Callback callback = request->getResponseCallback();
    if (callback) callback(client, response);
    response->release();
    request->release();
}

namespace {
HttpClient* s_instance = nullptr;
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!s_instance) s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance() {
    HttpClient* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

HttpClient::HttpClient() : _state(std::make_shared<State>()) { _state->owner = this; }

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->stopping = true;
        if (_state->multi) _state->curl->multiWakeup(_state->multi);
    }
    _state->wake.notify_all();
    if (_worker.joinable()) _worker.join();
    std::deque<Job> jobs;
    std::deque<Result> done;
    std::vector<HttpRequest*> dropped;
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->owner = nullptr;
        jobs.swap(_state->jobs);
        done.swap(_state->done);
        dropped.swap(_state->dropped);
        _state->pending = 0;
    }
    for (Job& job : jobs) job.request->release();
    for (Result& result : done) result.request->release();
    for (HttpRequest* request : dropped) request->release();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log("HttpClient: a null request was not sent");
        return;
    }
    request->retain();
    Job job;
    job.request = request;
    job.url = request->getUrl();
    job.type = request->getRequestType();
    job.headers = request->getHeaders();
    job.body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    job.connectTimeout = _connectTimeout;
    job.readTimeout = _readTimeout;
    job.caBundle = getCaBundle();
    job.sideBySide = request->runsBesideOthers() && !s_everyRequestInOrder.load();
    // The worker starts with the first request: a run that sends none has no thread for it.
    if (!_worker.joinable()) _worker = std::thread([state = _state] { state->work(); });
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->jobs.push_back(std::move(job));
        ++_state->pending;
        // A worker waiting on its transfers takes the new request at once.
        if (_state->multi) _state->curl->multiWakeup(_state->multi);
    }
    _state->wake.notify_one();
}

bool HttpClient::waitForIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(_state->mutex);
    return _state->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [this] { return _state->jobs.empty() && _state->transferring == 0; });
}

void HttpClient::setCaBundle(const std::string& path) {
    std::lock_guard<std::mutex> lock(s_caBundleMutex);
    s_caBundle = path;
}

std::string HttpClient::getCaBundle() {
    std::lock_guard<std::mutex> lock(s_caBundleMutex);
    return s_caBundle;
}

void HttpClient::setEveryRequestInOrder(bool inOrder) { s_everyRequestInOrder = inOrder; }

void HttpClient::setTimeoutScaleForTests(int millisecondsPerSecond) {
    s_timeoutScale = millisecondsPerSecond > 0 ? millisecondsPerSecond : 0;
}

size_t HttpClient::pendingRequestCount() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->pending;
}

}  // namespace eng
