#include "engine/particles/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

struct ParticleTest : ::testing::Test {
    engine::testing::Harness h;
    engine::ParticleSystem& ps = engine::GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
};

TEST_F(ParticleTest, BurstsPlayStopAndRunOut) {
    ps.playOnAwake = false;
    ps.startLifetime = 0.5f;
    ps.bursts = {{0.0f, 10}, {0.25f, 5}};
    h.Step();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 10);
    h.Step(15);
    EXPECT_EQ(ps.ParticleCount(), 15);
    h.Step(16); // the first burst has lived out its half second
    EXPECT_EQ(ps.ParticleCount(), 5);
    h.Step(60);
    EXPECT_FALSE(ps.IsAlive()); // one cycle, not looping
}

TEST_F(ParticleTest, RateLoopAndStopWithClear) {
    ps.playOnAwake = false;
    ps.rateOverTime = 60.0f;
    ps.loop = true;
    ps.duration = 0.2f;
    ps.startLifetime = 10.0f;
    ps.maxParticles = 40;
    ps.Play();
    h.Step(30);
    EXPECT_EQ(ps.ParticleCount(), 30);
    h.Step(30);
    EXPECT_EQ(ps.ParticleCount(), 40); // capped
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop();
    EXPECT_TRUE(ps.IsAlive());
    ps.Stop(true);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, StartColourAndMaterialTintWhatIsDrawn) {
    engine::Screen::SetSize(540, 960);
    auto& cam = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.SetBackgroundColor(engine::Color::Black());
    ps.playOnAwake = false;
    ps.startSpeed = 0.0f;
    ps.shapeRadius = 0.0f;
    ps.startSize = 2.0f;
    ps.fadeOut = false;
    ps.SetStartColor(engine::Color::Red());
    ps.Emit(1);
    h.Step();
    SDL_Surface* frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
    SDL_Color px = engine::SdlDrawer::PixelAt(*frame, 270, 480);
    EXPECT_GT(px.r, 200);
    EXPECT_LT(px.g, 20);
    SDL_FreeSurface(frame);
    ps.GetMaterial().SetColor(engine::Color(0, 0, 0, 1)); // the renderer's material darkens it
    h.Step();
    frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
    px = engine::SdlDrawer::PixelAt(*frame, 270, 480);
    EXPECT_LT(px.r, 20);
    SDL_FreeSurface(frame);
}

TEST_F(ParticleTest, PlaysOnAwakeAndPausesWithTime) {
    ps.bursts = {{0.0f, 3}};
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 3);
    engine::Time::SetTimeScale(0.0f);
    h.Step(200);
    EXPECT_EQ(ps.ParticleCount(), 3);
}

} // namespace
