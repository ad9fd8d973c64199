#pragma once
// Triangle meshes for world drawing. Every shape the game shows is made here in code: hex prisms (tiles),
// hex plates (cells), boxes, quads and spheres. Each triangle carries its face normal (flat shading) and a
// sub-mesh index that picks the renderer's material slot.

#include <glm/glm.hpp>

#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

struct Mesh {
    struct Triangle {
        int a = 0, b = 0, c = 0;
        int submesh = 0;
        glm::vec3 normal{0.0f, 1.0f, 0.0f}; // outward, in mesh space
    };

    std::vector<glm::vec3> vertices;
    std::vector<Triangle> triangles;
    int submeshCount = 1;
    bool doubleSided = false; // drawn from behind too (quads)
    // Prisms: vertices [0, n) are the top ring and [n, 2n) the bottom ring, in the same order; sub-mesh 0 is
    // the top cap and 2 the bottom. The render system uses this to leave out the caps where one solid prism
    // stands flush on another (inside a stack, where they can never be seen). 0: not a prism.
    int capCorners = 0;

    // Adds a triangle whose normal points away from `inside` (all the shapes here are convex).
    void AddTriangle(int a, int b, int c, int submesh, const glm::vec3& inside);
    // Adds the convex fan (c0, c1, c2), (c0, c2, c3), ... with normals pointing away from `inside`. Each
    // triangle after the first starts with the fan's centre and the previous one's last corner: the layout
    // the renderer keeps together as one face and the rasteriser paints two at a time as one quad.
    void AddFan(std::initializer_list<int> corners, int submesh, const glm::vec3& inside);
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    // A hexagonal prism standing on y = 0, corners at `radius` from the axis, pointed along +z and -z
    // (rows of cells run along x). Sub-meshes: 0 top, 1 sides, 2 bottom.
    static std::shared_ptr<const Mesh> HexPrism(float radius = 0.5f, float height = 1.0f);
    // A thin hex prism (a board cell), top at y = 0. Sub-meshes as HexPrism.
    static std::shared_ptr<const Mesh> HexPlate(float radius = 0.5f, float thickness = 0.1f);
    // A box centred on the origin. Sub-mesh 0.
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A unit square in the x-y plane centred on the origin, facing -z; drawn from both sides. Sub-mesh 0.
    static std::shared_ptr<const Mesh> Quad();
    // A sphere centred on the origin. Sub-mesh 0.
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
};

} // namespace engine
