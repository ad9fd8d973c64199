#pragma once
// Base of the services that live as long as the application. The first instance of T to wake registers
// itself, becomes a root object and survives scene loads; a later one (the start scene loaded again, say)
// destroys its whole object at once, before any of its own start-up work runs.
//
// A derived wake step calls this one first and returns at once when wasDestroyed is set:
//
//     void Awake() override {
//         PersistentSingleton::Awake();
//         if (wasDestroyed) return;
//         ...
//     }

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zanto {

template <class T> class PersistentSingleton : public engine::Behaviour {
public:
    // The registered service. Never cleared: once its object is destroyed it reads as none, so a later
    // wake step can take its place.
    static inline engine::Ref<T> Instance;

    // Set by the wake step when this component was a duplicate and its object has been destroyed.
    bool wasDestroyed = false;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (Instance == nullptr || Instance.Get() == self) {
            Instance = engine::Ref<T>(self);
            engine::Transform& transform = GetTransform();
            if (transform.Parent() != nullptr) {
                // Only a root object can be kept across scene loads.
                engine::Log::Warning("Object was a child of something. Removed parenting hierarchy.");
                transform.SetParent(nullptr);
            }
            engine::DontDestroyOnLoad(GetGameObject());
            return;
        }
        // The memory stays valid until the end of the frame, so the derived step can still read the flag.
        wasDestroyed = true;
        engine::DestroyImmediate(GetGameObject());
    }
};

} // namespace Zanto
