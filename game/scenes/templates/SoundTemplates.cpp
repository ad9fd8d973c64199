// The sound-effect player that SoundManager pools: a sound source and the SoundSource that drives it.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/level/sound/SoundSource.h"

namespace Zanto::Vantor {
namespace {

const engine::TemplateRegistration kSoundSource("SoundSource", [](engine::GameObject& root) {
    auto& source = root.AddComponent<engine::AudioSource>();
    root.AddComponent<SoundSource>().audioSource = engine::Ref<engine::AudioSource>(source);
});

} // namespace
} // namespace Zanto::Vantor
