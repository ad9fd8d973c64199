#include "engine/render/RenderSystem.h"

#include "engine/core/SmallSort.h"
#include "engine/core/Transform.h"
#include "engine/platform/FrameHook.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// How close two cap corners must be to count as one point, in world units.
constexpr float kFlush = 1e-3f;

struct Pass {
    int id;
    int order;
    std::function<void(DrawList&)> fn;
};

// A prism mesh under one turn (the first three columns of a model matrix): for its cap corners, then the
// centres of its top and bottom caps, the products glm forms in model * (v, 1) before the translation is
// added. Prisms that share a mesh and a turn (the tiles of a board) share these, and placing a corner is then
// two additions with the same roundings as the full product.
struct Turned {
    const Mesh* mesh = nullptr;
    glm::vec4 turn[3]{};
    std::vector<glm::vec4> xy; // turn[0] * x + turn[1] * y
    std::vector<glm::vec4> z;  // turn[2] * z
};

// A solid prism placed in the world, for finding prisms stacked flush on one another.
struct Prism {
    MeshRenderer* renderer;
    const Turned* turned;
    glm::vec4 move; // the translation of the model matrix
    glm::vec3 foot; // the centre of the bottom cap
    glm::vec3 top;  // the centre of the top cap
};

struct State {
    DrawList frame;
    // Scratch for MarkCoveredCaps, kept from frame to frame.
    std::vector<Prism> prisms;
    std::deque<Turned> turned; // the first `turnedUsed` are this frame's (a deque: prisms point into it)
    size_t turnedUsed = 0;
    std::vector<int32_t> buckets; // of the grid of feet: the first prism in each (-1: none)
    std::vector<int32_t> next;    // per prism: the next one in its bucket
    std::vector<uint32_t> rank;   // per prism: its place in the order of feet along x
    std::vector<std::pair<float, uint32_t>> byX;
    bool hideCoveredCaps = true;
    bool framesWanted = true;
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

// Corner k of a prism (see Turned) in the world: (xy + (z + move)), as glm adds up model * (v, 1).
glm::vec3 Corner(const Prism& p, size_t k) {
    const glm::vec4 v = p.turned->xy[k] + (p.turned->z[k] + p.move);
    return {v.x, v.y, v.z};
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Two points count as one: no axis differs by more than kFlush.
bool Flush(const glm::vec3& a, const glm::vec3& b) {
    return !(std::abs(a.x - b.x) > kFlush) && !(std::abs(a.y - b.y) > kFlush) &&
           !(std::abs(a.z - b.z) > kFlush);
}

// `upper` stands flush on `lower`: the lower's top ring and the upper's bottom ring are the same points in
// the world, corner by corner (same footprint, same turn), so both caps are inside the pair.
bool StandsOn(const Prism& upper, const Prism& lower) {
    const size_t n = static_cast<size_t>(upper.turned->mesh->capCorners);
    if (static_cast<size_t>(lower.turned->mesh->capCorners) != n) return false;
#if defined(__SSE2__)
    const glm::vec4* uxy = upper.turned->xy.data() + n;
    const glm::vec4* uz = upper.turned->z.data() + n;
    const glm::vec4* lxy = lower.turned->xy.data();
    const glm::vec4* lz = lower.turned->z.data();
    const __m128 um = _mm_loadu_ps(&upper.move[0]), lm = _mm_loadu_ps(&lower.move[0]);
    const __m128 noSign = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)), flush = _mm_set1_ps(kFlush);
    for (size_t i = 0; i < n; ++i) {
        const __m128 a = _mm_add_ps(_mm_loadu_ps(&uxy[i][0]), _mm_add_ps(_mm_loadu_ps(&uz[i][0]), um));
        const __m128 b = _mm_add_ps(_mm_loadu_ps(&lxy[i][0]), _mm_add_ps(_mm_loadu_ps(&lz[i][0]), lm));
        const __m128 apart = _mm_cmpgt_ps(_mm_and_ps(_mm_sub_ps(a, b), noSign), flush);
        if (_mm_movemask_ps(apart) & 7) return false;
    }
#else
    for (size_t i = 0; i < n; ++i)
        if (!Flush(Corner(upper, n + i), Corner(lower, i))) return false;
#endif
    return true;
}

// The turned corners of `mesh` under `model` (one of the last few made this frame when they match).
const Turned* TurnedFor(State& s, const Mesh* mesh, const glm::mat4& model) {
    const auto same = [&](const Turned& t) {
        return t.mesh == mesh && std::memcmp(t.turn, &model[0][0], sizeof(t.turn)) == 0;
    };
    for (size_t back = 1; back <= 4 && back <= s.turnedUsed; ++back)
        if (same(s.turned[s.turnedUsed - back])) return &s.turned[s.turnedUsed - back];
    if (s.turnedUsed == s.turned.size()) s.turned.emplace_back();
    Turned& t = s.turned[s.turnedUsed++];
    t.mesh = mesh;
    for (int i = 0; i < 3; ++i)
        t.turn[i] = model[i];
    t.xy.clear();
    t.z.clear();
    const size_t n = static_cast<size_t>(mesh->capCorners);
    auto add = [&](const glm::vec3& p) {
        t.xy.push_back(t.turn[0] * p.x + t.turn[1] * p.y);
        t.z.push_back(t.turn[2] * p.z);
    };
    for (size_t i = 0; i < 2 * n; ++i)
        add(mesh->vertices[i]);
    add(RingCentre(*mesh, 0));
    add(RingCentre(*mesh, mesh->capCorners));
    return &t;
}

// The feet are filed in a grid of cells much wider than kFlush, so the prisms that could stand on a top are
// found in the one to eight cells around it.
constexpr float kCell = 50.0f * kFlush;

int64_t CellOf(float v) {
    const float q = std::clamp(v / kCell, -1e15f, 1e15f);
    const auto i = static_cast<int64_t>(q);
    return static_cast<float>(i) > q ? i - 1 : i; // floor, without a call into the maths library
}

size_t Bucket(int64_t x, int64_t y, int64_t z, size_t mask) {
    const uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                       static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                       static_cast<uint64_t>(z) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ h >> 29) & mask;
}

// Each prism's place in the order of feet along x, as std::sort leaves them: when two prisms could both stand
// on one top, the first in that order is taken.
void RankAlongX(State& s) {
    s.byX.clear();
    for (size_t i = 0; i < s.prisms.size(); ++i)
        s.byX.emplace_back(s.prisms[i].foot.x, static_cast<uint32_t>(i));
    std::sort(s.byX.begin(), s.byX.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    s.rank.resize(s.prisms.size());
    for (size_t i = 0; i < s.byX.size(); ++i)
        s.rank[s.byX[i].second] = static_cast<uint32_t>(i);
}

// Marks the caps that solid prisms hide from each other this frame (the top of a tile with a tile on it,
// the bottom of that tile). Only opaque prisms count: a see-through one would show the cap behind it.
// Lists the active renderers in s.active on the way.
void MarkCoveredCaps(State& s) {
    s.prisms.clear();
    s.turnedUsed = 0;
    s.active.clear();
    for (Renderer* r : s.renderers) {
        const bool active = r->IsActiveAndEnabled();
        if (active) s.active.push_back(r);
        MeshRenderer* m = r->AsMeshRenderer();
        if (!m) continue;
        m->SetCoveredCaps(false, false);
        const Mesh* mesh = m->GetMesh().get();
        if (!s.hideCoveredCaps || !mesh || mesh->capCorners < 3 || mesh->doubleSided ||
            mesh->vertices.size() < static_cast<size_t>(2 * mesh->capCorners) || !active || !m->IsSolid())
            continue;
        const glm::mat4 model = m->GetTransform().LocalToWorldMatrix();
        Prism p{m, TurnedFor(s, mesh, model), model[3], glm::vec3(0.0f), glm::vec3(0.0f)};
        const size_t corners = static_cast<size_t>(2 * mesh->capCorners);
        p.top = Corner(p, corners);
        p.foot = Corner(p, corners + 1);
        // A prism placed nowhere (not a number, or at infinity) stands on nothing.
        if (!Finite(p.foot)) continue;
        s.prisms.push_back(p);
    }
    const size_t n = s.prisms.size();
    if (n < 2) return;
    size_t size = 16;
    while (size < 2 * n)
        size *= 2;
    const size_t mask = size - 1;
    s.buckets.assign(size, -1);
    s.next.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& f = s.prisms[i].foot;
        const size_t b = Bucket(CellOf(f.x), CellOf(f.y), CellOf(f.z), mask);
        s.next[i] = s.buckets[b];
        s.buckets[b] = static_cast<int32_t>(i);
    }
    bool ranked = false;
    for (size_t li = 0; li < n; ++li) {
        const Prism& lower = s.prisms[li];
        const glm::vec3 t = lower.top;
        if (!Finite(t)) continue;
        const float fromX = t.x - kFlush, toX = t.x + kFlush;
        int32_t best = -1;
        auto consider = [&](int32_t i) {
            const Prism& upper = s.prisms[static_cast<size_t>(i)];
            if (static_cast<size_t>(i) == li || upper.foot.x < fromX || upper.foot.x > toX ||
                !Flush(upper.foot, t) || !StandsOn(upper, lower))
                return;
            if (best >= 0) {
                if (!ranked) RankAlongX(s);
                ranked = true;
                if (s.rank[static_cast<size_t>(i)] > s.rank[static_cast<size_t>(best)]) return;
            }
            best = i;
        };
        // Every foot within kFlush of the top lies in these cells (the margin covers rounding): mostly one.
        const int64_t x0 = CellOf(t.x - 2.0f * kFlush), x1 = CellOf(t.x + 2.0f * kFlush);
        const int64_t y0 = CellOf(t.y - 2.0f * kFlush), y1 = CellOf(t.y + 2.0f * kFlush);
        const int64_t z0 = CellOf(t.z - 2.0f * kFlush), z1 = CellOf(t.z + 2.0f * kFlush);
        if (x1 - x0 > 2 || y1 - y0 > 2 || z1 - z0 > 2) { // cannot happen with finite floats; be safe anyway
            for (size_t i = 0; i < n; ++i)
                consider(static_cast<int32_t>(i));
        } else {
            size_t visit[27];
            size_t visits = 0;
            for (int64_t x = x0; x <= x1; ++x)
                for (int64_t y = y0; y <= y1; ++y)
                    for (int64_t z = z0; z <= z1; ++z) {
                        const size_t b = Bucket(x, y, z, mask);
                        if (std::find(visit, visit + visits, b) == visit + visits) visit[visits++] = b;
                    }
            for (size_t v = 0; v < visits; ++v)
                for (int32_t i = s.buckets[visit[v]]; i >= 0; i = s.next[static_cast<size_t>(i)])
                    consider(i);
        }
        if (best < 0) continue;
        MeshRenderer* upper = s.prisms[static_cast<size_t>(best)].renderer;
        lower.renderer->SetCoveredCaps(true, lower.renderer->BottomCovered());
        upper->SetCoveredCaps(upper->TopCovered(), true);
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
    if (s.framesWanted)
        for (Camera* c : Camera::AllCameras())
            if (c->IsActiveAndEnabled()) s.cameras.push_back(c);
    StableSortSmall(s.cameras.begin(), s.cameras.end(),
                    [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    s.frame.Clear(s.cameras.empty() ? Color{0.16f, 0.17f, 0.27f, 1.0f}
                                    : s.cameras.front()->BackgroundColor());
    // The caps matter only to what a camera draws.
    if (!s.cameras.empty()) MarkCoveredCaps(s);
    for (Camera* camera : s.cameras) {
        const size_t firstVertex = s.frame.Vertices().size();
        s.queue.Begin(*camera);
        for (Renderer* r : s.active)
            r->Emit(*camera, s.queue);
        s.queue.SortAndEmit(s.frame);
        if (camera->Saturation() != 0.0f) s.frame.Saturate(firstVertex, camera->Saturation());
    }
    for (auto& pass : s.passes)
        pass.fn(s.frame);
}

void RenderSystem::SetFramesWanted(bool on) {
    S().framesWanted = on;
}

bool RenderSystem::FramesWanted() {
    return S().framesWanted;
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
