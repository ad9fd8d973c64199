/*
 * Checks the typed one-call animations on sprites, images, labels, materials, canvas groups,
 * transforms and meshes, and the component that plays a list of them. The tests work in an empty
 * scene: they start a tween, advance the harness in fixed steps of 0.02 s and read the property
 * back. A tween with a duration spends its first step on the start value, so n steps give n - 1
 * advances. The step counts therefore run past the duration, or stop short of it where a value in
 * mid-course is wanted.
 */
#include "game/framework/tween/Animate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/tween/AnimateUI.h"
#include "game/framework/tween/TweenAnimator.h"

#include <gtest/gtest.h>
#include <typeinfo>

using Zanto::Animate;
using Zanto::AnimateUI;
using Zanto::Easing;
using Zanto::Mode;
namespace AnimationType = Zanto::AnimationType;

namespace {

class TypedAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Register("TypedAnimationScene", [] {});
        h.LoadScene("TypedAnimationScene");
    }
    void Fixed(int steps = 1) { h.Step(steps, 0.02); }
    engine::GameObject& Make(const char* name) { return engine::GameObject::Create(name); }

    engine::testing::Harness h;
};

} // namespace

TEST_F(TypedAnimation, SpriteTypesAndTheirValueTypes) {
    auto& sprite = Make("Sprite").AddComponent<engine::SpriteRenderer>();
    sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Two kinds of refusal: R gives a null task, while Color asked for with a float value throws,
    // because the value type does not fit.
    EXPECT_EQ(
        Animate::Sprite<float>(sprite, AnimationType::Sprite::R, 0.0f, 1.0f, 1.0f, Easing::Type::Linear),
        nullptr);
    EXPECT_THROW(
        Animate::Sprite<float>(sprite, AnimationType::Sprite::Color, 0.0f, 1.0f, 1.0f, Easing::Type::Linear),
        std::bad_cast);

    auto task =
        Animate::Sprite<float>(sprite, AnimationType::Sprite::A, 1.0f, 0.0f, 0.1f, Easing::Type::Linear);
    ASSERT_NE(task, nullptr);
    // Start value, then one advance, so the fade is under way when the colour is changed below.
    Fixed(2);
    // The current alpha is passed back in so that this write disturbs only the colour channels,
    // not the running fade.
    sprite.SetColor({1.0f, 0.0f, 0.0f, sprite.GetColor().a}); // red changed meanwhile is kept
    Fixed(10);
    EXPECT_EQ(sprite.GetColor().r, 1.0f);
    EXPECT_EQ(sprite.GetColor().a, 0.0f);
}

TEST_F(TypedAnimation, OpacityInSpeedModeTakesTheDistanceOverTheSpeed) {
    auto& image = Make("Image").AddComponent<engine::Image>();
    image.SetColor({1, 1, 1, 0.25f});
    int completes = 0;
    // The third argument is a speed here: (1 - 0.25) / 1.5 = 0.5 s.
    auto task = AnimateUI::Opacity(image, 1.0f, 1.5f, Easing::Type::Linear, Mode::Speed);
    task->OnComplete.Subscribe([&] { ++completes; });
    Fixed(25); // 0.5 s is 25 fixed steps after the first
    EXPECT_EQ(completes, 0);
    // Two steps rather than one leave room for rounding in the summed step times.
    Fixed(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(image.GetColor().a, 1.0f);
}

TEST_F(TypedAnimation, FillPercentageWritesPlainNumbersAndRefusesAWordLabel) {
    auto& label = Make("Label").AddComponent<engine::Label>();
    label.SetText("0.5");
    // A duration of 0 reaches the end value in the first fixed step. The label must already hold a
    // number, since the tween starts from its text.
    auto task = AnimateUI::FillPercentage(label, 1.3f, 0.0f, Easing::Type::Linear);
    ASSERT_NE(task, nullptr);
    Fixed();
    EXPECT_EQ(label.Text(), "1.3");

    label.SetText("Level");
    EXPECT_EQ(AnimateUI::FillPercentage(label, 1.0f, 1.0f, Easing::Type::Linear), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "does not show a number"));
}

TEST_F(TypedAnimation, IntMaterialPropertiesAreTruncatedAndOtherTypesGiveNoTask) {
    auto material = engine::Material::Create("M");
    // The property is stored as a float, but the int tween writes whole numbers into it: 0.4 of
    // the way from 0 to 3 is 1.2, written as 1.
    auto task = Animate::Material<int>(material, "_Steps", 0, 3, 0.1f, Easing::Type::Linear);
    ASSERT_NE(task, nullptr);
    Fixed(3); // 0.04 of 0.1: 1.2
    EXPECT_EQ(material->GetFloat("_Steps"), 1.0f);
    Fixed(5);
    EXPECT_EQ(material->GetFloat("_Steps"), 3.0f);
    // An unsupported value type is refused with a null task, not with an exception as for the
    // sprite colour.
    EXPECT_EQ(Animate::Material<double>(material, "_X", 0.0, 1.0, 1.0f, Easing::Type::Linear), nullptr);
}

TEST_F(TypedAnimation, CanvasGroupAndOneAxisLocalMoves) {
    auto& group = Make("Group").AddComponent<engine::CanvasGroup>();
    group.SetAlpha(1.0f);
    AnimateUI::Opacity(group, 0.0f, 0.1f, Easing::Type::Linear);
    auto& child = Make("Child");
    child.GetTransform().SetLocalPosition({1, 2, 3});
    // Starts from the local z of 3 and must leave x and y at 1 and 2. Both handles are dropped,
    // and the tasks still run to their end.
    Animate::TransformOneAxis(child.GetTransform(), AnimationType::TransformOneAxis::MoveLocalZ, 9.0f, 0.1f,
                              Easing::Type::Linear);
    Fixed(10);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 9));
}

TEST_F(TypedAnimation, BlendShapeWeightMorphsTheMesh) {
    auto& renderer = Make("Morph").AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::Box(glm::vec3(1.0f)));
    // The returned index, 0 for the first shape, is what the tween and the weight getter take.
    ASSERT_EQ(renderer.AddBlendShape(engine::Mesh::Box(glm::vec3(3.0f))), 0);
    EXPECT_EQ(renderer.AddBlendShape(engine::Mesh::Quad()), -1); // does not fit the box
    Animate::BlendShape(renderer, 0, 0.5f, 0.1f, Easing::Type::Linear);
    Fixed(10);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.5f);
    // Unit box: max x 0.5. Shape box: max x 1.5. At weight 0.5 that is 0.5 + 0.5 x (1.5 - 0.5) =
    // 1.
    EXPECT_NEAR(renderer.GetMesh()->BoundsMax().x, 1.0f, 1e-5f); // half-way from 0.5 to 1.5
}

TEST_F(TypedAnimation, TweenAnimatorPlaysOnlyTheListsItIsToldToAndNeverInsidePlay) {
    auto& object = Make("Animated");
    auto& animator = object.AddComponent<Zanto::TweenAnimator>();
    Zanto::TransformAnimation move;
    move.element = object.GetTransform();
    move.duration = 0.1f;
    move.from = glm::vec3(0);
    move.to = glm::vec3(1, 0, 0);
    animator.transformAnims.push_back(move);
    animator.Play();
    Fixed(20);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0)); // the list is off

    animator.hasTransformAnimations = true;
    // Moved away from the animation's start of 0, so a write made inside Play would show as x = 0
    // instead of 5.
    object.GetTransform().SetPosition({5, 0, 0});
    animator.Play();
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(5, 0, 0));
    // 0.4 s for a tween of 0.1 s. The end value is absolute, so x ends at 1 and not at 5 + 1.
    Fixed(20);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 0, 0));
}

TEST_F(TypedAnimation, SpriteAndMeshOpacityKeepTheColourOfTheCall) {
    auto& sprite = Make("Sprite").AddComponent<engine::SpriteRenderer>();
    sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& mesh = Make("Mesh").AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create("Shared", engine::Color::Green());
    mesh.SetSharedMaterial(shared);
    Animate::Opacity(sprite, 0.0f, 0.1f, Easing::Type::Linear);
    // The mesh overload takes a start opacity as well as an end one; the sprite overload starts
    // from the current alpha.
    Animate::Opacity(mesh, 1.0f, 0.5f, 0.1f, Easing::Type::Linear);
    Fixed(10);
    EXPECT_EQ(sprite.GetColor().a, 0.0f);
    EXPECT_EQ(sprite.GetColor().b, 0.6f);
    EXPECT_EQ(mesh.GetMaterial().GetColor().a, 0.5f);
    EXPECT_EQ(shared->GetColor().a, 1.0f); // the renderer's own instance changes, not the shared one
    EXPECT_EQ(mesh.GetMaterial().GetColor().g, 1.0f);
}
