/*
 * Supplies the shared setup for the economy tests: it writes a minimal set of assets, registers
 * the scenes and gives access to the store. SetUp only prepares files and registers callbacks, and
 * no game object exists until a test calls Launch. In between, a test can replace settings, write
 * save files or set the hook for extra objects. Saves and assets use separate folders below the
 * same data folder.
 */
#pragma once
// A launch scene with the save folders, a game mode whose settings hold the test's CurrenciesSettings,
// the scene service and the currency store, on the harness's fresh data folder. Asset files are written
// per test under the data folder's "assets".

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace economytest {

// Being inline, this is one variable shared by all files that include the header. The launch scene
// reads it when it is built, so a test has to set it after SetUp and before Launch.
inline std::function<void()> g_extraLaunchObjects;

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        engine::Assets::SetRoot(h.DataFolder() / "assets");
        WriteAsset("Scenes/Idle", R"({"type":"SceneData","Name":"EconomyIdle"})");
        WriteAsset("GameModes/Levels",
                   R"({"type":"GameModeLevelsContainer","restartOnLevel":0,"gameLevels":[]})");
        WriteAsset("GameModes/Settings",
                   R"({"type":"SettingsContainer","AllSettings":["Economy/Currencies"]})");
        // The currency settings are reached by a chain of paths: the mode names its settings
        // container, and the container lists Economy/Currencies. A break in the chain leaves the
        // store without currencies.
        WriteAsset("GameModes/Mode", R"({"type":"GameMode","sceneToLoad":"Scenes/Idle",)"
                                     R"("levelsContainer":"GameModes/Levels","levelManager":"None",)"
                                     R"("globalSettings":"GameModes/Settings"})");
        // Coins from 50 without a cap, Lives capped at 100, Spin from 0.
        SetCurrencies(R"([{"currency":1,"startingAmount":50},)"
                      R"({"currency":2,"startingAmount":95,"hasMax":true,"maxAmountAllowed":100},)"
                      R"({"currency":8,"startingAmount":0}])");
        g_extraLaunchObjects = nullptr;
        engine::Scenes::Register("EconomyIdle", [] {});
        // The callback runs each time the scene is loaded, not when it is registered. The extra
        // objects come last, so the store's object has already been created when they are added.
        engine::Scenes::Register("EconomyLaunch", [] {
            engine::GameObject::Create("SavesDirectories").AddComponent<Zanto::SavesDirectories>();
            engine::GameObject::Create("GameModeProvider")
                .AddComponent<Zanto::GameModes::GameModeProvider>()
                .defaultGameMode = engine::Assets::Load<Zanto::GameModes::GameMode>("GameModes/Mode");
            engine::GameObject::Create("SceneAppManager").AddComponent<Zanto::SceneAppManager>();
            engine::GameObject::Create("CurrencyManager").AddComponent<Zanto::Economy::CurrencyManager>();
            if (g_extraLaunchObjects) g_extraLaunchObjects();
        });
    }
    // The hook and the asset root are global and would otherwise reach into the next test, where
    // the hook could add objects it doesn't expect.
    void TearDown() override {
        g_extraLaunchObjects = nullptr;
        engine::Assets::SetRoot({});
    }

    void WriteAsset(const std::string& path, const std::string& json) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "assets" / (path + ".json"), json);
    }
    // Clears the cache after writing, so that the next load reads the new list and not settings
    // loaded earlier.
    void SetCurrencies(const std::string& list) {
        WriteAsset("Economy/Currencies", R"({"type":"CurrenciesSettings","currencySettings":)" + list + "}");
        engine::Assets::ClearCache();
    }
    void WriteSave(const std::string& name, const std::string& json) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "Economy" / (name + ".json"), json);
    }
    // A file that does not exist gives the text "(missing)", so a test can compare one string
    // whether or not a save was written.
    std::string ReadSave(const std::string& name) {
        return engine::PersistentData::ReadAllText(h.DataFolder() / "Economy" / (name + ".json"))
            .value_or("(missing)");
    }

    // Builds the launch scene and runs its frame (the mode's scene follows on the next).
    void Launch() {
        h.LoadScene("EconomyLaunch");
        h.Step();
    }
    // Valid only after Launch, since the instance is dereferenced without a check.
    Zanto::Economy::CurrencyManager& Store() { return *Zanto::Economy::CurrencyManager::Instance; }

    engine::testing::Harness h;
};

} // namespace economytest
