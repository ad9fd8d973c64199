/*
 * Marks a win in two separate steps: Start plays the haptic and the jingle, while SetUp shows the
 * reward and pays it. Each SetUp call grants the coins again, so run it once per win.
 */
#include "game/level/windows/VantorWinScreenWindow.h"

#include "game/framework/haptics/HapticsSettings.h"
#include "game/level/sound/SoundManager.h"
#include "game/level/windows/LevelWindowsCommon.h"

namespace Zanto::Vantor {

void VantorWinScreenWindow::Start() {
    if (const auto& haptic = LevelWindows::Settings().successHaptic) haptic->PlayHaptic();
    SoundManager* sound = SoundManager::Instance().Get();
    if (sound && sound->SoundData()) sound->Play(sound->SoundData()->winJingle);
}

void VantorWinScreenWindow::SetUp() {
    const int reward = LevelWindows::Settings().levelWinCoinsReward;
    if (engine::Label* text = coinLootText.Get()) text->SetText(std::to_string(reward));
    LevelWindows::AddCoins(reward);
}

} // namespace Zanto::Vantor
