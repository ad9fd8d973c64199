/*
 * Holds the outcome of one request, which a backend reports through Complete and callers read by
 * polling IsDone or awaiting Done.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* ToString(HttpResult result) {
    switch (result) {
    case HttpResult::InProgress:
        return "InProgress";
    case HttpResult::Success:
        return "Success";
    case HttpResult::ConnectionError:
        return "ConnectionError";
    case HttpResult::ProtocolError:
        return "ProtocolError";
    case HttpResult::DataProcessingError:
        return "DataProcessingError";
    }
    return "?";
}

HttpRequest::HttpRequest(std::string url, HttpOptions options) : m_url(std::move(url)), m_options(options) {}

void HttpRequest::Complete(HttpResult result, long code, std::string body, std::string error) {
    // InProgress is refused because it would finish the task while IsDone still read false.
    if (IsDone() || result == HttpResult::InProgress) return;
    m_result = result;
    m_code = code;
    m_body = std::move(body);
    m_error = std::move(error);
    // Last, so whoever wakes on the task sees the result, body and error in place.
    m_done.TrySetResult();
}

} // namespace engine
