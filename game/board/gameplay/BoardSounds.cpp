#include "game/board/gameplay/BoardSounds.h"

#include <utility>

namespace Zanto::Vantor {
namespace {
BoardSounds::Listener& TheListener() {
    static BoardSounds::Listener listener;
    return listener;
}
} // namespace

void BoardSounds::Play(const AudioSetting& setting, float pitchChange) {
    if (auto& listener = TheListener()) listener(&setting, {}, pitchChange);
}

void BoardSounds::PlayTableSound(std::string_view name) {
    if (auto& listener = TheListener()) listener(nullptr, name, 0.0f);
}

void BoardSounds::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

} // namespace Zanto::Vantor
