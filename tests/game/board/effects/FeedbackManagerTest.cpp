/*
 * Checks the popups that announce blasts: which object appears, where, with what number, log line
 * and sound, and when it hides. The fixture gives a manager a settings object and keeps a pointer
 * to it, so a test can change a value between two showings. Popups are created on first use and
 * reused after that, and the tests move the harness clock to see them hide.
 */
#include "game/board/effects/FeedbackManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "game/board/effects/ParticleText.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using Zanto::Vantor::FeedbackManager;
using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::ParticleText;

namespace {

struct FeedbackFixture : ::testing::Test {
    // Members are built in the order they are declared, so the harness exists before the manager's
    // object is created and outlives the other members.
    engine::testing::Harness h;
    std::shared_ptr<GameplaySettingSO> tuning = [] {
        auto s = std::make_shared<GameplaySettingSO>();
        s->feedbackNormalBlastTemplate = "FxFeedbackNormalBlast";
        s->feedbackCascadeTemplate = "FxFeedbackCascade";
        s->feedbackComboTemplate = "FxFeedbackCombo";
        s->feedbackBigStackTemplate = "FxFeedbackBigStack";
        s->feedbackBombTemplate = "FxFeedbackBomb";
        // The three gains differ so that a popup's text shows which one it read: 1 for a normal
        // blast, 2 for a big stack, 3 for a cascade or combo.
        s->energyEarnOnBlast = 1;
        s->megaStackEarning = 2;
        s->energyIncrementEachStreak = 3;
        return s;
    }();
    FeedbackManager& feedback = engine::GameObject::Create("FeedbackManager").AddComponent<FeedbackManager>();

    void SetUp() override { feedback.SetGameplaySetting(tuning); }
    static std::string Text(engine::GameObject& popup) {
        return popup.GetComponentInChildren<ParticleText>(true)->particleText->Text();
    }
};

// One row of the popup table. The manager holds the normal popup as a game object and the others
// through their animators, so `popup` reduces both to a game object, null before the first
// showing.
struct PopupCase {
    const char* name;
    std::function<void(FeedbackManager&, const glm::vec3&)> show;
    std::function<engine::GameObject*(FeedbackManager&)> popup;
    const char* text;
    const char* logLine; // empty: none
    const char* sound;   // the sound table's entry, empty: none
};

engine::GameObject* ObjectOf(const engine::Ref<engine::Animator>& a) {
    return a ? &a->GetGameObject() : nullptr;
}

TEST_F(FeedbackFixture, EachPopupIsMadeOnceUnderTheManagerAndShowsWhatTheBlastEarned) {
    const PopupCase cases[] = {
        {"normal", &FeedbackManager::NormalBlastFeedback,
         [](FeedbackManager& f) { return f.normalBlastFeedback.Get(); }, "+1", "", ""},
        {"big stack", &FeedbackManager::BigStackFeedback,
         [](FeedbackManager& f) { return ObjectOf(f.bigStackFeedback); }, "+2",
         "<color=yellow>[Feedback] -$- AMAZING -$- Feedback</color>", "hugeFeedbackAudio"},
        {"cascade", &FeedbackManager::CascadeFeedback,
         [](FeedbackManager& f) { return ObjectOf(f.cascadeFeedback); }, "+3",
         "<color=yellow>[Feedback] -$- CASCADE -$- Feedback</color>", ""},
        {"combo", &FeedbackManager::ComboStackBlast,
         [](FeedbackManager& f) { return ObjectOf(f.comboFeedback); }, "+3",
         "<color=yellow>[Feedback] -$- COMBO -$- Feedback</color>", "comboFeedbackAudio"},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Logs are cleared for each row, so the count of one below belongs to this popup's first
        // showing.
        h.Logs().Clear();
        EXPECT_EQ(c.popup(feedback), nullptr);
        // A new recorder for each row, so sounds from earlier rows don't count.
        Zanto::Vantor::testkit::Recorder recorder;
        c.show(feedback, {1, 0, 2});
        EXPECT_EQ(recorder.sounds, *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        engine::GameObject* popup = c.popup(feedback);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetTransform().Parent(), &feedback.GetTransform());
        EXPECT_TRUE(popup->ActiveInHierarchy());
        EXPECT_EQ(popup->GetTransform().Position(), glm::vec3(1, 0, 2));
        EXPECT_EQ(Text(*popup), c.text);
        EXPECT_TRUE(h.Logs().Contains(popup->Name() + " | " + c.text));
        if (*c.logLine) {
            EXPECT_EQ(h.Logs().Count(c.logLine), 1);
        }

        // A second showing elsewhere must move the same object, not create another.
        c.show(feedback, {-1, 0, 0});
        EXPECT_EQ(c.popup(feedback), popup) << "reused";
        EXPECT_EQ(popup->GetTransform().Position(), glm::vec3(-1, 0, 0));
    }
    // Eight showings leave four children, one for each kind.
    EXPECT_EQ(feedback.GetTransform().ChildCount(), 4);
}

TEST_F(FeedbackFixture, TheNumberIsReadFromTheTuningAtEachCall) {
    feedback.NormalBlastFeedback({0, 0, 0});
    // The manager shares this settings object, so the change from 1 to 4 must show without setting
    // it again.
    tuning->energyEarnOnBlast = 4;
    feedback.NormalBlastFeedback({0, 0, 0});
    EXPECT_EQ(Text(*feedback.normalBlastFeedback), "+4");
}

TEST_F(FeedbackFixture, APopupShownAgainIsNotHiddenByTheEarlierShowingsTimer) {
    feedback.ComboStackBlast({0, 0, 0});
    engine::GameObject* popup = ObjectOf(feedback.comboFeedback);
    h.StepSeconds(1.0);
    feedback.ComboStackBlast({2, 0, 0});
    h.StepSeconds(0.8); // 1.8 s after the first showing
    // The first showing's time is over by now, but the second is only 0.8 s old. A hide left over
    // from the first would switch the popup off here.
    EXPECT_TRUE(popup->ActiveSelf());
    // This makes 1.7 s since the second showing, whose own timer must have hidden the popup.
    h.StepSeconds(0.9);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(FeedbackFixture, APopupStaysUpWhileTheGameIsPausedAndHidesAfterItsTime) {
    feedback.CascadeFeedback({0, 0, 0});
    engine::GameObject* popup = ObjectOf(feedback.cascadeFeedback);
    h.StepSeconds(1.0);
    engine::Time::SetTimeScale(0.0f);
    // These five seconds pass at time scale zero and must not use up display time. Only scaled
    // time counts: 1.0 s before the pause and 0.5 s after it make 1.5 s, still visible; another
    // 0.2 s makes 1.7 s, hidden.
    h.StepSeconds(5.0);
    EXPECT_TRUE(popup->ActiveSelf());
    engine::Time::SetTimeScale(1.0f);
    h.StepSeconds(0.5);
    EXPECT_TRUE(popup->ActiveSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(FeedbackFixture, TheBombPopupLogsAndSetsNoText) {
    feedback.BombSpawnFeedBack({0, 0, 0});
    ASSERT_NE(feedback.bombFeedback, nullptr);
    EXPECT_TRUE(h.Logs().Contains("<color=yellow>[Feedback] -$- BOMB -$- Feedback</color>"));
    EXPECT_EQ(Text(feedback.bombFeedback->GetGameObject()), "");
    // The separator is part of the line logged with a popup's number, so its absence shows that no
    // number was written.
    EXPECT_FALSE(h.Logs().Contains(" | "));
}

TEST_F(FeedbackFixture, AMissingTemplateShowsNothing) {
    // The name is cleared after the settings were handed over, so the manager has to look it up
    // when the popup is shown. An empty one leaves the reference null and logs an error.
    tuning->feedbackComboTemplate.clear();
    feedback.ComboStackBlast({0, 0, 0});
    EXPECT_EQ(feedback.comboFeedback, nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "[Feedback]"));
}

} // namespace
