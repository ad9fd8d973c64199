#pragma once
// No window, no events, a virtual clock: every frame lasts 1/target-rate seconds. Frames are drawn only
// when a screenshot is asked for, by SoftwareRasterizer on a surface, so no display is needed.

#include "engine/platform/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const BackendOptions& options);
    bool IsHeadless() const override { return true; }
    void PollEvents() override {}
    void Present(const DrawList&) override {}
    bool SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error) override;
    double EndFrame() override { return 1.0 / m_targetFrameRate; }

private:
    int m_width, m_height;
};

} // namespace engine
