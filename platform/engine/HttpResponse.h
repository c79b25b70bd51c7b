#pragma once
// The answer to one request, handed to its completion on the main thread.
// It keeps the originating request (and so its tag) alive.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class HttpRequest;

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }

    // True only when the transfer completed and the status is 2xx.
    bool isSucceed() const { return _succeed; }
    // 0 when no HTTP answer came.
    long getResponseCode() const { return _code; }
    std::vector<char>* getResponseData() { return &_data; }
    // The raw header bytes as received: the status line and every header line,
    // each with its line ending.
    std::vector<char>* getResponseHeader() { return &_header; }
    // The transport's message, or "HTTP status N" for a non-2xx answer.
    const char* getErrorBuffer() const { return _error.c_str(); }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _code = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeader(std::vector<char> header) { _header = std::move(header); }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    HttpRequest* _request = nullptr;
    bool _succeed = false;
    long _code = 0;
    std::vector<char> _data;
    std::vector<char> _header;
    std::string _error;
};

}  // namespace eng
