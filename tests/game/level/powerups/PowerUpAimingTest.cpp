/*
 * Checks how pointer events aim, fire and cancel an armed power-up, from queued input down to the
 * board. A test first arms a power-up, by calling HammerEffect or by tapping a bar button, and
 * then sends events at the screen position of a cell. PlayerInputSystem turns the press and the
 * drag into an aimed node, and the release starts the power-up, cancels it or leaves it armed. The
 * fixture counts the start and cancel events, and moveCompletes from the test kit tells when the
 * board has finished the move.
 */
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/ui/CardManagerTap.h"
#include "tests/game/level/powerups/PowerUpTestKit.h"

namespace Zanto::Vantor {
namespace {

// The touch input in power-up mode, with a camera over the board and real pointer events.
class PowerUpAiming : public testkit::PowerUpBoard {
protected:
    // The hammer row goes into the settings before Build, and the service root holds settings and
    // board before the input is initialised. The closing step gives the new objects a frame before
    // a test sends events.
    void SetUp() override {
        HelperInfo hammer;
        hammer.helperType = HelperType::HAMMER;
        hammer.purhaseCost = 1;
        settings->powerUps.push_back(hammer);
        board = &Build();
        engine::Screen::SetSize(540, 960);
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        // The camera hangs 12 units above cell (2, 4), in the middle column of five, and the 90
        // degree pitch points it straight down at the board.
        const glm::vec3 centre = board->NodeAt(2, 4)->GetTransform().Position();
        cameraObject.GetTransform().SetPosition(centre + glm::vec3(0.0f, 12.0f, 0.0f));
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        root = &engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
        root->gameplaySetting = settings;
        root->gameboard = engine::Ref<Gameboard>(*board);
        root->onHelperStartEvent.Subscribe([this] { ++starts; });
        root->onHelperCancelEvent.Subscribe([this] { ++cancels; });
        input = &engine::GameObject::Create("Input").AddComponent<PlayerInputSystem>();
        input->InitializeInput(*board);
        h.Step();
    }

    // Projects the top tile of the cell, which is dereferenced unchecked, so the cell must hold at
    // least one tile. The result is good only until the tiles or the camera move.
    glm::vec2 ScreenOf(int x, int z) const {
        const GridNode& node = *board->NodeAt(x, z);
        const glm::vec3 top = node.GetTopTile()->GetTransform().Position();
        const glm::vec3 p = camera->WorldToScreenPoint(top);
        return {p.x, p.y};
    }
    // Runs one frame per event, so two calls in a row reach the input in separate frames. Events
    // that must share a frame have to be queued by hand.
    void Pointer(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent event;
        event.type = type;
        event.position = at;
        engine::Input::Queue(event);
        h.Step();
    }

    Gameboard* board = nullptr;
    engine::Camera* camera = nullptr;
    GameServiceManager* root = nullptr;
    PlayerInputSystem* input = nullptr;
    // Raised through the service root's events. GoogleTest builds a new fixture for each test, so
    // both start at zero.
    int starts = 0, cancels = 0;
};

using Type = engine::InputEvent::Type;

TEST_F(PowerUpAiming, APressAimsADragMovesTheAimAndTheReleaseFires) {
    root->HammerEffect();
    Pointer(Type::PointerDown, ScreenOf(1, 1));
    EXPECT_EQ(input->PowerupSelectedNode(), board->NodeAt(1, 1));
    Pointer(Type::PointerMove, ScreenOf(3, 2));
    EXPECT_EQ(input->PowerupSelectedNode(), board->NodeAt(3, 2));
    Pointer(Type::PointerUp, ScreenOf(3, 2));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(cancels, 0);
    // The aim is gone in the frame of the release, but the armed state lasts until the power-up is
    // consumed, so that is checked only after the move has completed.
    EXPECT_EQ(input->PowerupSelectedNode(), nullptr);
    EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 10.0));
    EXPECT_FALSE(root->IsPowerUpArmed());
}

// The last move of the drag arrives in the frame of the release: the power-up lands where the finger
// left the board, not where it went down.
TEST_F(PowerUpAiming, AReleaseThatComesWithTheLastMoveFiresAtTheStackUnderIt) {
    root->HammerEffect();
    // Counts whole columns, because falling stacks change which cell holds a tile but not how many
    // the column has.
    auto column = [&](int x) {
        int tiles = 0;
        for (int z = 0; z < kHeight; ++z)
            tiles += board->NodeAt(x, z)->TileCount();
        return tiles;
    };
    const int pressedColumn = column(1), releasedColumn = column(3);
    Pointer(Type::PointerDown, ScreenOf(1, 1));
    // Both events are queued before a single step, so they arrive together. If the release used
    // the aim of the press, column 1 would lose the tile instead of column 3.
    for (Type type : {Type::PointerMove, Type::PointerUp}) {
        engine::InputEvent event;
        event.type = type;
        event.position = ScreenOf(3, 2);
        engine::Input::Queue(event);
    }
    h.Step();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 10.0));
    // The hammer clears the stack it lands on; the stacks above fall into its place.
    EXPECT_EQ(column(3), releasedColumn - 1);
    EXPECT_EQ(column(1), pressedColumn);
}

TEST_F(PowerUpAiming, AReleaseWithNothingAimedDisarmsOnce) {
    root->HammerEffect();
    // A point by the corner of the 540 x 960 screen, with no cell under it. The energy stays at 4
    // although the hammer costs 1, since nothing was started.
    const glm::vec2 offBoard{5.0f, 5.0f};
    Pointer(Type::PointerDown, offBoard);
    EXPECT_EQ(input->PowerupSelectedNode(), nullptr);
    Pointer(Type::PointerUp, offBoard);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(root->IsPowerUpArmed());
    EXPECT_EQ(board->EnergyAvailable(), 4);
}

TEST_F(PowerUpAiming, AReleaseOverTheInterfaceKeepsThePowerUpArmedAndAimed) {
    // A world-space panel lying over the board's lower rows, one that stops the pointer.
    auto& canvasObject = engine::GameObject::Create("WorldCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    // At a scale of 0.01 the canvas spans 20 world units and the panel 2. The canvas sits one unit
    // above cell (1, 1), and the 90 degree turn lays it flat between that cell and the camera.
    canvas.GetRectTransform().SetSizeDelta({2000, 2000});
    canvasObject.GetTransform().SetPosition(board->NodeAt(1, 1)->GetTransform().Position() +
                                            glm::vec3(0, 1, 0));
    canvasObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
    canvasObject.GetTransform().SetEulerAngles({90, 0, 0});
    auto& panel = engine::GameObject::Create("Panel", &canvasObject.GetTransform());
    panel.AddComponent<engine::Image>().SetRaycastTarget(true);
    panel.GetComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
    input->worldSpaceCanvas = engine::Ref<engine::Canvas>(canvas);
    h.Step();

    root->HammerEffect();
    Pointer(Type::PointerDown, ScreenOf(1, 1));
    // The press still aims through the panel. Only the release is held back, and it must raise
    // neither a start nor a cancel.
    Pointer(Type::PointerUp, ScreenOf(1, 1));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(root->IsPowerUpArmed());
    EXPECT_EQ(input->PowerupSelectedNode(), board->NodeAt(1, 1));
}

// The whole road through real pointer events: a tap on a shown bar button, a press and a release on a cell.
TEST_F(PowerUpAiming, ATappedButtonIsPaidForAppliedAndReplaced) {
    for (HelperType kind :
         {HelperType::BOMB, HelperType::PICKER, HelperType::STAR, HelperType::LINE, HelperType::HORIZONTAL,
          HelperType::DIAGONAL_LEFT, HelperType::DIAGONAL_RIGHT, HelperType::CROSS}) {
        // A copy, not a reference: push_back may move the rows and leave a reference to the first
        // one dangling.
        HelperInfo row = settings->powerUps.front();
        row.helperType = kind;
        settings->powerUps.push_back(row);
    }
    for (HelperInfo& row : settings->powerUps) {
        // All rows share one price and one set of timings, so the checks below hold whichever kind
        // the first shown button has.
        row.purhaseCost = 2;
        row.jumpDuration = 0.4f;
        row.jumpDelay = 0.1f;
        row.actionAnimDelay = 0.3f;
    }
    auto& provider = engine::GameObject::Create("Provider").AddComponent<GameModes::GameModeProvider>();
    provider.CurrentLevelsSystem = std::make_unique<LevelsSystem>();
    provider.CurrentLevelsSystem->SetShownLevelIndex(5);
    auto& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject* barObject = engine::Instantiate("PowerUpBar", &canvasObject.GetTransform());
    auto& barRect = *barObject->GetComponent<engine::RectTransform>();
    barRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    barRect.SetAnchoredPosition({0.0f, 200.0f});
    CardManagerTap& bar = *barObject->GetComponent<CardManagerTap>();
    bar.Initialize();
    // The bar has to come to rest before the corners are read, or the tap could miss the button.
    h.StepSeconds(0.6);

    HelperButton& button = *bar.ActiveCards().front();
    const auto corners = button.GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the button.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    int clicks = 0;
    button.activeButton->OnClick().AddListener([&clicks] { ++clicks; });
    engine::testing::InputInjector injector;
    injector.Tap({centre.x, centre.y});
    // The tap is spread over frames, and stepping as many as are pending delivers all of it.
    h.Step(injector.FramesPending());
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(root->IsPowerUpArmed());
    EXPECT_EQ(root->SelectedPowerUp(), button.GetHelperType());
    EXPECT_TRUE(h.Logs().Contains("CUSTOM EVENT: " + HelperButton::AnalyticsId(button.GetHelperType(), 5)));

    const int collectedBefore = TotalCollected();
    Pointer(Type::PointerDown, ScreenOf(2, 4));
    Pointer(Type::PointerUp, ScreenOf(2, 4));
    EXPECT_EQ(starts, 1);
    // The price of 2 has been taken once from the 4 at the start.
    EXPECT_EQ(board->EnergyAvailable(), 2);
    EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 20.0));
    EXPECT_EQ(board->State(), Gameboard::BoardState::IDLE);
    // Kinds clear different numbers of tiles, so the test asks only that the total has grown.
    EXPECT_GT(TotalCollected(), collectedBefore);
    // The used button leaves; a random hidden one, possibly the same, takes its place.
    h.StepSeconds(0.5);
    EXPECT_EQ(bar.ActiveCards().size(), 4u);
}

} // namespace
} // namespace Zanto::Vantor
