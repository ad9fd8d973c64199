#pragma once
// The meta screens on the shipped assets, as a returning player reaches them from launch, played through
// the pointer at the drawn positions. The saves are read back from the data folder.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace metatest {

class MetaScreens : public ::testing::Test {
protected:
    // A player past the first level with these coins (and the shipped starting amounts of the rest),
    // launched; the launch lands Home.
    void Launch(int coins, int spins = 3) {
        engine::PersistentData::WriteAllText(
            h.DataFolder() / "Levels/VantorLevels.json",
            R"({"_levelIndex":1,"_highestLevelIndex":1,"_shownLevelIndex":2})");
        WriteBalance("Coins", 1, coins);
        WriteBalance("Spin", 8, spins);
        h.LoadScene(Zanto::LaunchScene::kName);
        h.Step(4);
    }
    void WriteBalance(const std::string& name, int currency, int amount) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "Economy" / (name + ".json"),
                                             R"({"_currency":)" + std::to_string(currency) +
                                                 R"(,"_amount":)" + std::to_string(amount) + "}");
    }
    void Open(std::string_view scene) {
        engine::SceneManager::LoadSingle(std::string(scene));
        h.Step(3);
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name; }

    // The object whose name path ends with `path` ("BuyTheme/Active"), active or not.
    static engine::GameObject* Find(std::string_view path) {
        for (auto* rect : engine::FindObjectsOfType<engine::RectTransform>(true)) {
            const engine::Transform* t = &rect->GetTransform();
            std::string_view rest = path;
            bool match = true;
            while (match && !rest.empty()) {
                const size_t slash = rest.rfind('/');
                const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
                match = t && t->GetGameObject().Name() == name;
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
                t = t ? t->Parent() : nullptr;
            }
            if (match) return &rect->GetGameObject();
        }
        return nullptr;
    }
    static bool Shown(std::string_view path) {
        engine::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    static std::string TextOf(std::string_view path) {
        engine::GameObject* go = Find(path);
        engine::Label* label = go ? go->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : "(no label " + std::string(path) + ")";
    }
    // Taps the middle of the object's drawn rectangle and runs the frames of the tap, plus `after`.
    void Tap(std::string_view path, int after = 1) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        const auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        engine::testing::InputInjector input;
        input.Tap({centre.x, centre.y});
        h.Step(input.FramesPending() + after);
    }
    // Taps a scene button and steps until the scene it leads to is active.
    void Leave(std::string_view button, std::string_view to) {
        Tap(button);
        ASSERT_TRUE(h.StepUntil([&] { return Active() == to; }, 2.0)) << "still on " << Active();
    }

    int Held(Zanto::Economy::Currency currency) {
        return Zanto::Economy::CurrencyManager::Instance->GetAmountOf(currency);
    }
    // The balance in the currency's save file, or none without one.
    std::optional<int> OnDisk(const std::string& name) {
        const auto text = engine::PersistentData::ReadAllText(h.DataFolder() / "Economy" / (name + ".json"));
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text).value("_amount", 0);
    }
    // The balance on disk once the store has written it: the game going to the background is the latest
    // moment it does.
    std::optional<int> OnDiskAfterPause(const std::string& name) {
        h.GetWorld().RaisePause(true);
        h.GetWorld().RaisePause(false);
        return OnDisk(name);
    }
    // A preference as the file on disk holds it.
    std::optional<int> SavedPreference(const std::string& key) {
        const auto text = engine::PersistentData::ReadAllText(engine::Preferences::FilePath());
        if (!text) return std::nullopt;
        const auto values = nlohmann::json::parse(*text);
        if (!values.contains(key)) return std::nullopt;
        return values[key].get<int>();
    }

    engine::testing::Harness h;
};

} // namespace metatest
