#pragma once
// The small model of one power-up kind that the preview shows jumping from its button to the target.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"

#include <string>

namespace Zanto::Vantor {

class PowerUpPreviewObject : public engine::Behaviour {
public:
    // May be absent: a model without animations still jumps.
    engine::Ref<engine::Animator> anim;
    // Kept for the designers; the trigger actually set is always "Action".
    std::string actionAnimKey;

    const HelperInfo& GetHelperInfo() const { return m_helperInfo; }
    void SetHelperInfo(const HelperInfo& info) { m_helperInfo = info; }
    void PlayAction();

private:
    HelperInfo m_helperInfo;
};

} // namespace Zanto::Vantor
