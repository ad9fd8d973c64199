/*
 * Sends a message to the engine log at the level its type selects, after a build check that drops
 * it outside debug builds. MissingReference only words its text and passes through the same check.
 */
#include "game/framework/debug/DebugsController.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"

#include <string>

namespace Zanto {

void DebugsController::Send(std::string_view message, DebugType type) {
    if (!engine::Application::IsDebugBuild()) return;
    switch (type) {
    case DebugType::Normal:
        engine::Log::Info(message);
        break;
    case DebugType::Warning:
        engine::Log::Warning(message);
        break;
    case DebugType::Error:
        engine::Log::Error(message);
        break;
    }
}

void DebugsController::MissingReference(std::string_view variableMissingReference) {
    Send("Missing reference of: " + std::string(variableMissingReference) + ".", DebugType::Error);
}

} // namespace Zanto
