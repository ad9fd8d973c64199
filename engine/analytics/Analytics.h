#pragma once
// engine::Analytics: the backend in force. The default writes to analytics.jsonl in the data folder;
// tests install a RecordingAnalytics.

#include "engine/analytics/AnalyticsBackend.h"

#include <memory>
#include <utility>

namespace engine {

class Analytics {
public:
    // A null backend means the default file backend.
    static void SetBackend(std::unique_ptr<AnalyticsBackend> backend);
    static AnalyticsBackend& Get();

    // Installs a new backend and returns it: `auto& events = Analytics::Install<RecordingAnalytics>();`
    template <class B, class... Args> static B& Install(Args&&... args) {
        auto backend = std::make_unique<B>(std::forward<Args>(args)...);
        B& installed = *backend;
        SetBackend(std::move(backend));
        return installed;
    }
};

} // namespace engine
