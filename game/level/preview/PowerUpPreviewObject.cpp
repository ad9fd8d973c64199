#include "game/level/preview/PowerUpPreviewObject.h"

namespace Zanto::Vantor {

// Does nothing for a model that has no animator.
void PowerUpPreviewObject::PlayAction() {
    if (anim) anim->SetTrigger("Action");
}

} // namespace Zanto::Vantor
