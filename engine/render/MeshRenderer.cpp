#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Material slots whose colour a renderer looks up once per frame (a prism has three).
constexpr int kSlots = 4;

template <typename T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// How one mesh looks under one turn of its model matrix, from one camera in one light: the triangles that
// face the camera with how brightly each is lit, and per vertex the products glm forms in toCamera * (v, 1)
// before the translation is added. Every renderer that draws the mesh turned the same way in a pass (all the
// tiles of a board) shares it: normals are lit and vertices turned once rather than per renderer, and placing
// a vertex is two additions. The roundings are glm's own, so the triangles come out the same. Kept for one
// pass only.
struct Shading {
    struct Face {
        int a, b, c;
        int submesh;
        int slot; // the sub-mesh when it has a slot of its own among the first kSlots, else -1
        float shade;
    };
    uint64_t pass = 0;
    std::shared_ptr<const Mesh> mesh; // held, so its address cannot come back as another mesh's
    glm::mat3 linear{1.0f};           // the model matrix without its translation
    glm::vec4 turn[3]{};              // the first three columns of toCamera
    glm::vec3 forward{0.0f}, toLight{0.0f};
    float ambient = 0.0f, intensity = 0.0f;
    std::vector<Face> faces;   // in the mesh's order
    std::vector<glm::vec4> xy; // per vertex: turn[0] * x + turn[1] * y
    std::vector<glm::vec4> z;  // per vertex: turn[2] * z
};

constexpr size_t kShadings = 4;
Shading g_shadings[kShadings];
size_t g_nextShading = 0;

const Shading& ShadingFor(uint64_t pass, const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model,
                          const glm::mat4& toCamera, const glm::vec3& forward) {
    const glm::mat3 linear(model);
    const glm::vec3 toLight = -RenderSystem::LightDirection();
    const float ambient = RenderSystem::Ambient(), intensity = RenderSystem::LightIntensity();
    for (const Shading& s : g_shadings)
        if (s.pass == pass && s.mesh == mesh && SameBits(s.linear, linear) &&
            SameBits(s.turn[0], toCamera[0]) && SameBits(s.turn[1], toCamera[1]) &&
            SameBits(s.turn[2], toCamera[2]) && SameBits(s.forward, forward) &&
            SameBits(s.toLight, toLight) && s.ambient == ambient && s.intensity == intensity)
            return s;
    // A slot left from an earlier pass if there is one, so steady frames reuse the same slots (and their
    // storage); else the slots in turn.
    Shading* target = nullptr;
    for (Shading& s : g_shadings)
        if (s.pass != pass) {
            target = &s;
            break;
        }
    if (!target) {
        target = &g_shadings[g_nextShading];
        g_nextShading = (g_nextShading + 1) % kShadings;
    }
    Shading& s = *target;
    s.pass = pass;
    s.mesh = mesh;
    s.linear = linear;
    for (int i = 0; i < 3; ++i)
        s.turn[i] = toCamera[i];
    s.forward = forward;
    s.toLight = toLight;
    s.ambient = ambient;
    s.intensity = intensity;
    s.faces.clear();
    s.faces.reserve(mesh->triangles.size());
    const int slots = std::clamp(mesh->submeshCount, 1, kSlots);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const auto& t : mesh->triangles) {
        glm::vec3 normal = glm::normalize(normalMatrix * t.normal);
        if (glm::dot(normal, forward) >= 0.0f) {
            if (!mesh->doubleSided) continue;
            normal = -normal;
        }
        const float shade = std::min(1.0f, ambient + intensity * std::max(0.0f, glm::dot(normal, toLight)));
        const int slot = t.submesh >= 0 && t.submesh < slots ? t.submesh : -1;
        s.faces.push_back(Shading::Face{t.a, t.b, t.c, t.submesh, slot, shade});
    }
    s.xy.clear();
    s.z.clear();
    s.xy.reserve(mesh->vertices.size());
    s.z.reserve(mesh->vertices.size());
    for (const glm::vec3& p : mesh->vertices) {
        s.xy.push_back(s.turn[0] * p.x + s.turn[1] * p.y);
        s.z.push_back(s.turn[2] * p.z);
    }
    return s;
}

} // namespace

void MeshRenderer::Emit(const Camera& camera, RenderQueue& queue) {
    if (!m_mesh || m_mesh->triangles.empty()) return;
    const RenderQueue::View* view = queue.ViewOf(camera);
    std::optional<RenderQueue::View> own;
    if (!view) view = &own.emplace(RenderQueue::ViewFor(camera));
    const glm::mat4 model = GetTransform().LocalToWorldMatrix();
    const glm::mat4 toCamera = view->worldToCamera * model;
    const float halfW = view->halfWidth, halfH = view->halfHeight;
    const float w = view->pixelWidth, h = view->pixelHeight;

    const Shading& shading = ShadingFor(queue.Pass(), m_mesh, model, toCamera, view->forward);
    const size_t n = m_mesh->vertices.size();
    m_screen.resize(n);
    m_depth.resize(n);
    // toCamera * (v, 1) = (turn[0] * x + turn[1] * y) + (turn[2] * z + translation), then to pixels.
    const glm::vec4& move = toCamera[3];
#if defined(__SSE2__)
    const __m128 c3 = _mm_loadu_ps(&move[0]);
    const __m128 halfSize = _mm_setr_ps(halfW, halfH, 1.0f, 1.0f), size = _mm_setr_ps(w, h, 1.0f, 1.0f);
    const __m128 one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
    for (size_t i = 0; i < n; ++i) {
        const __m128 v =
            _mm_add_ps(_mm_loadu_ps(&shading.xy[i][0]), _mm_add_ps(_mm_loadu_ps(&shading.z[i][0]), c3));
        const __m128 pixels = _mm_mul_ps(_mm_mul_ps(_mm_add_ps(_mm_div_ps(v, halfSize), one), half), size);
        m_screen[i] = SDL_FPoint{_mm_cvtss_f32(pixels),
                                 h - _mm_cvtss_f32(_mm_shuffle_ps(pixels, pixels, _MM_SHUFFLE(1, 1, 1, 1)))};
        m_depth[i] = _mm_cvtss_f32(_mm_movehl_ps(v, v));
    }
#else
    for (size_t i = 0; i < n; ++i) {
        const glm::vec4 v = shading.xy[i] + (shading.z[i] + move);
        m_screen[i] = SDL_FPoint{(v.x / halfW + 1.0f) * 0.5f * w, h - (v.y / halfH + 1.0f) * 0.5f * h};
        m_depth[i] = v.z;
    }
#endif
    const float nearPlane = view->nearPlane, farPlane = view->farPlane;
    const bool topCovered = m_mesh->capCorners > 0 && m_topCovered;
    const bool bottomCovered = m_mesh->capCorners > 0 && m_bottomCovered;
    // Each slot's colour looked up once, not per triangle; a slot that is clear or a covered cap is skipped.
    Color slotColor[kSlots];
    bool skip[kSlots];
    const int slots = std::clamp(m_mesh->submeshCount, 1, kSlots);
    for (int i = 0; i < slots; ++i) {
        const Material* material = MaterialForSlot(i);
        slotColor[i] = material ? material->GetColor() : Color::White();
        skip[i] = slotColor[i].a <= 0.0f || (i == 0 && topCovered) || (i == 2 && bottomCovered);
    }
    // Neighbouring triangles often share a face (the two halves of a side): their colour is made once.
    int lastSubmesh = 0;
    float lastShade = -1.0f;
    SDL_Color color{};
    const int order = SortingOrder();
    // The two halves of a quad face, laid out as (a, b, c) then (a, c, d), share the face's depth: the sort
    // keeps them together and the rasteriser paints them as one shape.
    const std::vector<Shading::Face>& faces = shading.faces;
    size_t pairedIndex = faces.size();
    float pairedDepth = 0.0f;
    for (size_t k = 0; k < faces.size(); ++k) {
        const Shading::Face& f = faces[k];
        float depth = (m_depth[f.a] + m_depth[f.b] + m_depth[f.c]) / 3.0f;
        if (k == pairedIndex) {
            depth = pairedDepth;
        } else if (k + 1 < faces.size()) {
            const Shading::Face& g = faces[k + 1];
            if (g.a == f.a && g.b == f.c && g.submesh == f.submesh && SameBits(g.shade, f.shade)) {
                depth = (m_depth[f.a] + m_depth[f.b] + m_depth[f.c] + m_depth[g.c]) / 4.0f;
                pairedIndex = k + 1;
                pairedDepth = depth;
            }
        }
        Color base;
        if (f.slot >= 0) {
            if (skip[f.slot]) continue;
            base = slotColor[f.slot];
        } else {
            if ((f.submesh == 0 && topCovered) || (f.submesh == 2 && bottomCovered)) continue;
            const Material* material = MaterialForSlot(f.submesh);
            base = material ? material->GetColor() : Color::White();
            if (base.a <= 0.0f) continue;
        }
        if (depth < nearPlane || depth > farPlane) continue;
        if (f.submesh != lastSubmesh || !SameBits(f.shade, lastShade)) {
            const Color c{base.r * f.shade, base.g * f.shade, base.b * f.shade, base.a};
            color = SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
            lastSubmesh = f.submesh;
            lastShade = f.shade;
        }
        queue.AddFlat(depth, order, m_screen[f.a], m_screen[f.b], m_screen[f.c], color);
    }
}

bool MeshRenderer::IsSolid() const {
    if (!m_mesh) return false;
    for (int slot = 0; slot < m_mesh->submeshCount; ++slot) {
        const Material* material = MaterialForSlot(slot);
        if (material && material->GetColor().a < 1.0f) return false;
    }
    return true;
}

bool MeshRenderer::Raycast(const Ray& ray, float& distance) const {
    if (!m_mesh) return false;
    const glm::mat4 model = GetTransform().LocalToWorldMatrix();
    bool hit = false;
    float best = 0.0f;
    for (const auto& t : m_mesh->triangles) {
        const glm::vec3 a = glm::vec3(model * glm::vec4(m_mesh->vertices[t.a], 1.0f));
        const glm::vec3 b = glm::vec3(model * glm::vec4(m_mesh->vertices[t.b], 1.0f));
        const glm::vec3 c = glm::vec3(model * glm::vec4(m_mesh->vertices[t.c], 1.0f));
        float d = 0.0f;
        if (RayTriangle(ray, a, b, c, d) && (!hit || d < best)) {
            best = d;
            hit = true;
        }
    }
    if (hit) distance = best;
    return hit;
}

int MeshRenderer::AddBlendShape(std::shared_ptr<const Mesh> target) {
    if (!target || !m_baseMesh || target->vertices.size() != m_baseMesh->vertices.size()) return -1;
    m_blendShapes.push_back({std::move(target), 0.0f});
    return static_cast<int>(m_blendShapes.size()) - 1;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return 0.0f;
    return m_blendShapes[index].weight;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    m_blendShapes[index].weight = weight;
    RebuildMorph();
}

void MeshRenderer::RebuildMorph() {
    auto morphed = std::make_shared<Mesh>(*m_baseMesh);
    for (const BlendShape& shape : m_blendShapes) {
        if (shape.weight == 0.0f) continue;
        for (size_t i = 0; i < morphed->vertices.size(); ++i)
            morphed->vertices[i] += (shape.target->vertices[i] - m_baseMesh->vertices[i]) * shape.weight;
    }
    // Flat shading needs the faces' new normals; each keeps the side of its base normal.
    for (Mesh::Triangle& t : morphed->triangles) {
        const glm::vec3 n = glm::cross(morphed->vertices[t.b] - morphed->vertices[t.a],
                                       morphed->vertices[t.c] - morphed->vertices[t.a]);
        const float length = glm::length(n);
        if (length < 1e-12f) continue;
        t.normal = glm::dot(n, t.normal) < 0.0f ? -n / length : n / length;
    }
    m_mesh = std::move(morphed);
}

} // namespace engine
