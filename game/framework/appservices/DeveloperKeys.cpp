#include "game/framework/appservices/DeveloperKeys.h"

#include "engine/input/Input.h"

#include <utility>

namespace Zanto {
namespace {

DeveloperKeys::Source& CurrentSource() {
    static DeveloperKeys::Source source;
    return source;
}

engine::KeyCode ToKeyCode(DeveloperKey key) {
    switch (key) {
    case DeveloperKey::Alpha0:
        return engine::KeyCode::Alpha0;
    case DeveloperKey::Alpha1:
        return engine::KeyCode::Alpha1;
    case DeveloperKey::Alpha2:
        return engine::KeyCode::Alpha2;
    case DeveloperKey::Alpha3:
        return engine::KeyCode::Alpha3;
    case DeveloperKey::Alpha4:
        return engine::KeyCode::Alpha4;
    case DeveloperKey::Alpha5:
        return engine::KeyCode::Alpha5;
    case DeveloperKey::Alpha6:
        return engine::KeyCode::Alpha6;
    case DeveloperKey::Alpha7:
        return engine::KeyCode::Alpha7;
    case DeveloperKey::Alpha8:
        return engine::KeyCode::Alpha8;
    case DeveloperKey::Alpha9:
        return engine::KeyCode::Alpha9;
    case DeveloperKey::Space:
        return engine::KeyCode::Space;
    case DeveloperKey::UpArrow:
        return engine::KeyCode::UpArrow;
    case DeveloperKey::DownArrow:
        return engine::KeyCode::DownArrow;
    case DeveloperKey::LeftArrow:
        return engine::KeyCode::LeftArrow;
    case DeveloperKey::RightArrow:
        return engine::KeyCode::RightArrow;
    case DeveloperKey::F:
        return engine::KeyCode::F;
    case DeveloperKey::C:
        return engine::KeyCode::C;
    }
    return engine::KeyCode::None;
}

} // namespace

bool DeveloperKeys::GetKeyDown(DeveloperKey key) {
    const Source& source = CurrentSource();
    return source ? source(key) : EngineKeyDown(key);
}

bool DeveloperKeys::EngineKeyDown(DeveloperKey key) {
    const engine::KeyCode code = ToKeyCode(key);
    return code != engine::KeyCode::None && engine::Input::GetKeyDown(code);
}

void DeveloperKeys::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

} // namespace Zanto
