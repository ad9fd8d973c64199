#include "engine/render/RenderSystem.h"

#include "engine/platform/FrameHook.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

struct Pass {
    int id;
    int order;
    std::function<void(DrawList&)> fn;
};

struct State {
    DrawList frame;
    RenderQueue queue;
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Pass> passes;
    int nextPass = 1;
    glm::vec3 light = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));
    float intensity = 0.6f;
    float ambient = 0.45f;
};

State& S() {
    static State s;
    return s;
}

void DrawHook() {
    RenderSystem::BuildFrame();
}
constinit FrameHook g_hook(FrameStage::Draw, &DrawHook);

} // namespace

void RenderSystem::EnsureInstalled() {
    g_hook.Ensure();
}

const DrawList& RenderSystem::LastFrame() {
    return S().frame;
}

void RenderSystem::BuildFrame() {
    State& s = S();
    s.cameras.clear();
    for (Camera* c : Camera::AllCameras())
        if (c->IsActiveAndEnabled()) s.cameras.push_back(c);
    std::stable_sort(s.cameras.begin(), s.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    s.frame.Clear(s.cameras.empty() ? Color{0.16f, 0.17f, 0.27f, 1.0f}
                                    : s.cameras.front()->BackgroundColor());
    for (Camera* camera : s.cameras) {
        s.queue.Clear();
        for (Renderer* r : s.renderers)
            if (r->IsActiveAndEnabled()) r->Emit(*camera, s.queue);
        s.queue.SortAndEmit(s.frame);
    }
    for (auto& pass : s.passes)
        pass.fn(s.frame);
}

int RenderSystem::AddPass(int order, std::function<void(DrawList&)> pass) {
    State& s = S();
    const int id = s.nextPass++;
    s.passes.push_back(Pass{id, order, std::move(pass)});
    std::stable_sort(s.passes.begin(), s.passes.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(S().passes, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::SetLight(const glm::vec3& direction, float intensity, float ambient) {
    State& s = S();
    if (glm::length(direction) > 1e-6f) s.light = glm::normalize(direction);
    s.intensity = std::clamp(intensity, 0.0f, 1.0f);
    s.ambient = std::clamp(ambient, 0.0f, 1.0f);
}

glm::vec3 RenderSystem::LightDirection() {
    return S().light;
}
float RenderSystem::LightIntensity() {
    return S().intensity;
}
float RenderSystem::Ambient() {
    return S().ambient;
}

void RenderSystem::Register(Renderer* r) {
    EnsureInstalled();
    auto& list = S().renderers;
    if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    std::erase(S().renderers, r);
}

} // namespace engine
