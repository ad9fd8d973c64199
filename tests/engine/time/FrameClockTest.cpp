#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct StepCounter : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

} // namespace

// A slow frame (a third of a second at most) and a fast game run every fixed step they owe, so what counts
// fixed steps keeps pace with scaled time; only a longer stall is cut to a third of a second.
TEST(FrameClock, ALongFrameRunsEveryFixedStepItOwesUpToAThirdOfASecond) {
    struct Case {
        const char* name;
        double delta;
        float scale;
        int steps;
        double scaledDelta;
    };
    const Case cases[] = {{"a slow frame", 0.3, 1.0f, 15, 0.3},
                          {"a stall", 2.0, 1.0f, 16, 1.0 / 3.0},
                          {"twelve times faster at 60 fps", 1.0 / 60.0, 12.0f, 10, 0.2},
                          {"a slow frame, twice faster", 0.3, 2.0f, 30, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        auto& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
        h.Step(1, 0.0); // wakes and starts
        Time::SetTimeScale(c.scale);
        const double before = Time::TimeSinceStart();
        h.Step(1, c.delta);
        EXPECT_EQ(counter.steps, c.steps);
        EXPECT_NEAR(Time::TimeSinceStart() - before, c.scaledDelta, 1e-6);
        Time::SetTimeScale(1.0f);
    }
}
