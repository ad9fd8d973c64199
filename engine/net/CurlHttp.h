#pragma once
// HTTP through libcurl's multi interface: transfers advance inside Poll(), which never blocks, on the main
// thread. (libcurl may resolve host names on a helper thread of its own; none of our state is touched there.)
// Only http and https are allowed, also for redirects, which are followed (up to 10).

#include "engine/net/HttpRequest.h"

#include <memory>
#include <vector>

namespace engine {

class CurlHttp final : public HttpBackend {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Start(const HttpRequestPtr& request) override;
    void Poll() override;
    void Abort(const HttpRequestPtr& request) override;
    void AbortAll() override;
    int ActiveCount() const override { return static_cast<int>(m_transfers.size()); }

    struct Transfer; // one easy handle and what it has received

private:
    void Finish(Transfer& transfer, int curlCode);
    void Remove(Transfer& transfer);

    void* m_multi = nullptr; // CURLM*
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

} // namespace engine
