#pragma once
// Small builders shared by the widget tests: a button object with a label, and a multi-state button over
// several of them.

#include "engine/core/GameObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"

#include <string>
#include <vector>

namespace ui_test {

inline engine::Button& MakeButton(const std::string& name, engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent);
    go.AddComponent<engine::RectTransform>();
    return go.AddComponent<engine::Button>();
}

inline engine::Label& MakeLabel(const std::string& name, engine::Transform& parent) {
    auto& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>();
    return go.AddComponent<engine::Label>();
}

// A MultipleImageButton on its own object with one look per given state, each a child button with a label.
inline Zanto::MultipleImageButton& MakeMultiButton(const std::string& name,
                                                   const std::vector<Zanto::ButtonState>& states) {
    auto& go = engine::GameObject::Create(name);
    auto& multi = go.AddComponent<Zanto::MultipleImageButton>();
    for (Zanto::ButtonState state : states) {
        auto& button = MakeButton(name + "/" + Zanto::ToString(state), &go.GetTransform());
        Zanto::ImageButtonData data;
        data.state = state;
        data.button = engine::Ref<engine::Button>(button);
        data.textDisplay = engine::Ref<engine::Label>(MakeLabel("Label", button.GetTransform()));
        multi.ButtonsData.push_back(std::move(data));
    }
    return multi;
}

} // namespace ui_test
