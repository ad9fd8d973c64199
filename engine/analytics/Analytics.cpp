/*
 * Keeps the process's one analytics backend and creates the file-writing one on demand whenever
 * the slot is empty.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/FileAnalytics.h"

namespace engine {
namespace {

std::unique_ptr<AnalyticsBackend>& Backend() {
    static std::unique_ptr<AnalyticsBackend> backend;
    return backend;
}

} // namespace

void Analytics::SetBackend(std::unique_ptr<AnalyticsBackend> backend) {
    // The replaced backend is destroyed here, so references from earlier Get calls end with it.
    Backend() = std::move(backend);
}

AnalyticsBackend& Analytics::Get() {
    auto& backend = Backend();
    if (!backend) backend = std::make_unique<FileAnalytics>();
    return *backend;
}

} // namespace engine
