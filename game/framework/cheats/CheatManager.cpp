/*
 * Routes presses of five buttons to one action, opening the cheat window. Start shows either the
 * visible button or the four corners, but wires them all. Corner presses collect in currentOrder
 * and are checked against correctOrder, while Update runs down the time left for the next press. A
 * mismatch, a timeout or a completed order empties the list, so the next press starts a new
 * attempt.
 */
#include "game/framework/cheats/CheatManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/windows/WindowCreator.h"

#include <exception>

namespace Zanto::Cheats {

void CheatManager::Start() {
    const bool debug = engine::Application::IsDebugBuild();
    if (engine::Button* b = visibleButton.Get()) b->GetGameObject().SetActive(debug);
    UpdateInvisibleButtonsState(!debug);
    Wire(visibleButton, &CheatManager::ShowCheatsWindow);
    Wire(bottomLeftButton, &CheatManager::BottomLeftClicked);
    Wire(topLeftButton, &CheatManager::TopLeftClicked);
    Wire(topRightButton, &CheatManager::TopRightClicked);
    Wire(bottomRightButton, &CheatManager::BottomRightClicked);
}

// Adds a click listener and records its id together with the button, so that OnDestroy can remove
// exactly what was added. The listener holds a Ref instead of a bare pointer and does nothing once
// the manager is gone. An unassigned button is skipped.
void CheatManager::Wire(const engine::Ref<engine::Button>& button, void (CheatManager::*method)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<CheatManager> self(this);
    const int id = b->OnClick().AddListener([self, method] {
        if (CheatManager* manager = self.Get()) (manager->*method)();
    });
    m_wired.push_back({button, id});
}

void CheatManager::OnDestroy() {
    for (const Wiring& w : m_wired)
        if (engine::Button* b = w.button.Get()) b->OnClick().RemoveListener(w.listener);
    m_wired.clear();
}

void CheatManager::Update() {
    // With delayBeforeReset at 0 a press leaves currentTime at 0, so this returns early and a
    // partial order is kept.
    if (!waitingForInput || currentTime <= 0.0f) return;
    currentTime -= engine::Time::DeltaTime();
    if (currentTime <= 0.0f) Reset();
}

void CheatManager::AddNewInputAndCheck(ButtonID id) {
    currentOrder.push_back(id);
    waitingForInput = true;
    currentTime = delayBeforeReset;
    // The list is compared from its start, and a wrong press is dropped along with the ones before
    // it. If the order is BottomLeft, TopRight, pressing BottomLeft twice leaves nothing, so a
    // third BottomLeft counts as the first press. An empty correctOrder refuses every press here,
    // so it can't open the window.
    for (size_t i = 0; i < currentOrder.size(); ++i) {
        if (i >= correctOrder.size() || currentOrder[i] != correctOrder[i]) {
            Reset();
            return;
        }
    }
    // The loop has already matched every press, so equal lengths mean the order is complete; a
    // shorter list keeps waiting.
    if (currentOrder.size() == correctOrder.size()) {
        ShowCheatsWindow();
        currentOrder.clear();
        waitingForInput = false;
    }
}

void CheatManager::UpdateInvisibleButtonsState(bool newState) {
    for (const auto* corner : {&bottomLeftButton, &topLeftButton, &topRightButton, &bottomRightButton})
        if (engine::Button* b = corner->Get()) b->GetGameObject().SetActive(newState);
}

void CheatManager::Reset() {
    currentOrder.clear();
    waitingForInput = false;
    currentTime = 0.0f;
}

void CheatManager::ShowCheatsWindow() {
    WindowCreator* windows = WindowCreator::Instance.Get();
    if (!windows) {
        DebugsController::MissingReference("WindowCreator");
        return;
    }
    if (windows->CheckIfAlreadyExists<CheatsWindow>()) {
        DebugsController::Send(
            RichTextExtensions::SetColor("CheatsWindow is already opened.", Color::Magenta()),
            DebugType::Warning);
        return;
    }
    DebugsController::Send(RichTextExtensions::SetColor("Opened CheatsWindow", Color::Magenta()),
                           DebugType::Normal);
    try {
        windows->CreateWindow<CheatsWindow>();
    } catch (const std::exception& error) {
        // A press must not take the frame down: a scene without a window root, or a mode without the
        // template, is reported instead.
        DebugsController::Send(std::string("CheatsWindow could not be opened: ") + error.what(),
                               DebugType::Error);
    }
}

} // namespace Zanto::Cheats
