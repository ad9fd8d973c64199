/*
 * Creates objects from a template registered by name, then checks their placement, their lifetime
 * and the null result when no template can be found. The template is registered during static
 * initialisation, so it exists before a test runs, and the harness advances time in fixed amounts.
 */
#include "game/framework/helpers/Instantiator.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {
const engine::TemplateRegistration kSpark("InstantiatorTest.Spark", [](engine::GameObject& root) {
    engine::GameObject::Create("Glow", &root.GetTransform());
});
} // namespace

TEST(InstantiatorTest, CreatesTheTemplateAtAPositionAndDestroysItAfterTheDelay) {
    engine::testing::Harness h;
    engine::Ref<engine::GameObject> kept(
        Zanto::Instantiator::Create("InstantiatorTest.Spark", {1, 2, 3}, false, 0));
    engine::Ref<engine::GameObject> timed(
        Zanto::Instantiator::Create("InstantiatorTest.Spark", {4, 0, 0}, true, 0.5f));
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(kept->Name(), "InstantiatorTest.Spark");
    EXPECT_EQ(kept->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(kept->GetTransform().Parent(), nullptr);

    // 0.4 s is still short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes
    // it.
    h.StepSeconds(0.4);
    EXPECT_NE(timed, nullptr);
    h.StepSeconds(0.2);
    EXPECT_EQ(timed, nullptr);
    EXPECT_NE(kept, nullptr);
}

TEST(InstantiatorTest, MissingOrUnknownTemplateGivesNone) {
    engine::testing::Harness h;
    // An empty name is only a warning, an unregistered one an error that names the template.
    EXPECT_EQ(Zanto::Instantiator::Create("", {}, true, 1), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "[INSTANTIATOR]"));
    EXPECT_EQ(Zanto::Instantiator::Create("InstantiatorTest.NoSuchThing", {}, false, 0), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "InstantiatorTest.NoSuchThing"));
}
