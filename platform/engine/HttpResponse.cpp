/*
 * Holds one reference to the request from construction until destruction.
 */
#include "engine/HttpResponse.h"

#include "engine/HttpRequest.h"

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request) { safeRetain(_request); }

HttpResponse::~HttpResponse() { safeRelease(_request); }

}  // namespace eng
