// Where Instantiate puts a copy: the template's own transform, read as local values under the parent,
// unless the caller names a world position or rotation.

#include "engine/core/Templates.h"

#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Transform;

const glm::vec3 kOwnPosition(1.0f, 2.0f, 3.0f);
const glm::quat kOwnRotation = Transform::QuatFromEuler({0.0f, 30.0f, 0.0f});
const glm::vec3 kOwnScale(0.5f);

// Where the copy's root stood when it woke: pooled tiles and effects read their place in Awake.
struct PlaceRecorder : engine::Component {
    glm::vec3 awakePosition{-99.0f};
    void Awake() override { awakePosition = GetTransform().Position(); }
};

const engine::TemplateRegistration kPlaced("TemplatesTest.Placed", [](GameObject& root) {
    root.GetTransform().SetLocalPosition(kOwnPosition);
    root.GetTransform().SetLocalRotation(kOwnRotation);
    root.GetTransform().SetLocalScale(kOwnScale);
    root.AddComponent<PlaceRecorder>();
    GameObject::Create("Glow", &root.GetTransform()).GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
});
// A builder that leaves its root alone: its own transform is the identity.
const engine::TemplateRegistration kPlain("TemplatesTest.Plain", [](GameObject& root) {
    GameObject::Create("Glow", &root.GetTransform());
});

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

struct TemplatesTest : ::testing::Test {
    engine::testing::Harness h;
    Transform& parent = GameObject::Create("Board").GetTransform();
    void SetUp() override {
        parent.SetLocalPosition({10.0f, -4.0f, 6.0f});
        parent.SetLocalEulerAngles({20.0f, 90.0f, 0.0f});
        parent.SetLocalScale({2.0f, 3.0f, 0.5f});
    }
};

TEST_F(TemplatesTest, UnderAParentTheTemplatesOwnTransformIsLocal) {
    GameObject* copy = Instantiate("TemplatesTest.Placed", &parent);
    ASSERT_NE(copy, nullptr);
    const Transform& t = copy->GetTransform();
    EXPECT_EQ(t.Parent(), &parent);
    EXPECT_EQ(t.LocalPosition(), kOwnPosition);
    ExpectSameRotation(t.LocalRotation(), kOwnRotation);
    EXPECT_EQ(t.LocalScale(), kOwnScale);
    ExpectNear(t.Position(), glm::vec3(parent.LocalToWorldMatrix() * glm::vec4(kOwnPosition, 1.0f)));
    ExpectSameRotation(t.Rotation(), parent.Rotation() * kOwnRotation);
    ExpectNear(t.GetChild(0)->Position(),
               parent.TransformPoint(kOwnPosition + kOwnRotation * glm::vec3(0, 0.5f, 0)));
    ExpectNear(copy->GetComponent<PlaceRecorder>()->awakePosition, t.Position());

    // With no placement of its own the copy sits on the parent's origin, not on the world's.
    GameObject* plain = Instantiate("TemplatesTest.Plain", &parent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTransform().LocalPosition(), glm::vec3(0.0f));
    ExpectNear(plain->GetTransform().Position(), parent.Position());
    ExpectSameRotation(plain->GetTransform().Rotation(), parent.Rotation());

    // Without a parent the template's transform is its world placement.
    GameObject* root = Instantiate("TemplatesTest.Placed");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_EQ(root->GetTransform().Position(), kOwnPosition);
}

TEST_F(TemplatesTest, AGivenPositionAndRotationAreWorldValues) {
    const glm::vec3 where(-3.0f, 0.5f, 7.0f);
    const glm::quat turned = Transform::QuatFromEuler({0.0f, -45.0f, 0.0f});
    GameObject* copy = Instantiate("TemplatesTest.Plain", &parent, where, turned);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent);
    ExpectNear(copy->GetTransform().Position(), where);
    ExpectSameRotation(copy->GetTransform().Rotation(), turned);

    // Only a position: the rotation stays the template's own, local under the parent.
    GameObject* moved = Instantiate("TemplatesTest.Plain", &parent, where);
    ASSERT_NE(moved, nullptr);
    ExpectNear(moved->GetTransform().Position(), where);
    ExpectSameRotation(moved->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));

    // The builder runs after the placement, so a root the template places itself keeps its own local
    // values: a caller that starts it on the parent's origin gets the template's placement under it.
    GameObject* placed = Instantiate("TemplatesTest.Placed", &parent, parent.Position(), parent.Rotation());
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->GetTransform().LocalPosition(), kOwnPosition);
    ExpectSameRotation(placed->GetTransform().LocalRotation(), kOwnRotation);
}

} // namespace
