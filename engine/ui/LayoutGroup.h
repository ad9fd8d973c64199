#pragma once
// Horizontal and vertical layout groups: they place their active children in a row or a column with
// padding, spacing and a child alignment. They drive the children's anchors (to the top left) and anchored
// positions, so switching a group off leaves every child where it was last placed.
//
// Defaults: children keep their own sizes (control off) and the block is not spread (force expand off).

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class RectTransform;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    // Places the children now (the layout pass calls this every frame while the group is enabled).
    void Arrange();

protected:
    explicit LayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool m_vertical;
    // Scratch for Arrange, kept from frame to frame so that a steady layout does not allocate.
    std::vector<RectTransform*> m_children;
    std::vector<glm::vec2> m_sizes;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

// Leaves an object out of its parent's layout group.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
};

class LayoutRebuilder {
public:
    // Lays out `rect` and everything under it at once (after changing children or sizes mid-frame).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace engine
