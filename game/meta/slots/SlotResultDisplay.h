#pragma once
// What a finished spin won, on the machine: "Full line!" when every reel shows one symbol, else the base
// reward in coins ("+{0}"). Hidden while the reels turn.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

#include <string>

namespace Zanto::Pelko {

class SlotResultDisplay : public engine::Behaviour {
public:
    // Designer-set.
    engine::Ref<engine::GameObject> resultRoot;
    engine::Ref<engine::Label> resultText;
    std::string fullLineText = "Full line!";
    std::string rewardWrapper = "+{0}";

    void Start() override;
    void OnDestroy() override;
    void ShowResult();
    void Hide();

private:
    int m_start = 0, m_finish = 0;
};

} // namespace Zanto::Pelko
