#pragma once
// What the touch cast can touch: a component that says whether it can be touched now and reacts to a touch.

#include <glm/vec2.hpp>

namespace Zanto {

class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual bool State() const = 0;
    virtual void SetState(bool state) = 0;
    virtual void Touched(glm::vec2 touchPos) = 0;
    virtual void UpdateState() = 0;
};

} // namespace Zanto
