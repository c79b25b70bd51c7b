#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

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
};

struct Result {
    uint64_t id = 0;
    HttpRequest* request = nullptr;
    bool succeed = false;
    long code = 0;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
};

std::atomic<int> s_timeoutScale{0};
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

int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void runTransfer(CURL* curl, const Job& job, const std::atomic<bool>& stopping, Result& result) {
    if (job.type == HttpRequest::Type::UNKNOWN) {
        result.error = "unknown request type";
        return;
    }
    curl_easy_reset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    // A non-positive time-out would mean "no limit" to libcurl; no request may hang.
    const long connectMs = scaledMs(job.connectTimeout > 0 ? job.connectTimeout : HttpClient::kDefaultConnectTimeout);
    const long readMs = scaledMs(job.readTimeout > 0 ? job.readTimeout : HttpClient::kDefaultReadTimeout);

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caBundle.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caBundle.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    // Reading: a stalled answer ends after the read time-out (libcurl counts
    // a stall in whole seconds), and the whole transfer never outlasts both
    // time-outs together.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, readMs < 1000 ? 1L : readMs / 1000);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, connectMs + readMs);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
    // A larger answer is refused before its body when it says its length,
    // and otherwise once it passes the limit.
    BodySink body{&result.data};
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.header);

    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers)
        if (!line.empty()) headers = curl_slist_append(headers, line.c_str());

    const bool sendsBody = job.type == HttpRequest::Type::POST || job.type == HttpRequest::Type::PUT ||
                           (job.type == HttpRequest::Type::DELETE && !job.body.empty());
    static const char kNoBytes[] = "";
    switch (job.type) {
        case HttpRequest::Type::GET:
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::Type::POST:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            break;
        case HttpRequest::Type::PUT:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpRequest::Type::DELETE:
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case HttpRequest::Type::UNKNOWN:
            break;
    }
    if (sendsBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? kNoBytes : job.body.data());
        // No "100 Continue" round trip: the body follows the headers at once.
        headers = curl_slist_append(headers, "Expect:");
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    curl_slist_free_all(headers);

    if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        std::vector<char>().swap(result.data);
        result.error = "the answer is larger than " + std::to_string(HttpClient::kMaxResponseBytes) + " bytes";
        log("HttpClient: %s %s refused: %s", HttpRequest::typeName(job.type), shownUrl(job.url).c_str(),
            result.error.c_str());
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        log("HttpClient: %s %s failed: %s", HttpRequest::typeName(job.type), shownUrl(job.url).c_str(),
            result.error.c_str());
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
    bool transferring = false;
    size_t pending = 0;  // sent, completion not yet run
    uint64_t lastResult = 0;
    std::atomic<bool> stopping{false};

    void work();
    void deliver(uint64_t id);
};

void HttpClient::State::work() {
    CURL* curl = curl_easy_init();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping.load() || !jobs.empty(); });
            if (stopping.load()) break;
            job = std::move(jobs.front());
            jobs.pop_front();
            transferring = true;
        }
        Result result;
        result.request = job.request;
        uint64_t id = 0;
        if (curl)
            runTransfer(curl, job, stopping, result);
        else
            result.error = "the transfer library could not be started";
        {
            std::lock_guard<std::mutex> lock(mutex);
            result.id = id = ++lastResult;
            done.push_back(std::move(result));
        }
        // Each queued item delivers its own answer: should the queue be
        // emptied, a later item never hands on an earlier request's answer.
        std::weak_ptr<State> self = weak_from_this();
        runOnMainThread([self, id] {
            if (auto state = self.lock()) state->deliver(id);
        });
        {
            std::lock_guard<std::mutex> lock(mutex);
            transferring = false;
        }
        idle.notify_all();
    }
    if (curl) curl_easy_cleanup(curl);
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
std::once_flag s_curlInit;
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

HttpClient::HttpClient() : _state(std::make_shared<State>()) {
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _state->owner = this;
    _worker = std::thread([state = _state] { state->work(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    if (_worker.joinable()) _worker.join();
    std::deque<Job> jobs;
    std::deque<Result> done;
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->owner = nullptr;
        jobs.swap(_state->jobs);
        done.swap(_state->done);
        _state->pending = 0;
    }
    for (Job& job : jobs) job.request->release();
    for (Result& result : done) result.request->release();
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
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->jobs.push_back(std::move(job));
        ++_state->pending;
    }
    _state->wake.notify_one();
}

bool HttpClient::waitForIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(_state->mutex);
    return _state->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [this] { return _state->jobs.empty() && !_state->transferring; });
}

void HttpClient::setCaBundle(const std::string& path) {
    std::lock_guard<std::mutex> lock(s_caBundleMutex);
    s_caBundle = path;
}

std::string HttpClient::getCaBundle() {
    std::lock_guard<std::mutex> lock(s_caBundleMutex);
    return s_caBundle;
}

void HttpClient::setTimeoutScaleForTests(int millisecondsPerSecond) {
    s_timeoutScale = millisecondsPerSecond > 0 ? millisecondsPerSecond : 0;
}

size_t HttpClient::pendingRequestCount() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->pending;
}

}  // namespace eng
