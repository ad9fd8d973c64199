/*
 * Plays the defeat jingle, then shows the reward and pays it at once, so SetUp must run once per
 * lost level: each call grants the coins again.
 */
#include "game/level/windows/VantorLoseScreenWindow.h"

#include "game/level/sound/SoundManager.h"
#include "game/level/windows/LevelWindowsCommon.h"

namespace Zanto::Vantor {

void VantorLoseScreenWindow::SetUp() {
    SoundManager* sound = SoundManager::Instance().Get();
    if (sound && sound->SoundData()) sound->Play(sound->SoundData()->defeatJingle);
    const int reward = LevelWindows::Settings().levelLoseCoinsReward;
    if (engine::Label* text = coinLootText.Get()) text->SetText(std::to_string(reward));
    LevelWindows::AddCoins(reward);
}

} // namespace Zanto::Vantor
