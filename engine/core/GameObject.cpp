/*
 * Implements the parts of a scene object that need the World: creation, activation and component
 * registration are passed on to it. The object owns its transform, which is built with it and
 * points back to it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : m_transform(std::make_unique<Transform>()) {
    m_name = std::move(name);
    m_transform->m_gameObject = this;
    m_transform->SetName(m_name);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (IsDestroying()) return;
    const Transform* parent = m_transform->Parent();
    // A root has no parent to hold it inactive, so it is treated as being under an active one.
    World::Get().SetActiveRecursive(*this, parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

Scene* GameObject::GetScene() const {
    // Only roots store a scene, so climb to the top.
    const Transform* t = m_transform.get();
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject().m_scene;
}

void GameObject::RegisterComponent(Component& c, int order, bool update, bool fixed, bool late) {
    c.m_gameObject = this;
    c.m_order = order;
    c.m_usesUpdate = update;
    c.m_usesFixedUpdate = fixed;
    c.m_usesLateUpdate = late;
    World::Get().OnComponentAdded(c);
}

} // namespace engine
