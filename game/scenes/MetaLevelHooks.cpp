#include "game/scenes/MetaLevelHooks.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Assets.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/meta/background/BackgroundManager.h"
#include "game/meta/pets/CurrencyGiver.h"
#include "game/meta/pets/CurrencyGiverDisplay.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/WinThemeStep.h"

namespace Zanto {

void AddMetaToWinWindow(engine::GameObject& winWindowRoot) {
    auto home = engine::Assets::Load<SceneData>(MetaServices::kHomeScene);
    engine::Transform& root = winWindowRoot.GetTransform();
    winWindowRoot.AddComponent<Pelko::CurrencyGiver>();
    winWindowRoot.AddComponent<WinThemeStep>();

    engine::Image& chip = MetaUi::Panel(root, "PetCoinsReward", {0, -120}, {360, 120}, MetaUi::kCard);
    MetaUi::Circle(chip.GetTransform(), "IconBack", {-110, 0}, 86, MetaUi::kPrimary);
    MetaUi::Icon(chip.GetTransform(), "Icon", "paw", {-110, 0}, 50, engine::Color::White());
    engine::Label& amount =
        MetaUi::Text(chip.GetTransform(), "Amount", "+0", {50, 0}, {220, 100}, 56, MetaUi::kInk, true);
    auto& display = amount.GetGameObject().AddComponent<Pelko::CurrencyGiverDisplay>();
    display.textWrapper = "+{0}";
    display.textDisplay = amount;

    engine::Button& next = MetaUi::PillButton(root, "ContinueButton", "Continue", "home", {0, -330},
                                              {560, 160}, MetaUi::kMint, 56);
    auto& change = next.GetGameObject().AddComponent<ChangeSceneButton>();
    change.TargetSceneData = home;
    change.button = next;
}

void AddLevelBackground() {
    auto themes = engine::Assets::Load<Pelko::BackgroundsList>(MetaServices::kThemes);
    // A wide floor far under the board: the level's camera sees it behind the cells wherever it looks, and
    // its two big triangles sort behind every cell and tile (triangles are painted far to near by their
    // middles, so a floor just under the board would be painted over it).
    auto& floor = engine::GameObject::Create("Background");
    floor.GetTransform().SetPosition({0.0f, -25.0f, 10.0f});
    floor.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    floor.GetTransform().SetLocalScale({160.0f, 160.0f, 1.0f});
    auto& mesh = floor.AddComponent<engine::MeshRenderer>();
    mesh.SetMesh(engine::Mesh::Quad());
    auto& manager = floor.AddComponent<Pelko::BackgroundManager>();
    manager.bgList = themes;
    manager.levelsToUnlockBackground = themes->levelsToUnlockBackground;
    manager.hasUnlockUI = false;
    manager.background = mesh;
}

} // namespace Zanto
