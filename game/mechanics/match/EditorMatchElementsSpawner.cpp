/*
 * Creates a match element from the template on a key press and gives it a kind drawn at random
 * from PossibleDatas. The kind is handed over right after the object is made, which also colours
 * its icon.
 */
#include "game/mechanics/match/EditorMatchElementsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "game/framework/debug/DebugsController.h"
#include "game/mechanics/match/MatchElement.h"

namespace Zanto::Match {

namespace {
constexpr glm::vec3 kSpawnPosition{0.0f, 5.0f, 0.0f};
} // namespace

void EditorMatchElementsSpawner::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) SpawnRandomElement();
}

void EditorMatchElementsSpawner::SpawnRandomElement() {
    // With an empty list there is no valid index to draw, so this leaves before anything is
    // created.
    if (PossibleDatas.empty()) {
        DebugsController::Send("EditorMatchElementsSpawner has no kinds to spawn.", DebugType::Warning);
        return;
    }
    const auto& data = PossibleDatas[engine::Random::Range(0, static_cast<int>(PossibleDatas.size()))];
    engine::GameObject* object = engine::Instantiate(matchElementTemplate, nullptr, kSpawnPosition);
    MatchElement* element = object ? object->GetComponent<MatchElement>() : nullptr;
    if (!element) return;
    element->SetupWithData(data);
}

} // namespace Zanto::Match
