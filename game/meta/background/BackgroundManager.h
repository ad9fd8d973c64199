#pragma once
// The background theme of a scene, and the progress toward the next one: each progress step adds one
// point; at levelsToUnlockBackground points the next theme unlocks (the list cycles). With the progress
// panel the step fills the next theme's icon and counts its percentage up afterwards.
//
// A step and an unlock are saved the moment they happen; the panel's fill is only their display. When an
// unlock's fill has reached the top, the backdrop and the panel move on to the new theme, and the unlock
// animator's "Unlocked" goes back to false.

#include "engine/anim/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/framework/tween/Task.h"
#include "game/meta/background/BackgroundsList.h"

#include <memory>
#include <string_view>

namespace Zanto::Pelko {

class BackgroundManager : public SceneSingleton<BackgroundManager> {
public:
    static constexpr std::string_view CURRENT_BACKGROUND = "CURRENT_BACKGROUND";
    static constexpr std::string_view UNLOCK_STATUS = "UNLOCK_STATUS";

    // Designer-set.
    std::shared_ptr<const BackgroundsList> bgList;
    int levelsToUnlockBackground = 3;
    bool hasUnlockUI = false;
    engine::Ref<engine::MeshRenderer> background;
    engine::Ref<engine::Image> backgroundUI;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Image> imagePop;
    engine::Ref<engine::Label> percentageBox;
    engine::Ref<engine::Animator> themeUnlockAnim;
    bool hasPrice = false;
    engine::Ref<engine::Label> priceText;

    int bgIndex = 0;
    int unlockStatus = 0;

    const Background& CurrentBackground() const;
    const Background& NextBackground() const;
    // Whether a theme further down the list is left to buy.
    bool CanBuyNext() const;

    // Reads the saved theme and progress, so bindings can ask for the next theme before the first frame.
    void Awake() override;
    void Start() override;

    void UpdateBackgroundStatus(float waitingTime);
    void BuyNextBackground();
    void UnlockSkin();
    void UpdateUnlockStatus();
    void SetupUI();
    void SetupBackground();

    // "66% completed" for a fill of 0.666: truncated, never rounded up.
    static std::string PercentageText(float fill);

private:
    engine::Routine FillImageRoutine(float waitingTime);
    engine::Routine IncreasePercentageComplete(float duration);
    void ShowStep(float waitingTime, bool unlocked);
    // The backdrop and the panel as the saved theme and progress stand.
    void ShowCurrentTheme();
    void LoadSaved();
    std::shared_ptr<Task> m_fill;
    // An unlock whose fill is still on its way to the top of the old icon.
    bool m_redrawPending = false;
};

} // namespace Zanto::Pelko
