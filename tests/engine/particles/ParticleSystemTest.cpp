/*
 * Tests a particle system through its whole life: emission by burst and by rate, play and stop
 * across child systems, what happens when the last particle is gone, and drawing by camera or
 * canvas. Settings are changed first, then the harness steps frames of a sixtieth of a second, and
 * the tests read particle counts, the collected particles or pixels of the last frame. The
 * settings are plain fields, and a system plays on awake by default, so tests that want to start
 * it themselves switch that off before the first step.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

struct ParticleTest : ::testing::Test {
    engine::testing::Harness h;
    // Declared after the harness, because members are built in order and the object needs the
    // harness's world.
    engine::ParticleSystem& ps = engine::GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();

    engine::ParticleSystem& Child(engine::ParticleSystem& parent, const char* name) {
        return engine::GameObject::Create(name, &parent.GetTransform())
            .AddComponent<engine::ParticleSystem>();
    }
    SDL_Color PixelAt(int x, int y) {
        // Draws the last frame the render system made, so a change shows only after another step.
        // The surface belongs to the caller; the colour is copied out before it is freed. Here y
        // counts down from the top.
        SDL_Surface* frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
        const SDL_Color px = engine::SdlDrawer::PixelAt(*frame, x, y);
        SDL_FreeSurface(frame);
        return px;
    }
};

TEST_F(ParticleTest, BurstsPlayStopAndRunOut) {
    ps.playOnAwake = false;
    ps.startLifetime = 0.5f;
    ps.bursts = {{0.0f, 10}, {0.25f, 5}};
    h.Step();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    h.Step(); // the burst at time 0 goes out at the step after the play
    EXPECT_EQ(ps.ParticleCount(), 10);
    // 15 steps are a quarter of a second, which brings the second burst: 10 + 5 = 15.
    h.Step(15);
    EXPECT_EQ(ps.ParticleCount(), 15);
    h.Step(16); // the first burst has lived out its half second
    EXPECT_EQ(ps.ParticleCount(), 5);
    h.Step(60);
    EXPECT_FALSE(ps.IsAlive()); // one cycle, not looping
}

TEST_F(ParticleTest, RateLoopAndStopWithClear) {
    ps.playOnAwake = false;
    // 60 a second is one particle for each step, so 30 steps give 30.
    ps.rateOverTime = 60.0f;
    ps.loop = true;
    // Only 12 steps long, so reaching 30 particles also proves that the system loops.
    ps.duration = 0.2f;
    // Long enough that none dies during the test, so the counts show emission alone.
    ps.startLifetime = 10.0f;
    ps.maxParticles = 40;
    ps.Play();
    h.Step(30);
    EXPECT_EQ(ps.ParticleCount(), 30);
    h.Step(30);
    EXPECT_EQ(ps.ParticleCount(), 40); // capped
    EXPECT_TRUE(ps.IsPlaying());
    // A plain stop ends emission but leaves the living particles, so the system is still alive
    // until they are cleared.
    ps.Stop();
    EXPECT_TRUE(ps.IsAlive());
    ps.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, PlayAndStopReachTheChildrenUnlessToldNot) {
    ps.playOnAwake = false;
    engine::ParticleSystem& child = Child(ps, "Glow");
    engine::ParticleSystem& grandchild = Child(child, "Dust");
    child.playOnAwake = grandchild.playOnAwake = false;
    for (auto* s : {&ps, &child, &grandchild}) {
        s->loop = true;
        s->rateOverTime = 30.0f;
    }
    h.Step();
    // Passing false leaves the children alone. The plain call below reaches them although the
    // parent is already playing.
    ps.Play(false);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    ps.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    h.Step(10);
    child.Stop(false);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    // The child in between was stopped by itself earlier, yet the call must still pass through it
    // to the grandchild.
    ps.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive(true));
    EXPECT_FALSE(grandchild.IsAlive());
}

TEST_F(ParticleTest, StopActionSwitchesTheObjectOffWhenTheLastParticleOfAnyChildIsGone) {
    ps.stopAction = engine::ParticleStopAction::Disable;
    ps.duration = 0.1f;
    ps.startLifetime = 0.2f;
    ps.bursts = {{0.0f, 4}};
    engine::ParticleSystem& child = Child(ps, "Embers");
    child.duration = 0.1f;
    child.startLifetime = 1.0f; // outlives the parent's own particles
    child.bursts = {{0.0f, 4}};
    // By now the parent's particles (0.2 s) are gone, while the child's live for 1.0 s. The action
    // has to wait for both, which is the case after 1.1 s in all.
    h.StepSeconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.GetGameObject().ActiveSelf()) << "the child's embers are still flying";
    h.StepSeconds(0.6);
    EXPECT_FALSE(ps.GetGameObject().ActiveSelf());

    // A system that was never played does not switch itself off.
    auto& idle = engine::GameObject::Create("Idle").AddComponent<engine::ParticleSystem>();
    idle.playOnAwake = false;
    idle.stopAction = engine::ParticleStopAction::Disable;
    h.Step(10);
    EXPECT_TRUE(idle.GetGameObject().ActiveSelf());
}

TEST_F(ParticleTest, EveryEnablePlaysAgainFromAFreshStartAtTheNewPlaceAndColour) {
    ps.stopAction = engine::ParticleStopAction::Disable;
    ps.duration = 0.1f;
    ps.startLifetime = 0.3f;
    // With no speed and no radius the particles stay exactly where they are emitted, so their
    // position shows where the emitter was.
    ps.startSpeed = 0.0f;
    ps.shapeRadius = 0.0f;
    ps.bursts = {{0.0f, 6}};
    h.StepSeconds(1.0);
    ASSERT_FALSE(ps.GetGameObject().ActiveSelf());

    // A pool hands the effect out again: switched on, moved and recoloured in the same frame.
    ps.GetGameObject().SetActive(true);
    ps.GetTransform().SetPosition({3, 4, 0});
    ps.SetStartColor(engine::Color::Red());
    ps.Play(); // as a recolouring caller does: no second burst
    h.Step();
    // Six and not twelve: enabling already started the play, and the extra Play did not add a
    // second burst. The burst goes out in the step, so it uses the position and colour set after
    // the enable.
    ASSERT_EQ(ps.ParticleCount(), 6);
    std::vector<engine::ParticleSystem::DrawnParticle> drawn;
    ps.CollectDrawn(drawn);
    EXPECT_NEAR(drawn[0].position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(drawn[0].position.y, 4.0f, 1e-4f);
    EXPECT_EQ(drawn[0].color.r, 1.0f);
    EXPECT_EQ(drawn[0].color.g, 0.0f);

    // Switched off mid-play: the old particles are gone when it comes back.
    ps.GetGameObject().SetActive(false);
    // Switched off first, since enabling would otherwise play a new burst and hide whether the old
    // particles were cleared.
    ps.playOnAwake = false;
    ps.GetGameObject().SetActive(true);
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, LocalParticlesFollowTheObjectAndScaleWithIt) {
    ps.playOnAwake = false;
    ps.simulationSpace = engine::ParticleSimulationSpace::Local;
    ps.startSpeed = 0.0f;
    ps.shapeRadius = 0.0f;
    ps.startSize = 2.0f;
    ps.GetTransform().SetLocalScale({3, 3, 3});
    ps.Emit(1);
    // Moved after the particle was emitted. In local space the particle must come along.
    ps.GetTransform().SetPosition({5, 0, 0});
    std::vector<engine::ParticleSystem::DrawnParticle> drawn;
    ps.CollectDrawn(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.x, 5.0f, 1e-4f);
    // Size 2 times scale 3 is 6 across, so half is 3.
    EXPECT_NEAR(drawn[0].halfSize, 3.0f, 1e-4f);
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
    // Without this the colour would change with the particle's age and the pixel checks would
    // depend on timing.
    ps.fadeOut = false;
    ps.SetStartColor(engine::Color::Red());
    ps.Emit(1);
    h.Step();
    // The middle of the 540 by 960 window, where the camera looks straight at the particle.
    SDL_Color px = PixelAt(270, 480);
    EXPECT_GT(px.r, 200);
    EXPECT_LT(px.g, 20);
    ps.GetMaterial().SetColor(engine::Color(0, 0, 0, 1)); // the renderer's material darkens it
    h.Step();
    EXPECT_LT(PixelAt(270, 480).r, 20);
}

TEST_F(ParticleTest, UnderAScreenCanvasTheCanvasDrawsThemInItsOwnOrder) {
    engine::Screen::SetSize(540, 960); // half the reference resolution: canvas units are half a pixel
    auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    auto panel = [&](const char* name, engine::Color colour) -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::Create(name, &canvas.GetTransform());
        o.AddComponent<engine::Image>().SetColor(colour);
        // Fills the canvas, so a sampled pixel shows the panel wherever nothing is drawn over it.
        o.GetComponent<engine::RectTransform>()->Stretch();
        return o;
    };
    panel("Hud", engine::Color::Blue());
    engine::GameObject& fx = engine::GameObject::Create("Flight", &canvas.GetTransform());
    auto& flight = fx.AddComponent<engine::ParticleSystem>();
    flight.playOnAwake = false;
    flight.simulationSpace = engine::ParticleSimulationSpace::Local;
    flight.startSpeed = 0.0f;
    flight.shapeRadius = 0.0f;
    flight.startSize = 200.0f; // canvas units: 100 window pixels
    flight.fadeOut = false;
    flight.SetStartColor(engine::Color::Red());
    h.Step();
    fx.GetTransform().SetPosition({100, 800, 0}); // window pixels, origin bottom left
    flight.Emit(1);
    h.Step();
    // The test never adds this component; the particle system gets it by being under a canvas.
    EXPECT_NE(fx.GetComponent<engine::CanvasParticles>(), nullptr);
    // The transform counts y from the bottom and the surface from the top, hence 960 - 800.
    SDL_Color px = PixelAt(100, 960 - 800);
    EXPECT_GT(px.r, 200) << "over the panel drawn before it";
    EXPECT_LT(px.b, 20);
    // The particle is 100 pixels across, so it reaches 50 to each side: 40 is still inside and
    // red, 60 is outside and shows the blue panel.
    px = PixelAt(100 + 40, 960 - 800);
    EXPECT_GT(px.r, 200) << "sized in canvas units";
    px = PixelAt(100 + 60, 960 - 800);
    EXPECT_GT(px.b, 200);

    panel("Window", engine::Color::Green()); // opened later, over the flight
    h.Step();
    px = PixelAt(100, 960 - 800);
    EXPECT_GT(px.g, 200);
    EXPECT_LT(px.r, 20);
}

TEST_F(ParticleTest, PlaysOnAwakeAndPausesWithTime) {
    ps.bursts = {{0.0f, 3}};
    h.Step();
    EXPECT_EQ(ps.ParticleCount(), 3);
    engine::Time::SetTimeScale(0.0f);
    // More than three seconds of frames, but at time scale 0 they add no simulated time, so the
    // particles do not age.
    h.Step(200);
    EXPECT_EQ(ps.ParticleCount(), 3);
}

} // namespace
