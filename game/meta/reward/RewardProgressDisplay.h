#pragma once
// The current item on the reward screen: its icons, name, a fill bar and a percentage (rounded half to
// even, at most "100%").

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <string>
#include <vector>

namespace Zanto::Pelko {

class RewardProgressDisplay : public SceneSingleton<RewardProgressDisplay> {
public:
    std::vector<engine::Ref<engine::Image>> RewardIcons;
    engine::Ref<engine::Image> RewardTypeIcon;
    engine::Ref<engine::Image> RewardFillImage;
    engine::Ref<engine::Label> RewardNameText;
    engine::Ref<engine::Label> ProgressPercentageText;

    void Awake() override;
    void OnDestroy() override;

    void Setup();
    void UpdateProgress(float newProgress);

    // "33%" for a third; a progress past the cost shows "100%".
    static std::string PercentText(float progress);

private:
    int m_listener = 0;
};

} // namespace Zanto::Pelko
