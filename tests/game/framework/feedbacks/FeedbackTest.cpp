/*
 * Checks that a feedback passes its colour and size on to the parts listed in it, and that a
 * container finds feedbacks by their type. The first test fills the target lists by hand and reads
 * the values back from the targets, the second looks up present, base and absent types.
 */
#include "game/framework/feedbacks/Feedback.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/feedbacks/FeedbacksContainer.h"

#include <gtest/gtest.h>

using namespace Zanto::Feedbacks;

TEST(FeedbackTest, ColourSpriteAndCompoundingSize) {
    engine::testing::Harness h;
    auto& go = engine::GameObject::Create("Effect");
    auto& feedback = go.AddComponent<PickerFeedbackUI>();
    auto& particles = engine::GameObject::Create("Particles").AddComponent<engine::ParticleSystem>();
    auto& image = engine::GameObject::Create("Image").AddComponent<engine::Image>();
    auto& sprite = engine::GameObject::Create("Sprite").AddComponent<engine::SpriteRenderer>();
    feedback.ChangingColorElements.TargetParticleSystems.push_back(particles);
    feedback.ChangingColorElements.TargetImages.push_back(image);
    feedback.ChangingColorElements.TargetSprites.push_back(sprite);
    feedback.ChangingColorElements.TargetSprites.push_back(nullptr); // unset parts are skipped
    // The feedback scales its own object here, so the result can be read from that transform.
    feedback.ChangingSizeElements.push_back(go.GetTransform());

    feedback.SetColor(engine::Color::Red());
    // Pure red has no green, so a green value of zero shows that the colour arrived at each kind
    // of target.
    EXPECT_EQ(particles.StartColor().g, 0.0f);
    EXPECT_EQ(image.GetColor().g, 0.0f);
    EXPECT_EQ(sprite.GetColor().g, 0.0f);

    feedback.SetSize(1.0f);
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(1));
    // Sizes multiply the current scale: 1 x 2 x 2 = 4. If SetSize replaced the scale, the result
    // would be 2.
    feedback.SetSize(2.0f);
    feedback.SetSize(2.0f);
    EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(4));
}

TEST(FeedbackTest, TheContainerFindsByTypeAndReportsAMissingOne) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    FeedbacksContainer container;
    auto& shuffle = engine::GameObject::Create("Shuffle").AddComponent<ShuffleFeedbackUI>();
    auto& picker = engine::GameObject::Create("Picker").AddComponent<PickerFeedbackUI>();
    container.AllFeedbacks = {shuffle, picker};
    EXPECT_EQ(container.GetFeedback<PickerFeedbackUI>(), &picker);
    // Both entries are a Feedback, so list order decides and the first one is returned.
    EXPECT_EQ(container.GetFeedback<Feedback>(), &shuffle);
    // An absent type gives a null pointer as well as the messages checked below, so callers have
    // to handle null.
    EXPECT_EQ(container.GetFeedback<TornadoFeedbackUI>(), nullptr);
    EXPECT_TRUE(h.Logs().Contains("to find Feedback with type Zanto::Feedbacks::TornadoFeedbackUI"));
    EXPECT_TRUE(h.Logs().Contains(
        engine::LogLevel::Error, "Feedback of type Zanto::Feedbacks::TornadoFeedbackUI does not exist inside "
                                 "Container. Make sure it exists inside."));
}
