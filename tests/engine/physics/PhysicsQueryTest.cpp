/*
 * Checks ray and box queries against hex prism, box and sphere colliders, comparing each reported
 * distance with one worked out by hand from the shape's faces, corners or radius. Place makes an
 * object, positions it and adds the collider; Row uses it to build the line of prisms that several
 * tests share. The queries take no scene argument and no test steps the harness, so a collider
 * must be found, and a changed transform, layer or enabled state respected, as soon as it is set.
 * Collider boxes are given by full size, cast boxes by half size.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HexPrismCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace engine;

namespace {

// The flats lie at radius * sqrt(3) / 2 from the centre: 0.57735 * 0.866 = 0.5. Cells one unit
// apart therefore meet exactly at x = 0.5, 1.5 and 2.5.
constexpr float kApothemRadius = 0.57735027f; // corner radius of a hexagon 1 wide across its flats

class PhysicsQuery : public ::testing::Test {
protected:
    template <class C, class... Args> C& Place(const std::string& name, glm::vec3 position, Args&&... args) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        return go.AddComponent<C>(std::forward<Args>(args)...);
    }
    // Four pointy-top prisms in a row along x, one unit apart, flat sides touching.
    std::vector<HexPrismCollider*> Row() {
        std::vector<HexPrismCollider*> row;
        for (int i = 0; i < 4; ++i)
            row.push_back(
                &Place<HexPrismCollider>("Cell" + std::to_string(i), {float(i), 0, 0}, kApothemRadius, 0.4f));
        return row;
    }

    // GoogleTest builds a new fixture for every test, so the harness is in place before the body
    // creates its first object.
    engine::testing::Harness h;
};

TEST_F(PhysicsQuery, NearestAndAllHitsAlongARowOfHexPrisms) {
    auto row = Row();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {2, 0, 0}, hit)); // direction need not be unit length
    EXPECT_EQ(hit.collider, row[0]);
    EXPECT_EQ(hit.GetGameObject()->Name(), "Cell0");
    // Distance is in world units, not multiples of the direction: from -5 to the face at -0.5 is
    // 4.5, where multiples of (2, 0, 0) would give 2.25.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // From the far end, in reverse order: sorted by distance, not by creation.
    auto hits = Physics::RaycastAll({10, 0.1f, 0}, {-1, 0, 0}, 100.0f);
    ASSERT_EQ(hits.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hits[i].collider, row[3 - i]);
        // The last prism's far face is at 3.5, so 10 - 3.5 = 6.5, and each further prism adds one.
        // The ray's height of 0.1 stays below the prisms' top at 0.2.
        EXPECT_NEAR(hits[i].distance, 6.5f + i, 1e-4f);
    }
}

TEST_F(PhysicsQuery, LayerMasksAndMissesAndDisabledColliders) {
    auto row = Row();
    row[1]->GetGameObject().SetLayer(8);
    EXPECT_EQ(Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 100, LayerMask::Of({0})).size(), 3u);
    auto only8 = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 100, LayerMask::Of({8}));
    ASSERT_EQ(only8.size(), 1u);
    EXPECT_EQ(only8[0].collider, row[1]);
    EXPECT_TRUE(Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 100, LayerMask::Nothing()).empty());

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, hit)) << "passes above the prisms (0.2 high)";
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 4.4f)) << "stops short of the first face";
    // A zero direction, a NaN direction and a negative range each count as a miss.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {NAN, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, -1.0f));

    // Two separate switches: the collider alone on one object, the whole object on the other.
    // Prism 1 is still on layer 8 and is found below, so a call without a mask covers that layer
    // too.
    row[0]->SetEnabled(false);
    row[2]->GetGameObject().SetActive(false);
    auto hits = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, row[1]);
    EXPECT_EQ(hits[1].collider, row[3]);
}

TEST_F(PhysicsQuery, RayStartingInsideAColliderDoesNotHitIt) {
    auto row = Row();
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, row[1]);
    // The start is the centre of prism 0, which is left out; the first hit is prism 1's near face
    // at 0.5, the plane it shares with prism 0.
    EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4f);
}

// Pointy-top prisms have a corner along +z and flats along x; flat-top the other way round.
TEST_F(PhysicsQuery, HexOrientationDecidesCornersAndFlats) {
    struct Case {
        HexOrientation orientation;
        glm::vec3 origin, direction;
        float distance;
    };
    // With a corner radius of 1 a corner is met at 5 - 1 = 4, a flat at 5 - 0.866 = 4.134. The
    // last case meets the top face at half the height: 5 - 0.5 = 4.5.
    const float flat = std::sqrt(3.0f) / 2.0f;
    const Case cases[] = {
        {HexOrientation::PointyTop, {0, 0, -5}, {0, 0, 1}, 4.0f},
        {HexOrientation::PointyTop, {-5, 0, 0}, {1, 0, 0}, 5.0f - flat},
        {HexOrientation::FlatTop, {-5, 0, 0}, {1, 0, 0}, 4.0f},
        {HexOrientation::FlatTop, {0, 0, -5}, {0, 0, 1}, 5.0f - flat},
        {HexOrientation::FlatTop, {0, 5, 0}, {0, -1, 0}, 4.5f},
    };
    for (const Case& c : cases) {
        // Each case needs a world without the earlier prisms. In the fourth case, a pointy-top
        // prism left over from the first would be met at its corner at 4.0, ahead of the expected
        // flat at 4.134.
        engine::testing::Harness fresh;
        Place<HexPrismCollider>("Hex", {0, 0, 0}, 1.0f, 1.0f, c.orientation);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

// Colliders follow the transform's world matrix: rotation, scale and parents.
TEST_F(PhysicsQuery, CollidersFollowTheWorldMatrix) {
    GameObject& parent = GameObject::Create("Parent");
    // The parent's scale doubles both the child's offset (1 to 2) and the box's half width (0.5 to
    // 1).
    parent.GetTransform().SetLocalScale({2, 1, 1});
    GameObject& child = GameObject::Create("Box", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0}); // world x = 2
    auto& box = child.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f); // face at 2 - 1

    // The same collider is queried again after the change. Unscaled, its centre is at x = 1, and
    // the 45 degree turn points a corner at the ray, 0.707 from the centre: 5 + 1 - 0.707 = 5.293.
    parent.GetTransform().SetLocalScale({1, 1, 1});
    child.GetTransform().SetLocalEulerAngles({0, 45, 0});
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 6.0f - std::sqrt(0.5f), 1e-4f); // meets the corner
}

TEST_F(PhysicsQuery, SphereHitsAndScale) {
    auto& sphere = Place<SphereCollider>("Ball", {0, 0, 0}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit)) << "from inside";
    // The ray runs along x, whose own scale is 1, yet the radius becomes 0.5 * 3 = 1.5, so the hit
    // is at 5 - 1.5 = 3.5.
    sphere.GetTransform().SetLocalScale({1, 3, 2});
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f) << "radius scaled by the largest axis";
}

TEST_F(PhysicsQuery, BoxCastPicksEveryTouchedCollider) {
    auto row = Row();
    auto& grazed = Place<SphereCollider>("Grazed", {2, 0, 0.7f}, 0.5f);     // reaches z 0.2: touched
    Place<SphereCollider>("Clear", {2, 0, 1.0f}, 0.5f);                     // reaches z 0.5: not
    Place<BoxCollider>("Far", {20, 0, 0}, glm::vec3(1));                    // beyond the cast
    auto& start = Place<BoxCollider>("Start", {-5, 0, 0}, glm::vec3(0.2f)); // overlapped at the start

    // glm takes w first, so this quaternion is no rotation. The front face travels from -4.7 to
    // 7.3, well short of the far box, which begins at 19.5.
    auto hits = Physics::BoxCastAll({-5, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, glm::quat(1, 0, 0, 0), 12.0f);
    std::set<Collider*> got;
    for (auto& hit : hits)
        got.insert(hit.collider);
    EXPECT_EQ(got, (std::set<Collider*>{row[0], row[1], row[2], row[3], &grazed, &start}));
    // The set hides repeats; the count shows that no collider is listed twice. It also guards the
    // indexing below.
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[0].collider, &start);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, row[0]);
    // The front face starts 0.3 ahead of the centre, so prism 0 is met after 4.5 - 0.3 = 4.2.
    EXPECT_NEAR(hits[1].distance, 4.2f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    auto sphereHit = std::find_if(hits.begin(), hits.end(), [&](auto& h) { return h.collider == &grazed; });
    // The box's side at z = 0.3 is 0.4 from the sphere's centre line, where the sphere is
    // sqrt(0.25 - 0.16) = 0.3 deep in x. Contact is at x = 1.7, so the front face travels 1.7 +
    // 4.7 = 6.4.
    EXPECT_NEAR(sphereHit->distance, 6.4f, 1e-3f);

    // Layer masks apply to casts too.
    grazed.GetGameObject().SetLayer(5);
    EXPECT_EQ(Physics::BoxCastAll({-5, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, glm::quat(1, 0, 0, 0), 12.0f,
                                  LayerMask::Of({5}))
                  .size(),
              1u);
}

TEST_F(PhysicsQuery, TurnedCastBoxReachesFurther) {
    Place<BoxCollider>("Target", {0, 0, 0}, glm::vec3(1));
    const glm::quat turned = Transform::QuatFromEuler({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast({-5, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit, turned));
    EXPECT_NEAR(hit.distance, 5.0f - 0.5f - std::sqrt(0.5f), 1e-4f);
    // Even turned, the box reaches only from z = 2 to 1.293, and the target ends at 0.5.
    EXPECT_FALSE(Physics::BoxCast({-5, 0, 2}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit, turned))
        << "passes beside the target";
}

} // namespace
