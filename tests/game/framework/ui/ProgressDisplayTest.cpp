/*
 * Checks progress displays that pass one value on to several views, here a filled image and a
 * percentage label. The instant display writes the value at once; the animated one tweens
 * CurrentProgress and returns a task that completes when the tween ends or is killed. MakeBar
 * builds the same object for either kind.
 */
#include "engine/testing/Harness.h"
#include "game/framework/ui/progress/AnimatedProgressDisplay.h"
#include "game/framework/ui/progress/ImageFillProgressViewUpdater.h"
#include "game/framework/ui/progress/InstantProgressDisplay.h"
#include "game/framework/ui/progress/PercentageProgressViewUpdater.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>

namespace {

struct Bar {
    engine::GameObject* object;
    engine::Image* fill;
    engine::Label* text;
};

// The display comes back through the parameter so that its type is deduced from the caller's
// pointer.
template <class Display> Bar MakeBar(Display*& display) {
    engine::BuildScope scope;
    auto& go = engine::GameObject::Create("Bar");
    go.AddComponent<engine::RectTransform>();
    auto& fillObject = engine::GameObject::Create("Fill", &go.GetTransform());
    fillObject.AddComponent<engine::RectTransform>();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.SetType(engine::ImageType::Filled);
    engine::Label& text = ui_test::MakeLabel("Text", go.GetTransform());
    go.AddComponent<Zanto::ImageFillProgressViewUpdater>().fillImages.emplace_back(&fill);
    go.AddComponent<Zanto::PercentageProgressViewUpdater>().textBox = engine::Ref<engine::Label>(text);
    display = &go.AddComponent<Display>();
    // Has to follow the adding of both updaters, or the display would have no views to write to.
    display->OnValidate(); // collects the two view updaters
    return {&go, &fill, &text};
}

TEST(ProgressDisplays, PercentagesRoundHalvesToEven) {
    struct Case {
        float value;
        int percent;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: they go to the even
    // 12 and 38.
    for (Case c : {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.0f, 0}, Case{1.0f, 100}, Case{0.994f, 99}})
        EXPECT_EQ(Zanto::PercentageProgressViewUpdater::Percentage(c.value), c.percent) << c.value;
}

TEST(ProgressDisplays, AnInstantDisplayShowsTheValueOnEveryView) {
    engine::testing::Harness h;
    Zanto::InstantProgressDisplay* display = nullptr;
    Bar bar = MakeBar(display);
    ASSERT_EQ(display->progressBarViewUpdaters.size(), 2u);
    engine::Task<> done = display->UpdateProgressTo(0.375f);
    // Already complete on return, with no frame stepped.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0.375f);
    EXPECT_EQ(bar.text->Text(), "38%");

    // A format that cannot be applied must not lose the value: the bare number is shown and an
    // error is logged.
    bar.object->GetComponent<Zanto::PercentageProgressViewUpdater>()->textWrapper = "{1} broken";
    display->SetCurrentProgressTo(0.5f);
    EXPECT_EQ(bar.text->Text(), "50");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Bad percentage format '{1} broken'"));
}

TEST(ProgressDisplays, AnAnimatedUpdateTweensAndALaterOneStartsFromWhereTheFirstGot) {
    engine::testing::Harness h;
    Zanto::AnimatedProgressDisplay* display = nullptr;
    Bar bar = MakeBar(display);
    display->Init(0.0f);
    engine::Task<> first = display->UpdateProgressTo(1.0f);
    h.Step(6); // 0.1 s of 0.3
    const float reached = display->CurrentProgress;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);

    // Kills the running tween and starts from CurrentProgress, so the bar does not jump.
    engine::Task<> second = display->UpdateProgressTo(0.0f);
    EXPECT_TRUE(first.IsCompleted()); // killed: its awaiters go on
    h.Step();
    EXPECT_LE(display->CurrentProgress, reached);
    EXPECT_GT(display->CurrentProgress, 0.0f); // went back from the reached value, not from 1
    // Longer than the full 0.3 s, whatever part of it has already passed.
    h.StepSeconds(0.4);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(display->CurrentProgress, 0.0f);
    EXPECT_EQ(bar.text->Text(), "0%");

    // Destroying the display kills its tween; nothing touches the dead component.
    engine::Task<> third = display->UpdateProgressTo(1.0f);
    // No frame has run since the third update began, so the label still shows 0%. The 30 frames
    // after it would outlast the tween, and the task must complete all the same so that nobody
    // waits forever.
    engine::DestroyImmediate(*display);
    h.Step(30);
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(bar.text->Text(), "0%");
}

} // namespace
