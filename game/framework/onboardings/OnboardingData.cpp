#include "game/framework/onboardings/OnboardingData.h"

#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/onboardings/Onboarding.h"

namespace Zanto {

bool OnboardingData::AlreadyCompleted() const {
    const std::string path = Onboarding::RecordPath(OnboardingBehaviour);
    if (path.empty() || !engine::PersistentData::Exists(path)) return false;
    auto object = engine::SaveFile::ReadObject(path); // a file that does not parse is moved aside
    if (!object) return false;
    const auto it = object->find("WasCompleted");
    if (it == object->end() || !it->is_boolean()) {
        // A record that does not say whether the tutorial was done cannot be trusted: show the tutorial
        // again, and keep the file beside the new one for a look.
        engine::SaveFile::MoveAside(path);
        DebugsController::Send("OnboardingState at path: " + path + " is unreadable; moved aside",
                               DebugType::Warning);
        return false;
    }
    const bool completed = it->get<bool>();
    DebugsController::Send("OnboardingData named " + name +
                           " was completed: " + (completed ? "True" : "False"));
    return completed;
}

std::unique_ptr<engine::AssetReader> OnboardingData::FieldsReader() const {
    if (!fields) return nullptr;
    return std::make_unique<engine::AssetReader>(file, *fields);
}

} // namespace Zanto
