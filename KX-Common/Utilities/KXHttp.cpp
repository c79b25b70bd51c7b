/*
 * Turns GET, POST, PUT and DELETE calls into engine requests, which one private send method builds
 * and passes to the shared engine client. Each of the four checks connectivity first; when
 * offline, GET, PUT and DELETE show an alert, while POST reports the failure through its own
 * callback. Time-outs are set on the client and not on the request, so those given to a GET stay
 * set on it afterwards. Destroying the singleton destroys the engine client too.
 */
#include "KX-Common/Utilities/KXHttp.h"

#include <memory>

#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace KX {

namespace {
// Filled by the first getInstance and cleared by the destructor, so a later getInstance builds a
// new object instead of returning a dangling pointer. No lock guards it.
Http* s_instance = nullptr;

// Building a std::string from a null pointer is undefined, so a null header argument becomes an
// empty header line here.
std::string textOf(const char* text) { return text ? text : ""; }
}  // namespace

Http* Http::getInstance() {
    if (!s_instance) {
        s_instance = new Http();
        s_instance->init();
    }
    return s_instance;
}

bool Http::init() {
    eng::log("called init - HttpManager");
    return true;
}

Http::~Http() {
    eng::HttpClient::destroyInstance();
    if (s_instance == this) s_instance = nullptr;
}

void Http::showOfflineAlert() { KXShellAccess::get()->showAlert(kOfflineMessage, kOfflineTitle); }

// A null body sends no data at all, while a pointer to an empty string still sets zero bytes. A
// null or empty tag leaves the request untagged.
void Http::send(eng::HttpRequest::Type type, const std::string& url, const std::vector<std::string>& headers,
                const std::string* body, const Callback& callback, const char* tag, bool besideOthers) {
    auto* request = new eng::HttpRequest();
    request->setUrl(url);
    request->setRequestType(type);
    request->setHeaders(headers);
    request->setResponseCallback(callback);
    if (tag && *tag) request->setTag(tag);
    // The size is passed explicitly, so a body holding zero bytes goes out whole.
    if (body) request->setRequestData(body->data(), body->size());
    request->setRunsBesideOthers(besideOthers);
    eng::HttpClient::getInstance()->send(request);
    request->release();  // the client keeps it until the completion has run
}

void Http::getRequest(const std::string& url, const Callback& callback, unsigned readTimeout, unsigned connectTimeout,
                      const char* tag, const char* headerLine, bool besideOthers) {
    if (!Helper::isInternetConnected()) {
        showOfflineAlert();
        return;
    }
    eng::HttpClient* client = eng::HttpClient::getInstance();
    // Set ahead of send so that the client already has them when it receives this request.
    client->setTimeoutForConnect(static_cast<int>(connectTimeout));
    client->setTimeoutForRead(static_cast<int>(readTimeout));
    send(eng::HttpRequest::Type::GET, url, {textOf(headerLine)}, nullptr, callback, tag, besideOthers);
}

void Http::postRequest(const std::string& url, const std::string& body, const Callback& callback, const char* headerA,
                       const char* headerB, const char* tag) {
    if (!Helper::isInternetConnected()) {
        eng::log("ERROR: Failed to make the POST request due to internet connectivity failure.");
        // Queued rather than called here, so the callback does not run inside postRequest and the
        // caller can finish its own set-up first.
        reportFailureOnNextFrame(url, eng::HttpRequest::Type::POST, callback, tag, "No internet connection");
        return;
    }
    send(eng::HttpRequest::Type::POST, url,
         {textOf(headerB), "Content-Type: application/json", "Accept: application/json", textOf(headerA)}, &body,
         callback, tag);
}

bool Http::putRequest(const std::string& url, const std::string& body, const Callback& callback, const char* headerA,
                      const char* headerB) {
    if (!Helper::isInternetConnected()) {
        showOfflineAlert();
        return false;
    }
    send(eng::HttpRequest::Type::PUT, url,
         {textOf(headerB), "Content-Type: application/json", "Accept: application/json", textOf(headerA)}, &body,
         callback, nullptr);
    // True means the request was handed to the client; whether the server accepted it is known in
    // the callback alone.
    return true;
}

void Http::deleteRequest(const std::string& url, const Callback& callback) {
    if (!Helper::isInternetConnected()) {
        showOfflineAlert();
        return;
    }
    send(eng::HttpRequest::Type::DELETE, url, {}, nullptr, callback, nullptr);
}

// Builds the same request and response pair a real answer would bring, so the callback can read
// the URL, type and tag as usual. With no callback there is nobody to tell, and nothing is queued.
void Http::reportFailureOnNextFrame(const std::string& url, eng::HttpRequest::Type type, const Callback& callback,
                                    const char* tag, const std::string& error) {
    if (!callback) return;
    auto* request = new eng::HttpRequest();
    request->setUrl(url);
    request->setRequestType(type);
    request->setResponseCallback(callback);
    if (tag && *tag) request->setTag(tag);
    auto* response = new eng::HttpResponse(request);
    request->release();  // the response keeps it
    response->setSucceed(false);
    response->setResponseCode(0);
    response->setErrorBuffer(error);
    // Released with the queued work, whether it runs or is dropped.
    std::shared_ptr<eng::HttpResponse> held(response, [](eng::HttpResponse* r) { r->release(); });
    // The lambda shares ownership of the response, so copies of the queued work still lead to a
    // single release. The response in turn keeps the request whose callback is called here.
    eng::runOnMainThread([held] {
        eng::HttpRequest* origin = held->getHttpRequest();
        origin->getResponseCallback()(eng::HttpClient::getInstance(), held.get());
    });
}

void Http::setConnectTimeout(int seconds) { eng::HttpClient::getInstance()->setTimeoutForConnect(seconds); }

void Http::setReadTimeout(int seconds) { eng::HttpClient::getInstance()->setTimeoutForRead(seconds); }

int Http::getConnectTimeout() { return eng::HttpClient::getInstance()->getTimeoutForConnect(); }

int Http::getReadTimeout() { return eng::HttpClient::getInstance()->getTimeoutForRead(); }

void Http::removeHttpClient() { eng::HttpClient::destroyInstance(); }

}  // namespace KX
