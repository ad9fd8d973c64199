#pragma once
// One HTTP GET under way or finished. Requests are driven by Http::Poll() once a frame on the main thread;
// a routine waits with `while (!request->IsDone()) co_await WaitForNextFrame{};`, a task with
// `co_await request->Done();`.

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,     // no answer: refused, unreachable, name not found, timed out, TLS failure
    ProtocolError,       // the server answered with an error status (400 and up)
    DataProcessingError, // the answer could not be taken in: too large, bad content encoding
};

const char* ToString(HttpResult result);

struct HttpOptions {
    double timeoutSeconds = 30.0; // whole transfer, redirects included
    double connectTimeoutSeconds = 10.0;
    size_t maxBodyBytes = 16u << 20; // a larger body fails as a data-processing error
};

class HttpRequest {
public:
    HttpRequest(std::string url, HttpOptions options);

    const std::string& Url() const { return m_url; }
    const HttpOptions& Options() const { return m_options; }

    bool IsDone() const { return m_result != HttpResult::InProgress; }
    HttpResult Result() const { return m_result; }
    // The HTTP status of the last response (after redirects), 0 when there was none.
    long ResponseCode() const { return m_code; }
    // The response body (also for error statuses), empty on connection errors.
    const std::string& Text() const { return m_body; }
    // What went wrong, empty on success.
    const std::string& Error() const { return m_error; }

    // Completes when the request is done (whatever the result).
    Task<> Done() const { return m_done.GetTask(); }

    // Backends: records the outcome once; later calls are ignored.
    void Complete(HttpResult result, long code, std::string body, std::string error);

private:
    std::string m_url;
    HttpOptions m_options;
    HttpResult m_result = HttpResult::InProgress;
    long m_code = 0;
    std::string m_body;
    std::string m_error;
    CompletionSource<void> m_done;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// Where requests go: libcurl in the game (CurlHttp), a scripted fake in tests (FakeHttp).
class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    virtual void Start(const HttpRequestPtr& request) = 0;
    // Moves every transfer on without blocking and completes those that finished.
    virtual void Poll() = 0;
    // Drops a request under way; it completes as a connection error "aborted".
    virtual void Abort(const HttpRequestPtr& request) = 0;
    virtual void AbortAll() = 0;
    virtual int ActiveCount() const = 0;
};

} // namespace engine
