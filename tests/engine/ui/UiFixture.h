#pragma once
// A screen-space canvas on a 540x960 window (scale 0.5 from the 1080x1920 reference).

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

struct UiFixture : ::testing::Test {
    engine::testing::Harness h;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        engine::EventSystem::UpdateLayout();
    }

    // A child with a rectangle of `size` canvas units, centred on the parent unless placed.
    engine::RectTransform& Element(const char* name, glm::vec2 size, engine::Transform* parent = nullptr,
                                   glm::vec2 position = glm::vec2(0.0f)) {
        auto& go = engine::GameObject::Create(name, parent ? parent : &canvasObject->GetTransform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
};
