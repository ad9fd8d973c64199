#pragma once
// One drag-and-drop power-up card: pressed, dragged over the board and dropped on a cell. A card that
// cannot be used (locked, or too dear for the energy left) reports index -1 and is ignored.

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/EventHandlers.h"
#include "game/board/leveldata/GameplaySettingSO.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace Zanto::Vantor {

class CardUI : public engine::Behaviour,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IDragHandler {
public:
    HelperType helperType = HelperType::NONE;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> inActivePriceText;
    float cardOutDelay = 0.5f;
    engine::Ref<engine::GameObject> activeHolder;
    engine::Ref<engine::GameObject> deActiveHolder;
    std::function<void(int, glm::vec2)> OnDragAction;
    std::function<void(int, glm::vec2)> OnTapDownAction;
    std::function<void(int)> OnTapReleaseAction;
    engine::Ref<engine::GameObject> powerUpPreviewObj;

    int Cost() const { return m_cost; }
    HelperType GetHelperType() const { return helperType; }
    bool IsLocked() const { return m_isLocked; }
    // Unlocked, and at least one energy would be left after paying.
    bool CanBeUsed() const;

    void Initialize(int cardIndex);
    void CheckCardStatus();
    void ChangeActiveState(bool isActive);
    void ActivateCard();
    engine::Task<> DeactiveCard();
    void OnConsumedListner();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDestroy() override;

private:
    int ReportedIndex() const { return CanBeUsed() ? m_cardIndex : -1; }
    void SetBool(const char* name, bool value);

    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    bool m_isLocked = false;
    int m_cost = 0;
    int m_unlockLevel = 0;
    int m_cardIndex = 0;
    bool isAlreadyActive = true;
    int m_energyListener = -1;
};

} // namespace Zanto::Vantor
