#pragma once
// The tiny save registry: objects kept in the preferences store (GameManager) register here when they
// wake, and SaveManager loads them all before the first frame, so their values are there (at least as
// their defaults) before anyone reads them. It wakes first of every service.

#include "engine/core/Object.h"
#include "game/framework/appservices/ISavable.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <vector>

namespace Zanto {

class SaveManager : public PersistentSingleton<SaveManager> {
public:
    static constexpr int ExecutionOrder = -500;

    // Designer-set: load the registry before the first frame.
    bool loadOnAwake = true;

    void Start() override;

    // Registers `savable`, a scene component (once; a second call for the same object is ignored). The
    // registry holds it weakly: an object destroyed since is skipped and dropped, never called.
    static void Add(ISavable* savable);
    // The live registered objects, in registration order.
    static std::vector<ISavable*> Savables();

    // "[SAVE] Loading." then LoadState() of every registered object, in registration order.
    void Load();
    // "[SAVE] Saving." then SaveState() of each.
    void Save();
    // Deletes every key of the preferences store: settings and the meta layer's keys too.
    void Delete();

private:
    static std::vector<engine::Ref<ISavable>>& List();
    static void DropDead();
};

} // namespace Zanto
