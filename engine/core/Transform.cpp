/*
 * Converts between local and world placement and keeps sibling order. Local values are the stored
 * truth; world values are derived by walking up the parent chain, and the world matrix is cached
 * with a stamp that tells when it is stale. Setters here only write local values and zero the
 * stamp, so the cost falls on the next read. Changes of parent go through the World, which also
 * owns the lists of root objects.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

namespace {
uint64_t g_lastWorldStamp = 0;
}

// The parent is refreshed first, so its stamp is current when compared. If a child remembers
// parent stamp 5 and the parent then moves, the parent's next matrix gets, say, stamp 9; 5 differs
// from 9 and the child recomputes. One counter serves all transforms, so a stamp is not reused
// after a change of parent.
const glm::mat4& Transform::CachedWorld() const {
    if (m_parent) {
        const glm::mat4& parent = m_parent->CachedWorld();
        if (m_worldStamp == 0 || m_worldParent != m_parent || m_worldParentStamp != m_parent->m_worldStamp) {
            m_world = parent * LocalMatrix();
            m_worldParent = m_parent;
            m_worldParentStamp = m_parent->m_worldStamp;
            m_worldStamp = ++g_lastWorldStamp;
        }
    } else if (m_worldStamp == 0 || m_worldParent) {
        m_world = LocalMatrix();
        m_worldParent = nullptr;
        m_worldParentStamp = 0;
        m_worldStamp = ++g_lastWorldStamp;
    }
    return m_world;
}

glm::vec3 Transform::Position() const {
    return m_parent ? glm::vec3(m_parent->LocalToWorldMatrix() * glm::vec4(m_localPosition, 1.0f))
                    : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
    m_worldStamp = 0;
}

glm::quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so local is the parent's inverse times world, in that
    // order.
    m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * world : world);
    m_worldStamp = 0;
}

glm::vec3 Transform::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) return; // would make a loop
    // Read the world values before Reparent, which changes the parent they are computed from.
    glm::vec3 pos = Position();
    glm::quat rot = Rotation();
    glm::vec3 scale = LossyScale();
    World::Get().Reparent(GetGameObject(), parent ? &parent->GetGameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 ps = m_parent ? m_parent->LossyScale() : glm::vec3(1.0f);
        // Scale is divided per axis: a kept scale of 3 under a parent scale of 2 gives a local
        // 1.5. A zero parent axis takes the old world scale as it is, avoiding a division by zero.
        m_localScale = glm::vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                 ps.z != 0 ? scale.z / ps.z : scale.z);
        m_worldStamp = 0;
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (m_parent) {
        list = &m_parent->m_children;
    } else {
        roots = World::Get().RootTransformsOf(GetGameObject());
        list = &roots;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        World::Get().SetRootSiblingIndex(GetGameObject(), index);
        return;
    }
    auto& list = m_parent->m_children;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so the upper limit means last: of three siblings two remain, and
    // index 7 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : m_children)
        if (c->GetGameObject().Name() == childName) return c;
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

// Yaw (y) last: q = Ry * Rx * Rz.
glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& q) {
    // Matrix of Ry*Rx*Rz: m[2][1] (row 1, col 2 in maths notation) = -sin(x).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and can't
        // be told apart, so the whole turn goes to yaw and roll is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // -30 becomes 330, while a tiny negative angle, which would wrap to almost 360, reads as
        // 0.
        if (w >= 359.9995f) w = 0.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

} // namespace engine
