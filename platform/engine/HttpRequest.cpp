/*
 * Creates requests, turns method types into their wire names and stores a private copy of the body
 * bytes.
 */
#include "engine/HttpRequest.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    return eng::create<HttpRequest>([](HttpRequest*) {});
}

const char* HttpRequest::typeName(Type type) {
    switch (type) {
        case Type::GET:
            return "GET";
        case Type::POST:
            return "POST";
        case Type::PUT:
            return "PUT";
        case Type::DELETE:
            return "DELETE";
        case Type::UNKNOWN:
            break;
    }
    return "UNKNOWN";
}

void HttpRequest::setRequestData(const char* data, size_t length) {
    // A null pointer or zero length empties the body, so bytes from an earlier call do not linger.
    if (data && length > 0)
        _data.assign(data, data + length);
    else
        _data.clear();
}

}  // namespace eng
