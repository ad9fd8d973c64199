/*
 * Plays the click feedback when Execute runs; the haptic does not depend on sound, and missing
 * sound data merely leaves the click silent.
 */
#include "game/level/ui/UIButtonFeedback.h"

#include "game/framework/haptics/HapticsProvider.h"
#include "game/level/sound/SoundManager.h"

namespace Zanto::Vantor {

void UIButtonFeedback::Execute() {
    if (haptics) HapticsProvider::Soft();
    if (!sfx) return;
    if (SoundManager* sound = SoundManager::Instance().Get())
        if (sound->SoundData()) sound->Play(sound->SoundData()->uiClick);
}

} // namespace Zanto::Vantor
