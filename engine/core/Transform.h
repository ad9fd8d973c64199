#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// World axes: x right, y up, z forward (the board lies in the x-z plane; tiles stack along +y).
// Euler angles are in degrees, applied z, then x, then y (yaw last), so a yaw spins around the up axis.

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    // Local values (relative to the parent).
    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        m_localPosition = p;
        m_worldStamp = 0;
    }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        m_localRotation = glm::normalize(q);
        m_worldStamp = 0;
    }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuat(m_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        m_localRotation = QuatFromEuler(degrees);
        m_worldStamp = 0;
    }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& s) {
        m_localScale = s;
        m_worldStamp = 0;
    }

    // World values.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    // Kept from call to call until this transform, its parent link or an ancestor changes.
    glm::mat4 LocalToWorldMatrix() const { return CachedWorld(); }
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    // Hierarchy.
    Transform* Parent() const { return m_parent; }
    // Reparents; with worldPositionStays the object keeps its world placement.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    static glm::quat QuatFromEuler(const glm::vec3& degrees);
    static glm::vec3 EulerFromQuat(const glm::quat& q);

private:
    friend class GameObject;
    friend class World;

    const glm::mat4& CachedWorld() const;

    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    // The world matrix as last worked out. Each one worked out gets a new stamp (0: none yet, or stale); a
    // child remembers its parent's stamp and parent link, so a move of any ancestor, or a reparent (the World
    // sets parent links directly), is seen on the next call without walking down the tree.
    mutable glm::mat4 m_world{1.0f};
    mutable const Transform* m_worldParent = nullptr;
    mutable uint64_t m_worldStamp = 0;
    mutable uint64_t m_worldParentStamp = 0;
};

} // namespace engine
