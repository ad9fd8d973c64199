/*
 * Checks the life of pooled effects: a request by name makes one or reuses one, playing or flying
 * ends by switching it off, and switching it off under its home parent makes it available again.
 * The fixture gives each test a fresh factory that shares its tuning object, so a test can change
 * names and delays after the set-up. Most checks hang on elapsed time, so the steps between them
 * add up and cannot be changed one by one.
 */
#include "game/board/effects/VfxFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/ParticleScript.h"

#include <gtest/gtest.h>
#include <memory>

using Zanto::Vantor::FlyingUIParticles;
using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::ParticleScript;
using Zanto::Vantor::VfxFactory;

namespace {

// Template names for the effects requested below. The factory shares this object instead of
// copying the names, which the missing-template test relies on.
std::shared_ptr<GameplaySettingSO> Tuning() {
    auto s = std::make_shared<GameplaySettingSO>();
    s->pieceBlastFx = "FxCommonBlast";
    s->bigBlastFx = "FxBigBlast";
    s->uiProjectile = "FxUIProjectile";
    s->energyUIProjectile = "FxEnergyUIProjectile";
    s->blockerProjectileFx = "FxBlockerProjectile";
    s->projectileBlastFx = "FxProjectileBlast";
    return s;
}

// The harness is declared first so that the engine exists before the canvas and its child are
// created, and still exists when the other members go.
struct VfxFixture : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<GameplaySettingSO> tuning = Tuning();
    engine::Canvas& hud = engine::GameObject::Create("Hud").AddComponent<engine::Canvas>();
    engine::Transform& projectileUi =
        engine::GameObject::Create("ProjectileUI", &hud.GetTransform()).GetTransform();
    VfxFactory* factory = nullptr;

    // The factory is made here and not as a member initialiser because it must be initialised with
    // the tuning and the UI parent before a test asks for an effect.
    void SetUp() override {
        factory = &engine::GameObject::Create("VfxFactory").AddComponent<VfxFactory>();
        factory->Initialize(tuning, &projectileUi);
        h.Step();
    }
    // EXPECT records a null effect but does not stop the helper, so callers must pass a living
    // effect whose object carries a FlyingUIParticles.
    FlyingUIParticles& Flight(ParticleScript* fx) {
        EXPECT_NE(fx, nullptr);
        return *fx->GetComponent<FlyingUIParticles>();
    }
};

TEST_F(VfxFixture, BlastsAreMadeWhenThePoolIsEmptyAndHandedBackOnceSwitchedOff) {
    ParticleScript* first = factory->GetParticleSystem(VfxFactory::CommonBlast);
    ParticleScript* second = factory->GetParticleSystem(VfxFactory::CommonBlast);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Parent(), &factory->GetTransform());
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());

    first->DeactivateParticle();
    EXPECT_EQ(factory->PooledCount(VfxFactory::CommonBlast), 1);
    // The returned effect is handed out again before a new one is made, and the pool count falls
    // from 1 to 0.
    EXPECT_EQ(factory->GetParticleSystem(VfxFactory::CommonBlast), first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory->PooledCount(VfxFactory::CommonBlast), 0);

    // A blast switches itself off once played, which hands it back.
    second->UpdateColor(nullptr);
    h.StepSeconds(0.2);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    EXPECT_GT(second->MainParticleSystem()->ParticleCount(), 0) << "no material still plays";
    h.StepSeconds(3.0);
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    // The reuse above switched the first blast on again, so it also plays out within these 3.2
    // seconds. Both are back, hence the count of 2.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory->PooledCount(VfxFactory::CommonBlast), 2);

    // One that was moved away from home is not taken back when switched off there.
    ParticleScript* moved = factory->GetParticleSystem(VfxFactory::CommonBlast);
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    moved->GetTransform().SetParent(&elsewhere.GetTransform());
    moved->DeactivateParticle();
    // Taking one of the two left 1, and switching it off under a foreign parent does not raise the
    // count.
    EXPECT_EQ(factory->PooledCount(VfxFactory::CommonBlast), 1);
    moved->ReturnToParent();
    EXPECT_EQ(moved->GetTransform().Parent(), &factory->GetTransform());
}

TEST_F(VfxFixture, UnknownNamesAndMissingTemplatesGiveNoEffect) {
    EXPECT_EQ(factory->GetParticleSystem("Sparkle"), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Particle effect 'Sparkle' not found!"));
    EXPECT_EQ(factory->GetParticleTemplate("Sparkle"), "");
    EXPECT_EQ(factory->GetParticleTemplate(VfxFactory::EnergyUIProjectile), "FxEnergyUIProjectile");

    // Cleared after Initialize and still noticed, so the template name is looked up at the
    // request. It works only because no big blast is waiting in the pool from an earlier request.
    tuning->bigBlastFx.clear();
    EXPECT_EQ(factory->GetParticleSystem(VfxFactory::BigBlast), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "bigBlastFx"));

    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::ProjectileBlast);
    ASSERT_NE(fx, nullptr);
    // A Ref reads as null once its object is destroyed, whereas the plain pointer could not be
    // checked after that. The step below gives the destruction a frame to finish.
    engine::Ref<engine::GameObject> object(fx->GetGameObject());
    factory->ReturnParticleSystem(*fx, "Sparkle");
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Warning, "Pool for 'Sparkle' not found! Destroying instead."));
    h.Step();
    EXPECT_EQ(object, nullptr);
}

TEST_F(VfxFixture, UpdateColorTintsTheEffectAfterTheTileKind) {
    auto material = engine::Material::Create("Red");
    material->SetColor(engine::Color(0.9f, 0.1f, 0.2f, 1.0f));
    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::BigBlast);
    ASSERT_NE(fx, nullptr);
    fx->UpdateColor(material);
    // Without this check an empty list would let the colour loop pass without comparing anything.
    ASSERT_FALSE(fx->particleList.empty());
    for (const auto& system : fx->particleList)
        EXPECT_EQ(system->StartColor(), material->GetColor());
    // These systems must use the very material passed in, while the others only take its colour.
    // Since it is shared, the tint must not write to it, which the check after the loop confirms.
    for (const auto& system : fx->particleWithMaterialList)
        EXPECT_EQ(system->SharedMaterial(), material);
    EXPECT_EQ(material->GetColor(), engine::Color(0.9f, 0.1f, 0.2f, 1.0f)) << "the tile kind's own material";
    EXPECT_TRUE(fx->MainParticleSystem()->IsPlaying());
}

TEST_F(VfxFixture, ScreenFlightsFlyUnderTheUiAndComeBackToTheirPool) {
    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::UIProjectile);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Parent(), &projectileUi);
    int arrivals = 0;
    FlyingUIParticles& flight = Flight(fx);
    auto star = engine::Sprites::Get("icon/star");
    flight.FlyProjectile({0, 0, 0}, {500, 1500, 0}, star);
    // The listener is added after the flight has started and still hears the arrival, because
    // arriving takes time.
    flight.OnFinishAction.Subscribe([&] { ++arrivals; });
    EXPECT_EQ(flight.icon->GetSprite(), star);
    h.StepSeconds(0.3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(fx->GetTransform().Position().x, 500.0f, 1e-3f);
    h.StepSeconds(0.2);
    EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory->PooledCount(VfxFactory::UIProjectile), 1);

    // The next flight reuses it; the first flight's listener is gone.
    EXPECT_EQ(factory->GetParticleSystem(VfxFactory::UIProjectile), fx);
    flight.FlyProjectile({0, 0, 0}, {100, 100, 0});
    h.StepSeconds(0.5);
    EXPECT_EQ(arrivals, 1);
}

// Both flights use the same pooled object, so anything left from the first could act on the
// second. The clock runs 0.1 s for the first flight, then 0.35 s and 0.1 s for the second.
TEST_F(VfxFixture, AStaleTimerNeverEndsALaterFlightAndEveryFlightArrivesOnce) {
    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::EnergyUIProjectile);
    FlyingUIParticles& flight = Flight(fx);
    int first = 0, second = 0;
    flight.FlyProjectile({0, 0, 0}, {900, 1800, 0});
    flight.OnFinishAction.Subscribe([&] { ++first; });
    h.StepSeconds(0.1);
    fx->DeactivateParticle(); // switched off mid-flight: it lands at once
    EXPECT_EQ(first, 1);
    ASSERT_EQ(factory->GetParticleSystem(VfxFactory::EnergyUIProjectile), fx);
    flight.FlyProjectile({0, 0, 0}, {900, 1800, 0});
    flight.OnFinishAction.Subscribe([&] { ++second; });
    // This reaches 0.45 s overall, past the first flight's 0.4 s, but only 0.35 s into the second.
    // That one has arrived and is due off at 0.5 s, so the next check at 0.55 s finds it inactive.
    h.StepSeconds(0.35); // the first flight's switch-off came due at 0.4 s
    EXPECT_TRUE(fx->GetGameObject().ActiveSelf());
    EXPECT_EQ(second, 1);
    h.StepSeconds(0.1);
    EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// One case of the timing test: the effect to request, and whether it flies by the world-axis call
// or the screen one.
struct Visible {
    const char* effect;
    bool world;
};

// A flight is up for 0.25 s of movement plus 0.15 s of stay, 0.4 s in all. It is checked on either
// side, at 0.35 s and 0.42 s. Had the blocker delay of 2 s counted, the world flight would still
// be up at the second check.
TEST_F(VfxFixture, FlightsStayUpNoLongerThanTheirMoveAndStayTime) {
    tuning->blockerProjectileDestroyDelay = 2.0f; // the world flight goes by the goal flights' stay instead
    tuning->EnergyUI_ProjectileDestroyDelay = 0.15f;
    tuning->UI_ProjectileDestroyDelay = 0.15f;
    for (const Visible& c :
         {Visible{VfxFactory::EnergyUIProjectile, false}, Visible{VfxFactory::BlockerProjectile, true}}) {
        SCOPED_TRACE(c.effect);
        ParticleScript* fx = factory->GetParticleSystem(c.effect);
        FlyingUIParticles& flight = Flight(fx);
        EXPECT_EQ(flight.moveDuration, 0.25f);
        if (c.world)
            flight.FlyProjectileWorldAxis({0, 0, 0}, {2, 0, 1}, nullptr, tuning->blockerProjectileMoveEase);
        else
            flight.FlyProjectile({0, 0, 0}, {300, 300, 0});
        h.StepSeconds(0.35);
        EXPECT_TRUE(fx->GetGameObject().ActiveSelf());
        h.StepSeconds(0.07);
        EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    }
}

TEST_F(VfxFixture, PoolsDropEffectsThatWentWithTheirScene) {
    engine::GameObject& board = engine::GameObject::Create("Board");
    // The parent given with the request becomes the effect's home, so switching it off there
    // counts as a return, unlike the blast that was moved elsewhere after the request.
    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::ProjectileBlast, &board.GetTransform());
    ASSERT_NE(fx, nullptr);
    fx->DeactivateParticle();
    EXPECT_EQ(factory->PooledCount(VfxFactory::ProjectileBlast), 1);
    engine::Destroy(board);
    h.Step();
    // The pooled effect was a child of the board and went with it. The count must leave it out,
    // and the next request must make a new one instead of handing out a dead entry.
    EXPECT_EQ(factory->PooledCount(VfxFactory::ProjectileBlast), 0);
    ParticleScript* fresh = factory->GetParticleSystem(VfxFactory::ProjectileBlast);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTransform().Parent(), &factory->GetTransform());
}

TEST_F(VfxFixture, ANewLevelScenesOwnFactoryHandsItsUiParentToTheLivingOne) {
    engine::Transform& nextUi =
        engine::GameObject::Create("NextProjectileUI", &hud.GetTransform()).GetTransform();
    // The builder holds the new UI parent by reference, so this template may be instantiated only
    // while that transform lives.
    engine::Templates::Register("TestLevelVfxFactory", [&nextUi](engine::GameObject& root) {
        root.AddComponent<VfxFactory>().projectileUI = &nextUi;
    });
    // The copy is gone without a frame being stepped, so the living factory has taken over its UI
    // parent by the time Instantiate returns.
    engine::Ref<engine::GameObject> copy(engine::Instantiate("TestLevelVfxFactory"));
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(VfxFactory::Instance, factory);
    EXPECT_EQ(factory->projectileUI.Get(), &nextUi);
    ParticleScript* fx = factory->GetParticleSystem(VfxFactory::UIProjectile);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Parent(), &nextUi);
}

} // namespace
