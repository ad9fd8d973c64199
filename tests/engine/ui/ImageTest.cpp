/*
 * Checks the vertex lists that images build for filled, sliced and modified meshes, and the
 * built-in sprites behind them. The cases change an image through its setters and read Vertices()
 * straight afterwards without stepping a frame, so the list has to be current whenever it is asked
 * for. Positions are in the element's own units with the origin at its centre, and three
 * consecutive vertices make one triangle.
 */
#include "UiFixture.h"

#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"

#include <cmath>

namespace {

using engine::FillMethod;

// Sums half the absolute cross product of two edges of each triangle, ignoring z. Winding does not
// matter, but overlapping triangles count twice. A 200 x 100 quad gives two triangles of 10000, so
// 20000; an empty list gives 0.
float Area(const std::vector<engine::UiVertex>& v) {
    float a = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec3 e1 = v[i + 1].position - v[i].position, e2 = v[i + 2].position - v[i].position;
        a += std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
    }
    return a;
}

TEST_F(UiFixture, FilledImageCoversItsFillAmount) {
    auto& rt = Element("Fill", {200, 100});
    auto& img = rt.GetGameObject().AddComponent<engine::Image>();
    img.SetType(engine::ImageType::Filled);
    const std::tuple<FillMethod, int, bool> kinds[] = {
        {FillMethod::Horizontal, 0, true}, {FillMethod::Horizontal, 1, true},
        {FillMethod::Vertical, 0, true},   {FillMethod::Radial360, 0, true},
        {FillMethod::Radial360, 2, false}, {FillMethod::Radial360, 3, true},
    };
    for (const auto& [method, origin, clockwise] : kinds) {
        img.SetFillMethod(method);
        img.SetFillOrigin(origin);
        img.SetFillClockwise(clockwise);
        // A radial fill sweeps an angle, so only whole eighths of a turn cover the same share of area.
        const std::vector<float> amounts = method == FillMethod::Radial360
                                               ? std::vector<float>{0.25f, 0.5f, 1.0f}
                                               : std::vector<float>{0.25f, 0.6f, 1.0f};
        for (float amount : amounts) {
            img.SetFillAmount(amount);
            // For example, a horizontal fill of 0.6 must cover 200 * 100 * 0.6 = 12000 square
            // units, whichever side it starts from.
            EXPECT_NEAR(Area(img.Vertices()), 200 * 100 * amount, 1.0f)
                << static_cast<int>(method) << " " << origin << " " << amount;
        }
    }
    // An empty fill has to give no triangles at all, not triangles of zero area.
    img.SetFillAmount(0.0f);
    EXPECT_TRUE(img.Vertices().empty());
    img.SetFillAmount(7.0f); // clamped
    EXPECT_EQ(img.FillAmount(), 1.0f);
    // NaN compares false with everything, so an ordinary clamp can let it through; it has to end
    // up as 0.
    img.SetFillAmount(std::nanf(""));
    EXPECT_EQ(img.FillAmount(), 0.0f);
}

TEST_F(UiFixture, RadialQuarterFromTheBottomClockwiseCoversTheLowerLeft) {
    auto& rt = Element("Fill", {100, 100});
    auto& img = rt.GetGameObject().AddComponent<engine::Image>();
    img.SetType(engine::ImageType::Filled);
    // Method, origin and direction are left at their defaults, so this also pins those: a radial
    // fill that starts at the bottom and turns clockwise, towards the left.
    img.SetFillAmount(0.25f);
    for (const auto& v : img.Vertices()) {
        EXPECT_LE(v.position.x, 0.0f + 1e-4f);
        EXPECT_LE(v.position.y, 0.0f + 1e-4f);
    }
}

TEST_F(UiFixture, SlicedImageKeepsItsCorners) {
    auto& rt = Element("Panel", {400, 200});
    auto& img = rt.GetGameObject().AddComponent<engine::Image>();
    img.SetSprite(engine::Sprites::Get("RoundedRect"));
    img.SetType(engine::ImageType::Sliced);
    const auto& v = img.Vertices();
    // Three columns by three rows of pieces, each with two triangles of three vertices, make 54.
    EXPECT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(Area(v), 400 * 200, 1.0f);
    // The bottom-left piece keeps the sprite's border size.
    float minX = 1e9f, cornerX = 1e9f;
    for (const auto& p : v)
        minX = std::min(minX, p.position.x);
    // Finds the second smallest x, which is the inner edge of the left column. The 1e-3 margin
    // keeps vertices on the outer edge from counting as that second value.
    for (const auto& p : v)
        if (p.position.x > minX + 1e-3f) cornerX = std::min(cornerX, p.position.x);
    EXPECT_NEAR(cornerX - minX, engine::Sprites::Get("RoundedRect")->border.x, 1e-3f);
}

struct Doubler : engine::MeshModifier {
    glm::vec3 offset{5, -5, 0};
    void ModifyMesh(std::vector<engine::UiVertex>& v) override {
        std::vector<engine::UiVertex> out; // the shadow first, so the original is drawn over it
        // Each vertex is copied by value, so v still holds the untouched original when it is
        // appended below.
        for (auto copy : v) {
            copy.position += offset;
            copy.color = engine::Color::Black();
            out.push_back(copy);
        }
        out.insert(out.end(), v.begin(), v.end());
        v = std::move(out);
    }
    // Changing offset alone would not tell the graphic that its mesh is out of date, so the
    // rebuild is requested here.
    void Move(glm::vec3 o) {
        offset = o;
        SetGraphicDirty();
    }
};

TEST_F(UiFixture, MeshModifierRewritesTheVertexList) {
    auto& rt = Element("Shadowed", {100, 100});
    auto& img = rt.GetGameObject().AddComponent<engine::Image>();
    EXPECT_EQ(img.Vertices().size(), 6u);
    auto& mod = rt.GetGameObject().AddComponent<Doubler>();
    EXPECT_EQ(img.Vertices().size(), 12u);
    EXPECT_EQ(img.Vertices()[0].color, engine::Color::Black());
    mod.Move({1, 1, 0});
    // The first vertex belongs to the shadow: the left edge of a 100 wide image is at -50, and the
    // new offset moves it to -49.
    EXPECT_FLOAT_EQ(img.Vertices()[0].position.x, -50 + 1);
    mod.SetEnabled(false);
    // Back to 6 means the modifier works on a freshly built list, not on its own earlier result.
    EXPECT_EQ(img.Vertices().size(), 6u);
}

TEST(SpritesTest, BuiltInShapesAndIcons) {
    for (const char* name : {"White", "RoundedRect", "Bar", "Circle", "Hexagon", "icon/star", "icon/cog"}) {
        auto s = engine::Sprites::Get(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->Width(), 0) << name;
    }
    engine::LogCapture logs;
    EXPECT_EQ(engine::Sprites::Get("NoSuchSprite"), nullptr);
    EXPECT_EQ(engine::Sprites::Get("icon/no-such-icon"), nullptr);
    EXPECT_TRUE(logs.Contains("no-such-icon"));
    EXPECT_EQ(engine::Sprites::LoadPng("/nonexistent.png", "x"), nullptr);
    // The disc is opaque in the middle and clear in the corner.
    auto circle = engine::Sprites::Get("Circle");
    const auto* px = static_cast<const uint8_t*>(circle->texture->Surface().pixels);
    const int pitch = circle->texture->Surface().pitch;
    // A row takes pitch bytes and a pixel 4, with alpha in the last of them, so this reads the
    // alpha of pixel (64, 64).
    EXPECT_EQ(px[64 * pitch + 64 * 4 + 3], 255);
    EXPECT_EQ(px[0 * pitch + 0 * 4 + 3], 0);
}

} // namespace
