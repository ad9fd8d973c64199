/*
 * Forwards the static HTTP calls to one process-wide backend, created as libcurl on first need.
 * Poll and ActiveCount do not create it, so a program that makes no request never starts libcurl
 * through them.
 */
#include "engine/net/Http.h"

#include "engine/core/World.h"
#include "engine/net/CurlHttp.h"

namespace engine {

namespace {

std::unique_ptr<HttpBackend>& Current() {
    static std::unique_ptr<HttpBackend> backend;
    return backend;
}

} // namespace

HttpBackend& Http::Backend() {
    auto& b = Current();
    if (!b) b = std::make_unique<CurlHttp>();
    return *b;
}

// The request may already be done on return, as CurlHttp completes it at once when a transfer
// cannot start.
HttpRequestPtr Http::Get(std::string_view url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>(std::string(url), options);
    Backend().Start(request);
    return request;
}

void Http::Abort(const HttpRequestPtr& request) {
    if (request) Backend().Abort(request);
}

void Http::Poll() {
    if (Current()) Current()->Poll();
}

int Http::ActiveCount() {
    return Current() ? Current()->ActiveCount() : 0;
}

int Http::InstallFrameHook() {
    return World::Get().AddStageHook(FrameStage::Events, [] { Poll(); });
}

void Http::SetBackend(std::unique_ptr<HttpBackend> backend) {
    // Completes the old backend's requests before it is destroyed; otherwise code waiting on
    // IsDone could wait forever.
    if (Current()) Current()->AbortAll();
    Current() = std::move(backend);
}
void Http::UseCurl() {
    SetBackend(std::make_unique<CurlHttp>());
}
void Http::Shutdown() {
    SetBackend(nullptr);
}

} // namespace engine
