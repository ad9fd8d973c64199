#pragma once
// One building slot of a world: built or not, with a buy choice on the player's own world and an attack
// button on a rival's. A build and a knock-down play the settings' triggers on the model (which then
// shows or hides itself) and create their effect at the slot.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/events/Event.h"
#include "game/framework/ui/selection/IconSelectionButton.h"
#include "game/meta/world/AnimatedModel.h"
#include "game/meta/world/MetaBuildingSettings.h"
#include "game/meta/world/MetaWorldConfig.h"

#include <memory>

namespace Zanto::Pelko {

class MetaWorldController;

class MetaWorldBuilding : public engine::Behaviour {
public:
    static constexpr float kFeedbackSeconds = 1.5f;

    std::shared_ptr<const MetaBuildingSettings> settings;
    engine::Ref<engine::Button> ManualAttackButton;
    engine::Ref<IconSelectionButton> ChooseToBuyButton;
    std::shared_ptr<const MetaWorldBuildingData> Data;
    bool State = false;
    int Id = 0;
    engine::Ref<AnimatedModel> model;
    engine::Ref<MetaWorldController> controller;
    Event<const std::shared_ptr<const MetaWorldBuildingData>&> OnBuildingChosen;
    Event<> OnPlayerAttack;

    void Setup(MetaWorldController& owner, const std::shared_ptr<const MetaWorldBuildingData>& data, int id);
    void SetState(bool built);
    void SetManualAttack();
    void DisableAttack();
    void SetChooseToBuy();
    void BuildingChosen();
    void Build();
    void CheckForDefense();
    void Destroy();
    void Defend();

private:
    void ShowChoice(bool shown);
    void ShowModel(bool shown);
    // Plays `trigger` on the model's animator; false when there is none to play it.
    bool PlayModel(const std::string& trigger);
    void Feedback(const std::string& templateName);
    bool m_chooseWired = false;
    bool m_attackWired = false;
};

} // namespace Zanto::Pelko
