/*
 * Keeps one static list of weak handles, shared by the static Add and the instance's Load and
 * Save. Objects add themselves while waking, so that Start finds them in the list. Dead handles
 * are swept out by Add and Savables, while Load and Save merely step over them.
 */
#include "game/framework/appservices/SaveManager.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace Zanto {

std::vector<engine::Ref<ISavable>>& SaveManager::List() {
    static std::vector<engine::Ref<ISavable>> savables;
    return savables;
}

void SaveManager::DropDead() {
    std::erase_if(List(), [](const engine::Ref<ISavable>& savable) { return savable == nullptr; });
}

// The plain pointers do not follow an object's destruction, so use them at once and do not keep
// them.
std::vector<ISavable*> SaveManager::Savables() {
    DropDead();
    std::vector<ISavable*> live;
    for (const auto& savable : List())
        live.push_back(savable.Get());
    return live;
}

void SaveManager::Add(ISavable* savable) {
    if (!savable) return;
    engine::Ref<ISavable> ref(savable);
    if (ref == nullptr) {
        engine::Log::Error("SaveManager only keeps savables that are scene objects; one was refused.");
        return;
    }
    DropDead();
    auto& list = List();
    if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == savable; }))
        list.push_back(ref);
}

void SaveManager::Start() {
    if (loadOnAwake) Load();
}

void SaveManager::Load() {
    // An object registered during this pass is missing from the copy, so it is not loaded until
    // the next Load.
    engine::Log::Info("[SAVE] Loading.");
    // A copy of weak handles: a LoadState may register another object or destroy one.
    const auto savables = List();
    for (const auto& savable : savables)
        if (ISavable* live = savable.Get()) live->LoadState();
}

void SaveManager::Save() {
    engine::Log::Info("[SAVE] Saving.");
    const auto savables = List();
    for (const auto& savable : savables)
        if (ISavable* live = savable.Get()) live->SaveState();
}

// Registered objects and their values in memory stay as they are, so a later Save can bring their
// keys back.
void SaveManager::Delete() {
    engine::Preferences::DeleteAll();
}

} // namespace Zanto
