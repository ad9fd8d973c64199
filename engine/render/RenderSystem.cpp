#include "engine/render/RenderSystem.h"

#include "engine/core/Transform.h"
#include "engine/platform/FrameHook.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// How close two cap corners must be to count as one point, in world units.
constexpr float kFlush = 1e-3f;

struct Pass {
    int id;
    int order;
    std::function<void(DrawList&)> fn;
};

// A solid prism's cap rings in the world, for finding prisms stacked flush on one another.
struct Prism {
    MeshRenderer* renderer;
    glm::mat4 model;
    glm::vec3 bottomCentre;
};

struct State {
    DrawList frame;
    std::vector<Prism> prisms; // scratch, kept from frame to frame
    bool hideCoveredCaps = true;
    RenderQueue queue;
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> active; // scratch: the renderers drawn this frame, each asked once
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

glm::vec3 RingCentre(const Mesh& mesh, int first) {
    glm::vec3 sum(0.0f);
    for (int i = 0; i < mesh.capCorners; ++i)
        sum += mesh.vertices[static_cast<size_t>(first + i)];
    return sum / static_cast<float>(mesh.capCorners);
}

glm::vec3 Place(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// `upper` stands flush on `lower`: the lower's top ring and the upper's bottom ring are the same points in
// the world, corner by corner (same footprint, same turn), so both caps are inside the pair.
bool StandsOn(const Prism& upper, const Prism& lower) {
    const Mesh& top = *upper.renderer->GetMesh();
    const Mesh& bottom = *lower.renderer->GetMesh();
    if (top.capCorners != bottom.capCorners) return false;
    const int n = top.capCorners;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 a = Place(upper.model, top.vertices[static_cast<size_t>(n + i)]);
        const glm::vec3 b = Place(lower.model, bottom.vertices[static_cast<size_t>(i)]);
        if (glm::any(glm::greaterThan(glm::abs(a - b), glm::vec3(kFlush)))) return false;
    }
    return true;
}

// Marks the caps that solid prisms hide from each other this frame (the top of a tile with a tile on it,
// the bottom of that tile). Only opaque prisms count: a see-through one would show the cap behind it.
// Lists the active renderers in s.active on the way.
void MarkCoveredCaps(State& s) {
    s.prisms.clear();
    s.active.clear();
    for (Renderer* r : s.renderers) {
        const bool active = r->IsActiveAndEnabled();
        if (active) s.active.push_back(r);
        auto* m = dynamic_cast<MeshRenderer*>(r);
        if (!m) continue;
        m->SetCoveredCaps(false, false);
        const Mesh* mesh = m->GetMesh().get();
        if (!s.hideCoveredCaps || !mesh || mesh->capCorners < 3 || mesh->doubleSided ||
            mesh->vertices.size() < static_cast<size_t>(2 * mesh->capCorners) || !active || !m->IsSolid())
            continue;
        const glm::mat4 model = m->GetTransform().LocalToWorldMatrix();
        s.prisms.push_back(Prism{m, model, Place(model, RingCentre(*mesh, mesh->capCorners))});
    }
    if (s.prisms.size() < 2) return;
    std::sort(s.prisms.begin(), s.prisms.end(),
              [](const Prism& a, const Prism& b) { return a.bottomCentre.x < b.bottomCentre.x; });
    for (const Prism& lower : s.prisms) {
        const Mesh& mesh = *lower.renderer->GetMesh();
        const glm::vec3 topCentre = Place(lower.model, RingCentre(mesh, 0));
        auto it = std::lower_bound(s.prisms.begin(), s.prisms.end(), topCentre.x - kFlush,
                                   [](const Prism& p, float x) { return p.bottomCentre.x < x; });
        for (; it != s.prisms.end() && it->bottomCentre.x <= topCentre.x + kFlush; ++it) {
            if (it->renderer == lower.renderer) continue;
            if (glm::any(glm::greaterThan(glm::abs(it->bottomCentre - topCentre), glm::vec3(kFlush))))
                continue;
            if (!StandsOn(*it, lower)) continue;
            lower.renderer->SetCoveredCaps(true, lower.renderer->BottomCovered());
            it->renderer->SetCoveredCaps(it->renderer->TopCovered(), true);
            break;
        }
    }
}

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
    MarkCoveredCaps(s);
    for (Camera* camera : s.cameras) {
        s.queue.Clear();
        for (Renderer* r : s.active)
            r->Emit(*camera, s.queue);
        s.queue.SortAndEmit(s.frame);
    }
    for (auto& pass : s.passes)
        pass.fn(s.frame);
}

void RenderSystem::SetHideCoveredCaps(bool on) {
    S().hideCoveredCaps = on;
}

bool RenderSystem::HideCoveredCaps() {
    return S().hideCoveredCaps;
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
