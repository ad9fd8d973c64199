#pragma once
// A scripted HTTP backend for tests: answers by exact URL on the next Poll() (or after a number of polls),
// records what was asked for, and never touches the network.
//
//   auto fake = std::make_unique<engine::FakeHttp>();
//   fake->Respond("https://example.com/a.csv", 200, "a,b\n1,2");
//   engine::FakeHttp& script = *fake;
//   engine::Http::SetBackend(std::move(fake));

#include "engine/net/HttpRequest.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class FakeHttp final : public HttpBackend {
public:
    // Status 400 and up completes as a protocol error, like the real backend.
    void Respond(const std::string& url, long status, std::string body, int afterPolls = 1);
    void Fail(const std::string& url, HttpResult result, std::string error, int afterPolls = 1);

    const std::vector<std::string>& Requested() const { return m_requested; }

    void Start(const HttpRequestPtr& request) override;
    void Poll() override;
    void Abort(const HttpRequestPtr& request) override;
    void AbortAll() override;
    int ActiveCount() const override { return static_cast<int>(m_pending.size()); }

private:
    struct Answer {
        HttpResult result;
        long status;
        std::string body;
        std::string error;
        int afterPolls;
    };
    struct Pending {
        HttpRequestPtr request;
        int pollsLeft;
    };
    std::map<std::string, Answer> m_answers;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_requested;
};

} // namespace engine
