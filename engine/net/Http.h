#pragma once
// HTTP GET for the game. Requests advance only inside Http::Poll(), which the app runs once a frame (in the
// events stage) through InstallFrameHook(); nothing waits on the network inside a frame.
//
//   auto request = engine::Http::Get("https://example.com/data.csv");
//   while (!request->IsDone()) co_await engine::WaitForNextFrame{};
//   if (request->Result() == engine::HttpResult::Success) Use(request->Text());

#include "engine/net/HttpRequest.h"

#include <memory>
#include <string_view>

namespace engine {

class Http {
public:
    // Starts a GET. The request is kept alive until it finishes, whether or not the caller holds it.
    static HttpRequestPtr Get(std::string_view url, HttpOptions options = {});
    static void Abort(const HttpRequestPtr& request);
    static void Poll();
    static int ActiveCount();

    // Runs Poll() in the events stage of every frame of the current World; returns the hook id. A reset
    // World has no hooks, so call this again after World::Reset().
    static int InstallFrameHook();

    // libcurl (the default), or another backend such as FakeHttp. Requests under way on the old backend
    // end as connection errors.
    static void SetBackend(std::unique_ptr<HttpBackend> backend);
    static void UseCurl();
    static HttpBackend& Backend();
    // Ends every request under way and releases the backend (the app calls this before exit).
    static void Shutdown();
};

} // namespace engine
