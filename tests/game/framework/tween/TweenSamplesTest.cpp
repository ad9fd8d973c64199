/*
 * Runs two sample components through injected key presses, as a player would trigger them, and
 * checks what they log or report. A key press is queued and needs FramesPending frames to be
 * played; half a second more then gives the tween time to end.
 */
#include "game/framework/tween/TaskTest.h"
#include "game/framework/tween/TweenBasic.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TweenSamples : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Register("TweenSamplesScene", [] {});
        h.LoadScene("TweenSamplesScene");
    }
    // Keeps the order of the log and every repetition, so a comparison with the result checks both
    // order and count. Only whole lines match, and other log output is ignored.
    std::vector<std::string> Lines(std::initializer_list<const char*> wanted) {
        std::vector<std::string> out;
        for (const auto& line : h.Logs().Lines())
            for (const char* w : wanted)
                if (line.text == w) out.push_back(line.text);
        return out;
    }
    engine::testing::Harness h;
    engine::testing::InputInjector input;
};

} // namespace

TEST_F(TweenSamples, TheEndCallbackIsLoggedBeforeTheCompletionEvent) {
    auto& go = engine::GameObject::Create("Basic");
    auto& basic = go.AddComponent<Zanto::TweenBasic>();
    basic.objectToAnimate = go.GetTransform();
    basic.to = glm::vec3(0, 1, 0);
    basic.duration = 0.1f;
    basic.keyCode = engine::KeyCode::F;
    // The sample starts its animation on its configured key, so all fields above have to be set
    // before the frames are stepped.
    input.Key(engine::KeyCode::F);
    h.Step(input.FramesPending());
    h.StepSeconds(0.5);
    EXPECT_EQ(Lines({"End Callback", "Completed Animation Event"}),
              (std::vector<std::string>{"End Callback", "Completed Animation Event"}));
    EXPECT_EQ(go.GetTransform().Position(), glm::vec3(0, 1, 0));
}

TEST_F(TweenSamples, StoppingTheUnstartedSampleTaskLogsNothing) {
    auto& go = engine::GameObject::Create("Sample");
    // This is the sample component, not a test fixture. One frame is run before its task is read.
    auto& sample = go.AddComponent<Zanto::TaskTest>();
    h.Step();
    ASSERT_NE(sample.teste, nullptr);
    int ends = 0;
    sample.teste->Finished.Subscribe([&](bool) { ++ends; });
    input.Key(engine::KeyCode::U);
    h.Step(input.FramesPending());
    h.StepSeconds(0.5);
    // A task that never ran has no end to report, unlike one stopped during its delay or its run,
    // which raises Finished.
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(sample.teste->Running());
}
