/*
 * Checks two sets of helpers on small objects built in code: trigger resetting on an animator, and
 * the size ratio between a texture and a sprite's part of it. The animator tests set parameters,
 * call the helper and step a frame to see which transition fires. The ratio test changes one
 * sprite's rectangle and measures again.
 */
#include "game/framework/helpers/AnimatorExtensions.h"
#include "game/framework/helpers/ShaderExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using Zanto::AnimatorExtensions;
using Zanto::ShaderExtensions;

namespace {

// Two triggers, a bool and an int; Idle goes to Jump on "Jump" and to Wave on "Wave".
engine::Animator& MakeAnimator() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Jump", engine::AnimatorParameterType::Trigger);
    // Starts as true, since 1.0f is the bool's default; Lives likewise starts at 3.
    c->AddParameter("Grounded", engine::AnimatorParameterType::Bool, 1.0f);
    c->AddParameter("Wave", engine::AnimatorParameterType::Trigger);
    c->AddParameter("Lives", engine::AnimatorParameterType::Int, 3.0f);
    c->AddState("Idle");
    c->AddState("Jump");
    c->AddState("Wave");
    c->AddTransition("Idle", "Jump").When("Jump");
    c->AddTransition("Idle", "Wave").When("Wave");
    auto& anim = engine::GameObject::Create("Pet").AddComponent<engine::Animator>();
    anim.SetController(c);
    return anim;
}

} // namespace

TEST(AnimatorExtensions, ResetTriggersClearsOnlyTriggers) {
    engine::testing::Harness h;
    engine::Animator& anim = MakeAnimator();
    anim.SetTrigger("Jump");
    anim.SetTrigger("Wave");
    // Both values are moved away from their defaults, true to false and 3 to 5, so a helper that
    // restored defaults would be caught as well.
    anim.SetBool("Grounded", false);
    anim.SetInteger("Lives", 5);
    AnimatorExtensions::ResetTriggers(anim);
    // GetBool on a trigger tells whether it is still set.
    EXPECT_FALSE(anim.GetBool("Jump"));
    EXPECT_FALSE(anim.GetBool("Wave"));
    EXPECT_FALSE(anim.GetBool("Grounded"));
    EXPECT_EQ(anim.GetInteger("Lives"), 5);
    // With both triggers cleared, a frame has nothing to act on and the animator stays in Idle.
    h.Step();
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
}

TEST(AnimatorExtensions, ResetAndSetTriggerLeavesOnlyTheNewTrigger) {
    engine::testing::Harness h;
    engine::Animator& anim = MakeAnimator();
    // Jump sits first in the transition list: left set, it would win over the Wave asked for.
    anim.SetTrigger("Jump");
    AnimatorExtensions::ResetAndSetTrigger(anim, "Wave");
    h.Step();
    EXPECT_EQ(anim.CurrentStateName(), "Wave");
    // The old trigger was cleared, not just passed over, so it cannot fire on a later frame.
    EXPECT_FALSE(anim.GetBool("Jump"));

    // No controller: nothing to reset, and setting logs the engine's missing-parameter warning only.
    auto& bare = engine::GameObject::Create("Bare").AddComponent<engine::Animator>();
    AnimatorExtensions::ResetAndSetTrigger(bare, "Open");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Parameter 'Open' does not exist."));
}

TEST(ShaderExtensions, AtlasToSpriteRatioComparesTheLongerSides) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    auto& renderer = engine::GameObject::Create("Tile").AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = engine::Texture::Create(512, 256);
    sprite->rect = {64, 32, 128, 64}; // longer side 128 of the texture's 512
    renderer.SetSprite(sprite);
    // The longer sides are 512 and 128, giving 4.
    EXPECT_FLOAT_EQ(ShaderExtensions::AtlasToSpriteRatio(renderer), 4.0f);
    // The renderer shares this sprite, so editing the rectangle is enough without another
    // SetSprite. The longer side is now the height: 512 / 200 = 2.56.
    sprite->rect = {0, 0, 50, 200};
    EXPECT_FLOAT_EQ(ShaderExtensions::AtlasToSpriteRatio(renderer), 2.56f);

    // Nothing to measure: 1, with an error naming the object.
    sprite->rect = {0, 0, 0, 0};
    EXPECT_FLOAT_EQ(ShaderExtensions::AtlasToSpriteRatio(renderer), 1.0f);
    renderer.SetSprite(nullptr);
    EXPECT_FLOAT_EQ(ShaderExtensions::AtlasToSpriteRatio(renderer), 1.0f);
    // One error for the empty rectangle and one for the null sprite; the two valid measurements
    // log none.
    EXPECT_EQ(h.Logs().Count("AtlasToSpriteRatio: the renderer on Tile has no sprite"), 2);
}
