/*
 * Shows one preview at a time. ActivatePowerUpPreview finds or makes the kind's model and stores
 * its record; JumpToLocation then moves this object's own transform, which carries the models as
 * children, and goes on to PlayAction. That waits out the action and starts the hide without
 * awaiting it. Activation has to come first, because the later steps take their delays from the
 * stored record.
 */
#include "game/level/preview/PowerUpPreviewVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/framework/awaits/AwaitExtensions.h"

namespace Zanto::Vantor {

PowerUpPreviewObject* PowerUpPreviewVisual::PreviewObject(HelperType helperType) const {
    const auto it = powerupPreviewDictionary.find(helperType);
    return it == powerupPreviewDictionary.end() ? nullptr : it->second.Get();
}

void PowerUpPreviewVisual::ActivatePowerUpPreview(HelperType helperType) {
    if (helperType == HelperType::NONE || m_isActive) return;
    const HelperInfo* found = gameplaySetting ? gameplaySetting->GetPowerUpInfo(helperType) : nullptr;
    HelperInfo info;
    if (found) {
        info = *found;
    } else {
        // An unlisted kind plays with no model and no delays.
        info = HelperInfo{};
        info.helperType = helperType;
    }
    // The model is stored only when it could be made, so after a failed Instantiate the next
    // activation of the kind tries again.
    if (!powerupPreviewDictionary.contains(helperType) && !info.powerupModel.empty()) {
        if (engine::GameObject* model = engine::Instantiate(info.powerupModel, &GetTransform())) {
            PowerUpPreviewObject* object = model->GetComponent<PowerUpPreviewObject>();
            if (!object) object = &model->AddComponent<PowerUpPreviewObject>();
            object->SetHelperInfo(info);
            powerupPreviewDictionary[helperType] = engine::Ref<PowerUpPreviewObject>(object);
        }
    }
    m_activePoweUpObject = engine::Ref<PowerUpPreviewObject>(PreviewObject(helperType));
    if (m_activePoweUpObject) {
        m_activePoweUpObject->GetGameObject().SetActive(true);
        m_activeInfo = m_activePoweUpObject->GetHelperInfo();
    } else {
        m_activeInfo = info;
    }
    m_isActive = true;
    m_hidePending = false;
    ++m_showCount;
}

engine::Task<> PowerUpPreviewVisual::JumpToLocation(glm::vec3 targetLocation) {
    m_isPlayingAnimation = true;
    // A copy, so this jump keeps its own values even if the stored record changes during the wait.
    const HelperInfo info = m_activeInfo;
    if (m_activePoweUpObject) m_activePoweUpObject->PlayAction();
    engine::Tween::Jump(GetTransform(), targetLocation, info.jumpPower, 1, info.jumpDuration)
        .SetDelay(info.jumpDelay)
        .SetEase(info.jumpEase);
    // The tween's delay comes before its flight, so both are waited for: a delay of 0.2 and a
    // duration of 0.5 give 0.7 seconds.
    co_await AwaitExtensions::Seconds(info.jumpDuration + info.jumpDelay);
    engine::Task<> action = PlayAction();
    co_await action;
}

engine::Task<> PowerUpPreviewVisual::PlayAction() {
    engine::Log::Info("[PowerPreview] PlayAction");
    const HelperInfo info = m_activeInfo;
    if (m_activePoweUpObject) m_activePoweUpObject->PlayAction();
    co_await AwaitExtensions::Seconds(info.actionAnimDelay);
    // Cleared before the hide starts, since DeActivatePowerUpPreview leaves the model switched on
    // while an animation is playing.
    m_isPlayingAnimation = false;
    m_hidePending = true;
    DeActivatePowerUpPreview(info.helperType).Forget();
    engine::Log::Info("[PowerPreview] End PlayAction");
}

engine::Task<> PowerUpPreviewVisual::DeActivatePowerUpPreview(HelperType helperType) {
    // Matters when two hides overlap. Both start at count 3, the first one finishes and frees the
    // preview, a new one is shown and makes the count 4; the second hide then finds 3 against 4
    // and leaves the new preview alone.
    const int shown = m_showCount;
    const engine::Ref<PowerUpPreviewObject> mine = m_activePoweUpObject;
    co_await AwaitExtensions::Seconds(m_activeInfo.destroyDelay);
    // Another preview shown meanwhile is not ours to hide.
    if (shown != m_showCount) co_return;
    if (helperType != HelperType::NONE && !m_isPlayingAnimation && mine)
        mine->GetGameObject().SetActive(false);
    m_activePoweUpObject = nullptr;
    m_isActive = false;
    m_hidePending = false;
}

} // namespace Zanto::Vantor
