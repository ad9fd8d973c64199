/*
 * Drives a sound manager without an audio device and checks how it shares a few players between
 * overlapping effects. Each test gets a fresh manager on one object with its music source; a
 * played effect takes a player from the idle list, holds it for a time derived from the clip's
 * length, then hands it back. Two clocks matter: the minimum gap between effects runs on real
 * time, a player's busy time on game time. Tests therefore step the harness between plays, since
 * two plays without a step fall within the gap. The sound and music settings are static and are
 * switched through SettingsManager.
 */
#include "game/level/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/appservices/SettingsManager.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using engine::GameObject;
using Zanto::SceneAppManager;
using Zanto::SettingsManager;
using Zanto::Vantor::AudioSetting;
using Zanto::Vantor::SoundDataSO;
using Zanto::Vantor::SoundManager;
using Zanto::Vantor::SoundSource;

namespace {

// Builds a mono clip of constant samples whose length is exact: at 1000 samples a second, 0.5 s
// gives 500 samples. The tests' time limits are worked out from these lengths.
engine::AudioClipPtr Tone(const char* name, float seconds) {
    constexpr int kRate = 1000;
    return engine::AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 1000),
                                     kRate, 1);
}

// A manager set up as a scene would hold it: its own music source, a sound table, the shipped player
// template, and the scene service it listens to.
class SoundService : public ::testing::Test {
protected:
    // The order matters: audio is initialised before a source exists, and the scene service exists
    // before the manager that listens to it. The manager's fields are filled after AddComponent
    // but before the first step, so its start already finds the music source, table and template.
    void SetUp() override {
        engine::Audio::InitHeadless();
        GameObject::Create("SceneAppManager").AddComponent<SceneAppManager>();
        auto data = std::make_shared<SoundDataSO>();
        data->gameMusic = {Tone("music", 2.0f), 0.5f, 0.9f};
        GameObject& object = GameObject::Create("SoundManager");
        music = &object.AddComponent<engine::AudioSource>();
        manager = &object.AddComponent<SoundManager>();
        manager->musicSource = engine::Ref<engine::AudioSource>(music);
        manager->soundData = data;
        manager->soundSourceTemplate = "SoundSource";
        // Its start, and a little time so the first effect is not within the gap of the clock's start.
        h.Step(6);
    }
    // Audio is static and outlives the fixture, so it is initialised anew rather than left with
    // this test's sources.
    void TearDown() override { engine::Audio::InitHeadless(); }

    // Compares addresses, so it tells whether this very player is in the pool, not whether some
    // equal one is.
    bool Idle(const SoundSource* player) const {
        const auto& idle = manager->deactiveSoundSourceList;
        return std::any_of(idle.begin(), idle.end(), [&](const auto& p) { return p.Get() == player; });
    }
    // A null player counts as not sounding, so a result of Play can be passed straight in. An
    // active object alone is not enough; its source must be playing too.
    static bool Sounding(const SoundSource* player) {
        return player && player->GetGameObject().ActiveSelf() && player->AudioSource()->IsPlaying();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::Harness h;
    SoundManager* manager = nullptr;
    engine::AudioSource* music = nullptr;
    // The values are clip, volume and pitch. The 0.5 s length keeps a player busy for 0.55 s, the
    // figure behind the waits below.
    const AudioSetting blast{Tone("blast", 0.5f), 0.8f, 1.0f};
};

TEST_F(SoundService, StartsWithFiveIdlePlayersUnderItsObjectAndBecomesTheInstance) {
    EXPECT_EQ(SoundManager::Instance().Get(), manager);
    EXPECT_EQ(manager->deactiveSoundSourceList.size(), 5u);
    EXPECT_EQ(manager->GetTransform().ChildCount(), 5);
    for (const auto& player : manager->deactiveSoundSourceList) {
        ASSERT_NE(player.Get(), nullptr);
        EXPECT_FALSE(player->GetGameObject().ActiveSelf());
        EXPECT_EQ(&player->GetTransform().Parent()->GetGameObject(), &manager->GetGameObject());
    }
}

// The two cases bracket the gap: 0.02 s after the last effect is too early, 0.03 s is late enough.
// A refused effect still returns its player, not null, so the caller must not read a non-null
// result as a sound being heard.
TEST_F(SoundService, AnEffectWithinTheGapOfThePreviousIsRefusedAndItsPlayerGoesBackIdle) {
    struct Case {
        double gap;
        bool secondPlays;
    };
    for (const Case c : {Case{0.02, false}, Case{0.03, true}}) {
        SCOPED_TRACE(c.gap);
        h.StepSeconds(1.0); // every earlier player is idle again
        SoundSource* first = manager->Play(blast);
        // One single step of exactly the gap's length, so no rounding from several smaller steps
        // blurs the limit.
        h.Step(1, c.gap);
        SoundSource* second = manager->Play(blast);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_TRUE(Sounding(first));
        EXPECT_EQ(Sounding(second), c.secondPlays);
        EXPECT_EQ(Idle(second), !c.secondPlays);
        if (!c.secondPlays) {
            EXPECT_FALSE(second->GetGameObject().ActiveSelf());
            // A refused player joins the end of the list, while players are taken from the front,
            // so it is the last to be used again.
            EXPECT_EQ(manager->deactiveSoundSourceList.back().Get(), second) << "last in, last out";
        }
    }
}

// Switching effects off changes only the volume. The source really plays, at volume 0, so the
// timing is the same with and without sound.
TEST_F(SoundService, WithEffectsSwitchedOffAnEffectStillHoldsItsPlayerAndTheGapSilently) {
    SettingsManager::ToggleSFX(false);
    SoundSource* player = manager->Play(blast);
    ASSERT_TRUE(Sounding(player));
    EXPECT_EQ(player->AudioSource()->Volume(), 0.0f);
    h.Step(1, 0.01);
    EXPECT_FALSE(Sounding(manager->Play(blast))) << "a silent effect still counts for the gap";

    // Busy for 1.1 x the clip's 0.5 s, heard or not.
    h.StepSeconds(0.5);
    // 0.51 s have passed since the play. The clip's 0.5 s are over, but the player is held until
    // 0.55 s; the next 0.1 s brings it to 0.61 s and past that limit.
    EXPECT_FALSE(Idle(player));
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    h.StepSeconds(0.1);
    EXPECT_TRUE(Idle(player));
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());

    // The setting is static, so it is put back on here. The next play takes its volume from the
    // effect again.
    SettingsManager::ToggleSFX(true);
    h.StepSeconds(0.1);
    EXPECT_EQ(manager->Play(blast)->AudioSource()->Volume(), 0.8f);
}

// The change is added to the effect's own pitch and the sum is clamped: 1.5 + 2.0 = 3.5 becomes 3,
// 1.5 - 5.0 = -3.5 becomes -3, and 1.0 + 0.25 stays 1.25.
TEST_F(SoundService, APitchChangeIsKeptWithinPlusAndMinusThree) {
    struct Case {
        float pitch;
        float change;
        float played;
    };
    for (const Case c : {Case{1.5f, 2.0f, 3.0f}, Case{1.5f, -5.0f, -3.0f}, Case{1.0f, 0.25f, 1.25f}}) {
        SCOPED_TRACE(c.change);
        h.StepSeconds(0.1);
        SoundSource* player = manager->Play(AudioSetting{blast.audioClip, 1.0f, c.pitch}, c.change);
        ASSERT_TRUE(Sounding(player));
        EXPECT_EQ(player->AudioSource()->Pitch(), c.played);
    }
}

// Both overloads return null before they touch the pool or the gap, so a sound missing from the
// table costs nothing and cannot silence the next one.
TEST_F(SoundService, AnEffectWithoutAClipPlaysNothingAndTakesNoPlayer) {
    EXPECT_EQ(manager->Play(AudioSetting{}), nullptr);
    EXPECT_EQ(manager->Play(AudioSetting{}, 1.0f), nullptr);
    EXPECT_EQ(manager->deactiveSoundSourceList.size(), 5u);
    EXPECT_TRUE(Sounding(manager->Play(blast))) << "and it does not count for the gap";
}

TEST_F(SoundService, SixOverlappingEffectsMakeASixthPlayerAndAllSixEndIdle) {
    const AudioSetting longer{Tone("long", 1.0f), 1.0f, 1.0f};
    std::vector<SoundSource*> players;
    for (int i = 0; i < 6; ++i) {
        players.push_back(manager->Play(longer));
        ASSERT_TRUE(Sounding(players.back())) << i;
        // 0.05 s is beyond the gap, so no effect is refused. The sixth starts at 0.25 s, well
        // within the first one's 1.1 s, so all six players are busy together.
        h.Step(1, 0.05);
    }
    EXPECT_EQ(manager->GetTransform().ChildCount(), 6);
    EXPECT_TRUE(manager->deactiveSoundSourceList.empty());
    EXPECT_EQ(players[0], manager->GetTransform().GetChild(0)->GetGameObject().GetComponent<SoundSource>())
        << "the oldest idle player is taken first";

    // The last effect started at 0.25 s and is busy until 1.35 s; the clock now reaches 1.8 s.
    h.StepSeconds(1.5);
    ASSERT_EQ(manager->deactiveSoundSourceList.size(), 6u);
    for (SoundSource* player : players) {
        EXPECT_TRUE(Idle(player));
        EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(manager->GetTransform().ChildCount(), 6) << "the pool never shrinks";
}

TEST_F(SoundService, WhilePausedClicksStillSoundButPlayersStayBusyUntilPlayResumes) {
    const AudioSetting click{Tone("click", 0.05f), 1.0f, 1.0f};
    engine::Time::SetTimeScale(0.0f);
    SoundSource* first = manager->Play(click);
    EXPECT_TRUE(Sounding(first));
    // Three steps of 0.02 s make 0.06 s of real time, past the gap, while game time stands still.
    h.Step(3, 0.02);
    SoundSource* second = manager->Play(click);
    EXPECT_TRUE(Sounding(second)) << "the gap runs on real time";
    EXPECT_NE(first, second);

    h.StepSeconds(1.0);
    EXPECT_FALSE(Idle(first)) << "a player's busy time runs on game time";
    EXPECT_FALSE(first->AudioSource()->IsPlaying());
    engine::Time::SetTimeScale(1.0f);
    // Game time runs again, and 0.1 s covers the 0.055 s for which a 0.05 s click holds its
    // player.
    h.StepSeconds(0.1);
    EXPECT_TRUE(Idle(first));
    EXPECT_TRUE(Idle(second));
}

TEST_F(SoundService, TheMusicFollowsTheMusicSettingAndEachSceneLoadPutsTheGameMusicBack) {
    // Music is off until the player switches it on; the track is on the source, looping, all the same.
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), manager->SoundData()->gameMusic.audioClip);
    EXPECT_TRUE(music->Loop());

    SettingsManager::ToggleMusic(true);
    EXPECT_TRUE(music->IsPlaying());
    h.StepSeconds(0.5);
    // No step follows until the comparison, so the position can only differ if one of the two
    // calls restarts the track.
    const float position = music->Time();
    SettingsManager::ToggleSFX(false); // not the music's setting
    manager->ToggleMusic(true);        // already playing: not restarted
    EXPECT_EQ(music->Time(), position);
    EXPECT_TRUE(music->IsPlaying());
    SettingsManager::ToggleMusic(false);
    EXPECT_FALSE(music->IsPlaying()) << "stops at once";

    manager->SetMusic(blast);
    EXPECT_EQ(music->Clip(), blast.audioClip);
    EXPECT_FALSE(music->IsPlaying()) << "setting the music neither starts nor stops it";
    // A minimal scene is registered so that a real single load takes place; the step after it lets
    // the load reach the manager.
    engine::Scenes::Register("SoundServiceNextScene", [] { GameObject::Create("Something"); });
    auto next = std::make_shared<Zanto::SceneData>();
    next->Name = "SoundServiceNextScene";
    SceneAppManager::Instance->LoadSingle(next);
    h.Step();
    EXPECT_EQ(music->Clip(), manager->SoundData()->gameMusic.audioClip);
    EXPECT_EQ(music->Volume(), 0.5f);
    EXPECT_EQ(music->Pitch(), 0.9f);
    EXPECT_EQ(SoundManager::Instance().Get(), manager) << "kept across the load";
    EXPECT_EQ(manager->deactiveSoundSourceList.size(), 5u);
}

TEST_F(SoundService, ALaterManagerDestroysItsOwnObjectAndTheFirstStays) {
    GameObject& other = GameObject::Create("SoundManager");
    SoundManager& second = other.AddComponent<SoundManager>();
    second.soundSourceTemplate = "SoundSource";
    // The second manager gives up within AddComponent, before any step, and is never initialised.
    // The object only goes away with the next step, hence the check of the flag here.
    EXPECT_TRUE(other.IsDestroying());
    EXPECT_FALSE(second.isInitialized);
    h.Step();
    EXPECT_EQ(SoundManager::Instance().Get(), manager);
    EXPECT_EQ(manager->GetTransform().ChildCount(), 5);
    EXPECT_TRUE(Sounding(manager->Play(blast)));
}

TEST_F(SoundService, ABrokenPlayerTemplateLogsAndPlaysNothing) {
    h.Logs().Clear();
    manager->soundSourceTemplate = "NoSuchSoundSource";
    // With idle players left, Play would take one of them and never need the template. Emptying
    // the list forces it to build a new player.
    manager->deactiveSoundSourceList.clear();
    EXPECT_EQ(manager->Play(blast), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "NoSuchSoundSource"));
}

} // namespace
