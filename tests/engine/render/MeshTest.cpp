// The procedural meshes: outward normals that agree with the winding, and faces laid out as fans, which the
// renderer keeps together and the rasteriser paints two triangles at a time.

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <utility>

namespace {

using engine::Mesh;

TEST(MeshTest, NormalsPointOutAndFacesComeAsFans) {
    const std::pair<std::string, std::shared_ptr<const Mesh>> meshes[] = {
        {"prism", Mesh::HexPrism(0.45f, 0.12f)},
        {"plate", Mesh::HexPlate(0.5f, 0.1f)},
        {"box", Mesh::Box({1.0f, 2.0f, 3.0f})},
    };
    for (const auto& [name, mesh] : meshes) {
        const glm::vec3 centre = (mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f;
        int joined = 0;
        for (size_t k = 0; k < mesh->triangles.size(); ++k) {
            const Mesh::Triangle& t = mesh->triangles[k];
            const glm::vec3 &a = mesh->vertices[t.a], &b = mesh->vertices[t.b], &c = mesh->vertices[t.c];
            const glm::vec3 wound = glm::normalize(glm::cross(b - a, c - a));
            EXPECT_GT(glm::dot(wound, t.normal), 0.999f) << name << " triangle " << k;
            EXPECT_GT(glm::dot(t.normal, (a + b + c) / 3.0f - centre), 0.0f) << name << " triangle " << k;
            if (k == 0) continue;
            const Mesh::Triangle& prev = mesh->triangles[k - 1];
            if (prev.submesh != t.submesh || glm::dot(prev.normal, t.normal) < 0.999f) continue;
            EXPECT_EQ(t.a, prev.a) << name << " triangle " << k;
            EXPECT_EQ(t.b, prev.c) << name << " triangle " << k;
            ++joined;
        }
        EXPECT_GT(joined, 0) << name;
    }
}

} // namespace
