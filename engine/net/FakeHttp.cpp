/*
 * Plays back scripted answers in place of a network. Respond and Fail fill a table keyed by URL,
 * Start queues a request with a countdown, and Poll counts down and completes what is due. The
 * delay is read at Start but the answer itself at completion, so a script changed in between
 * changes the outcome but not the timing.
 */
#include "engine/net/FakeHttp.h"

#include <algorithm>

namespace engine {

// A second call for the same URL replaces the first. Status 404 gives a protocol error with the
// text "HTTP 404".
void FakeHttp::Respond(const std::string& url, long status, std::string body, int afterPolls) {
    const HttpResult result = status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    m_answers[url] = {result, status, std::move(body), status >= 400 ? "HTTP " + std::to_string(status) : "",
                      afterPolls};
}

void FakeHttp::Fail(const std::string& url, HttpResult result, std::string error, int afterPolls) {
    m_answers[url] = {result, 0, {}, std::move(error), afterPolls};
}

void FakeHttp::Start(const HttpRequestPtr& request) {
    m_requested.push_back(request->Url());
    auto it = m_answers.find(request->Url());
    // At least one poll, so no request completes inside Start.
    m_pending.push_back({request, it == m_answers.end() ? 1 : std::max(1, it->second.afterPolls)});
}

void FakeHttp::Poll() {
    std::vector<HttpRequestPtr> due;
    std::erase_if(m_pending, [&](Pending& p) {
        // With afterPolls 3 the counter goes 2, 1, 0 and the request falls due on the third poll.
        if (--p.pollsLeft > 0) return false;
        due.push_back(p.request);
        return true;
    });
    // Completed outside the list walk: a continuation may start another request.
    for (const HttpRequestPtr& r : due) {
        auto it = m_answers.find(r->Url());
        if (it == m_answers.end())
            r->Complete(HttpResult::ConnectionError, 0, {}, "no scripted answer for " + r->Url());
        else
            r->Complete(it->second.result, it->second.status, it->second.body, it->second.error);
    }
}

void FakeHttp::Abort(const HttpRequestPtr& request) {
    const auto before = m_pending.size();
    std::erase_if(m_pending, [&](const Pending& p) { return p.request == request; });
    // An unchanged size means the request was not pending here, so it is left alone.
    if (m_pending.size() != before) request->Complete(HttpResult::ConnectionError, 0, {}, "aborted");
}

void FakeHttp::AbortAll() {
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (const Pending& p : pending)
        p.request->Complete(HttpResult::ConnectionError, 0, {}, "aborted");
}

} // namespace engine
