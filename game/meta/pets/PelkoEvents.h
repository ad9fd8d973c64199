#pragma once
// The pet game's event hub. A pet-coin spend raises, in this order and inside the currency store's spend:
// OnUnlockableProgressUpdate, OnLevelProgress, then on an unlock OnItemUnlocked, and on the pet's last item
// OnDogFinished and OnPlayerLevelTransition.

#include "game/framework/events/Event.h"

#include <memory>

namespace Zanto::Pelko {

class PelkoItem;
class PelkoData;

enum class DogType { Current = 0, Completed = 1, Preview = 2 };

class PelkoEvents {
public:
    PelkoEvents() = delete;

    static inline Event<float> OnUnlockableProgressUpdate;
    static inline Event<float> OnLevelProgress;
    static inline Event<const std::shared_ptr<const PelkoItem>&> OnItemUnlocked;
    static inline Event<const std::shared_ptr<const PelkoData>&> OnDogFinished;
    static inline Event<int> OnPlayerLevelTransition;
    static inline Event<DogType> OnDogDisplayUpdate;
    static inline Event<int> OnUnlockableIndexFinished;
    static inline Event<> OnUnlockableChanged;
};

} // namespace Zanto::Pelko
