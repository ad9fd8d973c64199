/*
 * Answers key queries from one process-wide source, falling back to the engine's keyboard while
 * that source is empty.
 */
#include "game/framework/appservices/DeveloperKeys.h"

#include "engine/input/Input.h"

#include <utility>

namespace Zanto {
namespace {

DeveloperKeys::Source& CurrentSource() {
    // Built on first use, so it exists even for a caller that runs during static initialisation.
    static DeveloperKeys::Source source;
    return source;
}

} // namespace

bool DeveloperKeys::GetKeyDown(DeveloperKey key) {
    const Source& source = CurrentSource();
    return source ? source(key) : EngineKeyDown(key);
}

bool DeveloperKeys::EngineKeyDown(DeveloperKey key) {
    return key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
}

void DeveloperKeys::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

} // namespace Zanto
