// A transform keeps its world matrix between calls: every change to it, to an ancestor or to the hierarchy
// must still show, exactly as if the matrix were worked out afresh.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Transform;

// The world matrix from the local ones, up the chain, with no cache.
glm::mat4 Fresh(const Transform& t) {
    // The parent's matrix stands on the left, so a point goes through the leaf's local matrix
    // first and the root's last. The tests compare with exact equality, so the engine has to
    // multiply in this same grouping; another one could differ in the last bits.
    return t.Parent() ? Fresh(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
}

// A chain of three, root over mid over leaf, plus a separate object that serves as a second
// parent. The pointers own nothing and are filled in SetUp, once the Harness exists.
struct TransformCacheTest : ::testing::Test {
    engine::testing::Harness h;
    Transform* root = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;

    void SetUp() override {
        root = &GameObject::Create("root").GetTransform();
        mid = &GameObject::Create("mid", root).GetTransform();
        leaf = &GameObject::Create("leaf", mid).GetTransform();
        other = &GameObject::Create("other").GetTransform();
        root->SetPosition({1.0f, 2.0f, 3.0f});
        root->SetEulerAngles({0.0f, 30.0f, 0.0f});
        mid->SetLocalPosition({0.5f, 0.12f, 0.0f});
        // Uneven scale below a turned root makes the order of the matrices matter; with plain
        // moves a wrong order could go unseen.
        mid->SetLocalScale({2.0f, 1.0f, 0.5f});
        leaf->SetLocalPosition({0.0f, 0.24f, 0.1f});
        other->SetPosition({-4.0f, 0.0f, 7.0f});
        other->SetLocalEulerAngles({10.0f, 0.0f, 45.0f});
    }
};

TEST_F(TransformCacheTest, EveryChangeReachesTheWorldMatrixOfTheTransformAndItsDescendants) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The steps build on each other: each starts from the state the last one left, and "leaf comes
    // back" means something only after leaf has left. Add new steps with that in mind.
    const std::vector<Change> changes = {
        {"root moves",
         [&] {
             root->SetPosition({5.0f, 0.0f, -1.0f});
         }},
        {"root turns",
         [&] {
             root->SetRotation(Transform::QuatFromEuler({20.0f, 0.0f, 5.0f}));
         }},
        {"root turns by euler angles",
         [&] {
             root->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
         }},
        {"root scales",
         [&] {
             root->SetLocalScale({1.0f, 3.0f, 1.0f});
         }},
        {"mid moves",
         [&] {
             mid->SetLocalPosition({0.0f, 1.0f, 0.0f});
         }},
        {"mid moves in the world",
         [&] {
             // A world position has to be turned into a local one through root, which by now is
             // moved, turned and scaled unevenly.
             mid->SetPosition({2.0f, 2.0f, 2.0f});
         }},
        {"mid turns", [&] { mid->SetLocalRotation(glm::quat(0.9f, 0.1f, 0.3f, 0.0f)); }},
        {"mid turns in the world",
         [&] {
             mid->SetEulerAngles({0.0f, 0.0f, 90.0f});
         }},
        {"mid is mirrored",
         [&] {
             // A negative scale on one axis flips handedness, which no rotation can stand in for.
             mid->SetLocalScale({-1.0f, 1.0f, 1.0f});
         }},
        {"leaf moves",
         [&] {
             leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
         }},
        {"mid moves under another parent, keeping its place", [&] { mid->SetParent(other, true); }},
        {"mid moves under another parent, keeping its local values", [&] { mid->SetParent(root, false); }},
        {"leaf leaves its parent", [&] { leaf->SetParent(nullptr, true); }},
        {"leaf comes back", [&] { leaf->SetParent(mid, false); }},
        {"leaf leaves its parent, keeping its local values", [&] { leaf->SetParent(nullptr, false); }},
        {"leaf comes back again", [&] { leaf->SetParent(mid, false); }},
        {"the new parent of mid moves",
         [&] {
             mid->SetParent(other, false);
             (void)leaf->LocalToWorldMatrix();
             // The read just before fills leaf's cache under the new parent. Without it leaf could
             // still be out of date from the SetParent call, and this move would not show that a
             // change of other travels down the new link to a grandchild.
             other->SetPosition({0.0f, -3.0f, 0.0f});
         }},
    };
    for (const Change& c : changes) {
        // Read every matrix first, so that each change has cached values to invalidate.
        for (const Transform* t : {root, mid, leaf, other})
            (void)t->LocalToWorldMatrix();
        c.apply();
        // Checks all four after each change: those below it must follow, and those it does not
        // touch must keep a correct matrix.
        for (const Transform* t : {root, mid, leaf, other}) {
            const std::string name = t->GetGameObject().Name();
            EXPECT_EQ(t->LocalToWorldMatrix(), Fresh(*t)) << c.what << ": " << name;
            // The position is worked out on its own, by putting the local position through the
            // parent's matrix; w = 1 makes the parent's translation count. A transform without a
            // parent has its local position as its world position.
            EXPECT_EQ(t->Position(),
                      t->Parent() ? glm::vec3(Fresh(*t->Parent()) * glm::vec4(t->LocalPosition(), 1.0f))
                                  : t->LocalPosition())
                << c.what << ": " << name;
        }
    }
}

TEST_F(TransformCacheTest, AChildCreatedUnderAMovedParentStartsFromItsPlace) {
    (void)mid->LocalToWorldMatrix();
    // Mid's matrix was read before this move and is not read again, so the stored one is out of
    // date when the child is created. The child must not start from that old place.
    mid->SetLocalPosition({3.0f, 0.0f, 0.0f});
    Transform& child = GameObject::Create("child", mid).GetTransform();
    child.SetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(child.LocalToWorldMatrix(), Fresh(child));
    // TransformPoint treats its argument as a point, not a direction, hence w = 1 on the expected
    // side.
    EXPECT_EQ(child.TransformPoint({1.0f, 0.0f, 0.0f}),
              glm::vec3(Fresh(child) * glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
}

} // namespace
