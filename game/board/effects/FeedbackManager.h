#pragma once
// The short popups that reward a blast, each at the blasted cell and each showing the energy the blast
// earned ("+2"): big stack for a mega blast, normal blast, combo and cascade; a bomb popup too, which
// nothing shows yet. Each popup object is made from the tuning asset's template the first time it is
// needed, kept under this manager and reused; it hides itself 1.6 seconds of game time after it was shown.
//
// A popup shown again within that time moves to the new place, and its hide comes 1.6 seconds after the
// latest showing: each showing carries a token, so the timer of an earlier one never hides a later one.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zanto::Vantor {

class FeedbackManager : public SceneSingleton<FeedbackManager> {
public:
    static constexpr float DisplayTime = 1.6f;

    // Empty until first needed.
    engine::Ref<engine::Animator> bigStackFeedback;
    engine::Ref<engine::Animator> cascadeFeedback;
    engine::Ref<engine::Animator> comboFeedback;
    engine::Ref<engine::Animator> bombFeedback;
    engine::Ref<engine::GameObject> normalBlastFeedback;

    void BigStackFeedback(const glm::vec3& position);
    void NormalBlastFeedback(const glm::vec3& position);
    void CascadeFeedback(const glm::vec3& position);
    void ComboStackBlast(const glm::vec3& position);
    void BombSpawnFeedBack(const glm::vec3& position);

    // The tuning asset to read when the level scene has no service root (tools, tests); the service root's
    // is read first when there is one.
    void SetGameplaySetting(std::shared_ptr<const GameplaySettingSO> settings) {
        m_settings = std::move(settings);
    }

private:
    enum class Kind { BigStack, NormalBlast, Cascade, Combo, Bomb, Count };

    const GameplaySettingSO* Settings();
    // The popup object of that kind, made from its template on first use; none when it cannot be made.
    engine::GameObject* PopupObject(Kind kind);
    // `sound`: the sound table's entry the popup plays, none when empty.
    void Show(Kind kind, const glm::vec3& position, std::optional<int> amount, std::string_view sound = {});
    // Slides a popup shown at a cell near the window's edge back inside the window, pop included.
    static void KeepOnScreen(engine::GameObject& popup);

    std::shared_ptr<const GameplaySettingSO> m_settings;
    std::shared_ptr<const GameplaySettingSO> m_sceneSettings; // the level scene's, last read
    std::uint64_t m_shown[static_cast<int>(Kind::Count)] = {};
};

} // namespace Zanto::Vantor
