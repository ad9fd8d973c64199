#include "game/scenes/MechanicsDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Assets.h"
#include "game/mechanics/grid/GridElementsSpawnerController.h"
#include "game/mechanics/grid/GridEvents.h"
#include "game/mechanics/grid/GridGenerator.h"
#include "game/mechanics/input/CastInputController.h"
#include "game/mechanics/match/EditorMatchElementsSpawner.h"
#include "game/mechanics/match/MatchTray.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zanto {

namespace {

// Layout of the portrait screen, in world units (the camera shows 16 units top to bottom): the grid at the
// top, so its new pieces fall in from above the screen, then the tray, then the pieces to tap. The
// developer's space key drops a piece at (0, 5, 0), in front of the grid.
constexpr float kCameraSize = 8.0f;
constexpr glm::vec3 kGridCentre{0.0f, 3.5f, 0.5f};
constexpr glm::vec3 kTrayCentre{0.0f, -1.9f, 0.0f};
constexpr float kPieceRows[] = {-3.7f, -5.1f, -6.5f};
constexpr float kPieceColumns[] = {-1.5f, 0.0f, 1.5f};
// Three of each kind, mixed so no row or column starts out as a match.
constexpr std::array<int, 9> kPieceKinds{0, 1, 2, 1, 2, 0, 2, 0, 1};
const std::array<const char*, 3> kMatchKinds{"Mechanics/Match/Kinds/Purple", "Mechanics/Match/Kinds/Orange",
                                             "Mechanics/Match/Kinds/Teal"};

constexpr engine::Color kBackground{0.11f, 0.12f, 0.19f, 1.0f};
constexpr engine::Color kSlotColor{0.22f, 0.24f, 0.36f, 1.0f};
constexpr engine::Color kTraySlotColor{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kTrayBackColor{0.36f, 0.27f, 0.20f, 1.0f};

// A sprite on a child of `parent`, scaled to `size` world units and drawn `z` behind it.
engine::SpriteRenderer& AddLook(engine::GameObject& parent, const char* sprite, const engine::Color& color,
                                glm::vec2 size, float z = 0.0f, int order = 0) {
    auto& look = engine::GameObject::Create("Look", &parent.GetTransform());
    auto& renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    if (const auto& s = renderer.GetSprite())
        look.GetTransform().SetLocalScale(
            {size.x * s->pixelsPerUnit / s->Width(), size.y * s->pixelsPerUnit / s->Height(), 1.0f});
    look.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    return renderer;
}

// A grid piece that shows its kind's colour.
class DemoGridElement : public Grid::GridElement {
public:
    engine::Ref<engine::SpriteRenderer> look;

    void SetupWithData(std::shared_ptr<const Grid::GridElementData> newData) override {
        GridElement::SetupWithData(std::move(newData));
        if (engine::SpriteRenderer* renderer = look.Get(); renderer && CurrentData)
            renderer->SetColor(CurrentData->debugColor);
    }
};

// Nothing in the mechanics starts the grid by itself: this stands in for the game mode that would raise
// the placement event after a move, once the grid listens for it.
class MechanicsDemoStarter : public engine::Behaviour {
public:
    void Start() override { Grid::GridEvents::OnGridElementPlaced.Invoke(); }
};

const engine::TemplateRegistration kGridSlot("MechanicsGridSlot", [](engine::GameObject& root) {
    root.AddComponent<Grid::GridSlot>();
    AddLook(root, "RoundedRect", kSlotColor, {0.94f, 0.94f}, 0.2f);
});
const engine::TemplateRegistration kGridHole("MechanicsGridHole", [](engine::GameObject& root) {
    root.AddComponent<Grid::GridSlot>();
});
const engine::TemplateRegistration kGridElement("MechanicsGridElement", [](engine::GameObject& root) {
    auto& element = root.AddComponent<DemoGridElement>();
    element.look = engine::Ref<engine::SpriteRenderer>(
        AddLook(root, "Circle", engine::Color::White(), {0.78f, 0.78f}, 0.0f, 1));
});
const engine::TemplateRegistration kTraySlot("MechanicsTraySlot", [](engine::GameObject& root) {
    root.AddComponent<Match::MatchTraySlot>();
    AddLook(root, "RoundedRect", kTraySlotColor, {1.08f, 1.08f}, 0.2f);
});
const engine::TemplateRegistration kMatchElement("MechanicsMatchElement", [](engine::GameObject& root) {
    root.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 0.2f});
    auto& element = root.AddComponent<Match::MatchElement>();
    element.icon = engine::Ref<engine::SpriteRenderer>(
        AddLook(root, "Hexagon", engine::Color::White(), {0.95f, 0.95f}, 0.0f, 2));
});

} // namespace

void MechanicsDemoScene::Build() {
    // Designer data first, so a broken file stops the build before anything wakes.
    auto gridSpawnerSettings = engine::Assets::Load<Grid::GridElementsSpawnerSettings>(kGridSpawnerSettings);
    std::vector<std::shared_ptr<const Match::MatchData>> matchKinds;
    for (const char* path : kMatchKinds)
        matchKinds.push_back(engine::Assets::Load<Match::MatchData>(path));

    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kCameraSize);
    camera.SetBackgroundColor(kBackground);

    auto& gridObject = engine::GameObject::Create("GridGenerator");
    gridObject.GetTransform().SetPosition(kGridCentre);
    gridObject.AddComponent<Grid::GridGenerator>().generateOnAwake = true;
    engine::GameObject::Create("GridElementsSpawnerController")
        .AddComponent<Grid::GridElementsSpawnerController>()
        .spawnerSettings = gridSpawnerSettings;

    auto& trayObject = engine::GameObject::Create("MatchTray");
    trayObject.GetTransform().SetPosition(kTrayCentre);
    AddLook(trayObject, "White", kTrayBackColor, {8.8f, 1.45f}, 0.4f);
    trayObject.AddComponent<Match::MatchTray>();

    auto& cast = engine::GameObject::Create("CastInputController").AddComponent<CastInputController>();
    // The demo passes through these states only; taps work in all of them.
    cast.GameStatesThatAllowTouch = GameState::None | GameState::Start | GameState::Play | GameState::Grid;
    cast.castSizeVector = {0.1f, 0.1f, 0.1f};

    auto& pieces = engine::GameObject::Create("MatchElements");
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::vec3 at{kPieceColumns[column], kPieceRows[row], 0.0f};
            engine::GameObject* piece =
                engine::Instantiate("MechanicsMatchElement", &pieces.GetTransform(), at);
            if (piece)
                piece->GetComponent<Match::MatchElement>()->SetupWithData(
                    matchKinds[kPieceKinds[row * 3 + column]]);
        }
    }
    auto& spawner = engine::GameObject::Create("EditorMatchElementsSpawner")
                        .AddComponent<Match::EditorMatchElementsSpawner>();
    spawner.matchElementTemplate = "MechanicsMatchElement";
    spawner.PossibleDatas = matchKinds;

    engine::GameObject::Create("MechanicsDemoStarter").AddComponent<MechanicsDemoStarter>();
}

} // namespace Zanto
