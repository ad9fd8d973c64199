/*
 * Joins a transform and an owned list of components into one object and provides typed lookups
 * over them. AddComponent() builds a component, stores it and then registers it with the World.
 * Lookups match by dynamic_cast and skip components that are no longer alive; the child and parent
 * versions walk the transforms and repeat the search on each object.
 */
#pragma once
// A scene object: a name, an active flag, a transform, components and children.
// Create objects through GameObject::Create or engine::Instantiate; the World owns them.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Scene;

class GameObject final : public Object {
public:
    // Creates an empty object under `parent` (or as a root of the scene being built / the active scene).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform& GetTransform() const { return *m_transform; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    // The scene this object belongs to (that of its root).
    Scene* GetScene() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        // The transform is held apart from m_components, so the search below would not find it.
        if constexpr (std::is_same_v<T, Transform>) {
            return m_transform.get();
        } else {
            // The cast also matches base classes, so asking for a base type returns the first
            // match in the order of adding.
            for (const auto& c : m_components)
                if (c->IsAlive())
                    if (T* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // A failed lookup sets out to null, replacing its earlier value.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // This applies to the starting object too: called on an inactive object, the default
        // search returns null even if the object has the component.
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        // A child's whole subtree is searched before its next sibling. With children B and C, and
        // D under B, the order is this object, B, D, C.
        for (Transform* child : m_transform->Children())
            if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        // One vector is passed down the recursion, so results are appended in visiting order
        // without joining lists.
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object, so its own component wins over an ancestor's. Active flags are
        // not considered.
        for (const Transform* t = m_transform.get(); t; t = t->Parent())
            if (T* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // The raw list, including components that are no longer alive, which the lookups above leave
    // out.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class World;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : m_transform->Children())
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }
    void RegisterComponent(Component& c, int order, bool update, bool fixed, bool late);

    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr; // set on roots only
    // The object's own switch, as set by SetActive(). The flag below also depends on the
    // ancestors, so it can be false while this one is true.
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_collected = false; // moved to the graveyard
    int m_layer = 0;
    std::string m_tag = "Untagged";
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties the pointer. It stays valid when the vector grows, because
    // only the pointers move and not the component.
    T& ref = *owned;
    // The component takes the object's name as it is now, so its log messages show which object it
    // sits on.
    ref.SetName(Name());
    // Stored before registering, so lookups already find the component while the World handles it.
    m_components.push_back(std::move(owned));
    // The concrete type is known only here, so the execution order and the overridden frame steps
    // are worked out now and passed on as plain values.
    RegisterComponent(ref, ExecutionOrderOf<T>(), detail::UsesUpdate<T>(), detail::UsesFixedUpdate<T>(),
                      detail::UsesLateUpdate<T>());
    return ref;
}

// Component's lookups are defined here because they need the complete GameObject type, which
// Component.h only declares. They require the component to be attached to an object.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

} // namespace engine
