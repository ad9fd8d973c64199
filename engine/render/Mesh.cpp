/*
 * Builds shapes as vertices plus triangles with outward normals. Each builder adds its vertices
 * first, because AddFan and AddTriangle read them by index without checking, and passes a point on
 * the inner side from which the normals are turned away. The finished mesh is returned as const,
 * so renderers can share it; MeshRenderer::RebuildMorph changes a copy.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Mesh::AddTriangle(int a, int b, int c, int submesh, const glm::vec3& inside) {
    Triangle t{a, b, c, submesh, {}};
    const glm::vec3 &pa = vertices[a], &pb = vertices[b], &pc = vertices[c];
    glm::vec3 n = glm::cross(pb - pa, pc - pa);
    const float len = glm::length(n);
    // A triangle without area has no direction, and dividing by its zero length would give NaN, so
    // it gets straight up.
    n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    if (glm::dot(n, (pa + pb + pc) / 3.0f - inside) < 0.0f) {
        n = -n;
        // Swapping two corners makes the winding match the flipped normal.
        std::swap(t.b, t.c);
    }
    t.normal = n;
    triangles.push_back(t);
    submeshCount = std::max(submeshCount, submesh + 1);
}

void Mesh::AddFan(std::initializer_list<int> corners, int submesh, const glm::vec3& inside) {
    std::vector<int> c(corners);
    if (c.size() < 3) return;
    const glm::vec3 &p0 = vertices[c[0]], &p1 = vertices[c[1]], &p2 = vertices[c[2]];
    // The first triangle decides for the whole fan. Left to AddTriangle, each triangle would swap
    // its own corners, and the layout (a, b, c), (a, c, d) that MeshRenderer::Emit pairs into one
    // face would be lost.
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), (p0 + p1 + p2) / 3.0f - inside) < 0.0f)
        std::reverse(c.begin() + 1, c.end()); // turn the other way round, keeping the fan's centre
    for (size_t i = 1; i + 1 < c.size(); ++i)
        AddTriangle(c[0], c[i], c[i + 1], submesh, inside);
}

glm::vec3 Mesh::BoundsMin() const {
    glm::vec3 m(0.0f);
    if (vertices.empty()) return m;
    // Starting from zero instead would pull the origin into the bounds of a mesh that lies away
    // from it.
    m = vertices[0];
    for (const auto& v : vertices)
        m = glm::min(m, v);
    return m;
}

glm::vec3 Mesh::BoundsMax() const {
    glm::vec3 m(0.0f);
    if (vertices.empty()) return m;
    m = vertices[0];
    for (const auto& v : vertices)
        m = glm::max(m, v);
    return m;
}

namespace {

std::shared_ptr<Mesh> Prism(float radius, float bottom, float top) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 centre(0.0f, (bottom + top) * 0.5f, 0.0f);
    for (int ring = 0; ring < 2; ++ring) {
        const float y = ring == 0 ? top : bottom;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corner 1 at 90 degrees, on +z, and corner 4 on -z.
            const float angle =
                static_cast<float>(std::numbers::pi) / 180.0f * (30.0f + 60.0f * static_cast<float>(i));
            m->vertices.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
        }
    }
    m->vertices.emplace_back(0.0f, top, 0.0f);    // 12: top centre
    m->vertices.emplace_back(0.0f, bottom, 0.0f); // 13: bottom centre
    // Corner 0 is repeated to close the ring: 8 entries make 6 triangles.
    m->AddFan({12, 0, 1, 2, 3, 4, 5, 0}, 0, centre);
    for (int i = 0; i < 6; ++i) {
        // For i = 5, j wraps to 0 and the side is 5, 0, 6, 11.
        const int j = (i + 1) % 6;
        m->AddFan({i, j, 6 + j, 6 + i}, 1, centre);
    }
    m->AddFan({13, 6, 7, 8, 9, 10, 11, 6}, 2, centre);
    m->capCorners = 6;
    return m;
}

} // namespace

std::shared_ptr<const Mesh> Mesh::HexPrism(float radius, float height) {
    return Prism(radius, 0.0f, height);
}

std::shared_ptr<const Mesh> Mesh::HexPlate(float radius, float thickness) {
    return Prism(radius, -thickness, 0.0f);
}

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    // The three bits of i pick the signs of x, y and z: corner 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        m->vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Corners go round each face; the direction does not matter, as AddFan turns the fan outward.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        m->AddFan({f[0], f[1], f[2], f[3]}, 0, glm::vec3(0.0f));
    return m;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    // The inner point lies at +z, so the normals come out along -z.
    m->AddTriangle(0, 1, 2, 0, glm::vec3(0.0f, 0.0f, 1.0f));
    m->AddTriangle(0, 2, 3, 0, glm::vec3(0.0f, 0.0f, 1.0f));
    m->doubleSided = true;
    return m;
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::clamp(segments, 3, 128);
    rings = std::clamp(rings, 2, 128);
    auto m = std::make_shared<Mesh>();
    const float pi = static_cast<float>(std::numbers::pi);
    for (int r = 0; r <= rings; ++r) {
        const float phi = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s < segments; ++s) {
            const float theta = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            m->vertices.emplace_back(radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi),
                                     radius * std::sin(phi) * std::sin(theta));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = r * segments + s, b = r * segments + (s + 1) % segments;
            const int c = (r + 1) * segments + s, d = (r + 1) * segments + (s + 1) % segments;
            // At the top pole a and b coincide, and at the bottom c and d do, so one triangle of
            // the pair is left out there: 16 segments and 10 rings give 2 * 16 * 9 = 288
            // triangles.
            if (r != 0) m->AddTriangle(a, b, d, 0, glm::vec3(0.0f));
            if (r != rings - 1) m->AddTriangle(a, d, c, 0, glm::vec3(0.0f));
        }
    }
    return m;
}

} // namespace engine
