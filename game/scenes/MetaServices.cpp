/*
 * Prepares what a meta screen needs before its own widgets: service objects carrying their loaded
 * assets, a spin grant hung on the timed-grant provider, and a camera with a canvas. Add loads its
 * assets, creates the three service objects, then attaches the grant, and hands back the level
 * provider's answer about moving the player on. AddScreen is independent of it and makes only the
 * view, so a complete screen takes both calls. LoadScene is the shared hop that buttons use to
 * leave.
 */
#include "game/scenes/MetaServices.h"

#include "engine/render/Camera.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"
#include "game/framework/economy/CurrencyOverTimeController.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/windows/UiRoot.h"
#include "game/meta/pets/CurrencyProgressionProvider.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/meta/reward/PelkoSettingsProvider.h"
#include "game/scenes/MetaTemplates.h"
#include "game/scenes/MetaUi.h"

namespace Zanto {

void MetaTemplates::LoadScene(std::string_view sceneDataPath) {
    // Without a scene service the request is dropped, and the asset is not loaded either.
    if (SceneAppManager* scenes = SceneAppManager::Instance.Get())
        scenes->LoadSingle(engine::Assets::Load<SceneData>(sceneDataPath));
}

namespace {

// The spin grant belongs with the run-long timed grants: a copy living in a screen would wake again on
// every visit and hand out its catch-up twice.
void AddSpinGrant(const std::shared_ptr<const Economy::CurrencyOverTimeSettings>& settings) {
    Economy::CurrenciesOverTimeProvider* grants = Economy::CurrenciesOverTimeProvider::Instance.Get();
    // With no provider there is nothing lasting to hang the grant on, so none is made and Add
    // carries on.
    if (!grants) return;
    // The match is by pointer: a grant counts as present only if it holds this very settings
    // object, not another one with equal values.
    for (const auto& controller : grants->AllCurrenciesOvertime)
        if (controller != nullptr && controller->settings == settings) return;
    auto& child = engine::GameObject::Create("SpinOverTime", &grants->GetTransform());
    auto& controller = child.AddComponent<Economy::CurrencyOverTimeController>();
    controller.settings = settings;
    // Listing the new controller is what lets the check above find it on the next visit.
    grants->AllCurrenciesOvertime.push_back(engine::Ref<Economy::CurrencyOverTimeController>(controller));
}

} // namespace

bool MetaServices::Add() {
    auto pets = engine::Assets::Load<Pelko::PelkoDatasContainer>(kPets);
    auto factors = engine::Assets::Load<Pelko::CurrencyProgressionSettings>(kFactors);
    auto visuals = engine::Assets::Load<Pelko::PelkoItemsVisualsSettings>(kItemVisuals);
    auto level = engine::Assets::Load<SceneData>(kLevelScene);
    auto spin = engine::Assets::Load<Economy::CurrencyOverTimeSettings>(kSpinGrant);

    auto& provider = engine::GameObject::Create("PelkoPlayerLevelProvider")
                         .AddComponent<Pelko::PelkoPlayerLevelProvider>();
    provider.PelkoDatas = pets;
    provider.SceneToLoad = level;
    engine::GameObject::Create("CurrencyProgressionProvider")
        .AddComponent<Pelko::CurrencyProgressionProvider>()
        .currencyProgressionSettings = factors;
    engine::GameObject::Create("PelkoSettingsProvider")
        .AddComponent<Pelko::PelkoSettingsProvider>()
        .itemsVisualSettings = visuals;
    AddSpinGrant(spin);
    // Asked last, once the new provider has both its pets and its target scene.
    return provider.SendsPlayerOnWhenItWakes();
}

engine::GameObject& MetaServices::AddScreen(const char* name) {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color{0.96f, 0.94f, 0.98f, 1.0f});
    auto& canvasObject = engine::GameObject::Create(name);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<UiRoot>().RootType = UiRootType::Local;
    return canvasObject;
}

} // namespace Zanto
