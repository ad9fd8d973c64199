#pragma once
// The power-up preview on the service root's preview holder: when a power-up is released on a cell, the
// model of its kind jumps from the selected button to the target, plays its action and hides again a
// little later. One model per kind is made on first use and reused for the rest of the scene.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/preview/PowerUpPreviewObject.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>

namespace Zanto::Vantor {

class PowerUpPreviewVisual : public engine::Behaviour {
public:
    // The tuning asset the kinds' records come from; the service root sets it.
    std::shared_ptr<const GameplaySettingSO> gameplaySetting;

    void ActivatePowerUpPreview(HelperType helperType);
    engine::Task<> JumpToLocation(glm::vec3 targetLocation);
    engine::Task<> PlayAction();
    engine::Task<> DeActivatePowerUpPreview(HelperType helperType);

    bool IsActive() const { return m_isActive; }
    bool IsPlayingAnimation() const { return m_isPlayingAnimation; }
    // The shown preview has played and is waiting out its hide delay.
    bool IsHidePending() const { return m_hidePending; }
    PowerUpPreviewObject* ActiveObject() const { return m_activePoweUpObject.Get(); }
    PowerUpPreviewObject* PreviewObject(HelperType helperType) const;
    std::size_t PreviewCount() const { return powerupPreviewDictionary.size(); }

private:
    std::map<HelperType, engine::Ref<PowerUpPreviewObject>> powerupPreviewDictionary;
    bool m_isActive = false;
    bool m_isPlayingAnimation = false;
    bool m_hidePending = false;
    engine::Ref<PowerUpPreviewObject> m_activePoweUpObject;
    // The shown kind's record, kept apart from its model: a kind without a model still waits its delays.
    HelperInfo m_activeInfo;
    // Bumped each time a preview is shown, so a late hide never clears a newer preview.
    int m_showCount = 0;
};

} // namespace Zanto::Vantor
