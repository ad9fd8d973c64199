#pragma once
// Base of the controllers that live as long as their scene. The first one to wake registers itself; a
// second one of the same class removes itself (at the end of the frame) and its wake step fails with
// DuplicateSingletonError, which ends the derived wake step too. The engine logs the failure and gives
// the removed component no further lifecycle calls.
//
// Because a destroyed controller reads as none, the controller of a newly loaded scene registers itself
// although Instance still refers to the one of the scene that was unloaded.

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Zanto {

class DuplicateSingletonError : public std::logic_error {
public:
    DuplicateSingletonError() : std::logic_error("An instance of this singleton already exists.") {}
};

template <class T> class SceneSingleton : public engine::Behaviour {
public:
    // The registered controller of the loaded scene, or none. Never cleared.
    static inline engine::Ref<T> Instance;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (Instance != nullptr && Instance.Get() != self) {
            engine::Destroy(*this);
            throw DuplicateSingletonError();
        }
        Instance = engine::Ref<T>(self);
    }

protected:
    // For a derived OnDestroy: whether this component is the registered one (a removed duplicate is not).
    bool IsRegisteredInstance() const { return Instance.Get() == static_cast<const T*>(this); }
};

} // namespace Zanto
