#pragma once
// One HTTP request for the shared client: URL, method, header lines, body,
// tag and the completion that receives the response on the main thread.
// Once sent, the request must not be changed; the client keeps a reference
// until its completion has run.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    // Autoreleased.
    static HttpRequest* create();

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    static const char* typeName(Type type);

    // Whole "Name: value" lines, sent in this order; empty lines are kept here
    // but never reach the wire.
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // Bytes with a length; no terminator is added or expected.
    void setRequestData(const char* data, size_t length);
    const char* getRequestData() const { return _data.data(); }
    size_t getRequestDataSize() const { return _data.size(); }

    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }

    // A request whose answer does not depend on the requests sent before it
    // (a read of one document) may run beside the others instead of after
    // them. Off by default: requests keep the order they were sent in.
    void setRunsBesideOthers(bool beside) { _besideOthers = beside; }
    bool runsBesideOthers() const { return _besideOthers; }

private:
    std::string _url;
    Type _type = Type::UNKNOWN;
    std::vector<std::string> _headers;
    std::vector<char> _data;
    std::string _tag;
    Callback _callback;
    bool _besideOthers = false;
};

}  // namespace eng
