/*
 * Completion sets the flag in memory, then tries to write the record, then raises the event, so
 * listeners already see IsCompleted as true.
 */
#include "game/framework/onboardings/Onboarding.h"

#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/onboardings/OnboardingsEvents.h"
#include "game/framework/save/SavesDirectories.h"

namespace Zanto {

void Onboarding::ReadDesignerFields(const engine::AssetReader&, int, int) {}

void Onboarding::WasCompleted() {
    if (onboardingState.WasCompleted) return;
    onboardingState.WasCompleted = true;
    const std::string path = RecordPath(GetGameObject().Name());
    // An empty path or a failed save only skips the log line; the event below is still raised.
    if (!path.empty() && engine::SaveFile::SaveRecord(path, onboardingState))
        DebugsController::Send("Saved OnboardingState at path: " + path);
    OnboardingsEvents::OnOnboardingCompleted.Invoke(*this);
}

std::string Onboarding::RecordPath(const std::string& name) {
    return SavesDirectories::GetPathByType(SaveType::Onboardings, name);
}

} // namespace Zanto
