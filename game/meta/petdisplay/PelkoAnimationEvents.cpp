/*
 * Forwards each clip event to the method of the same name on TargetController and keeps no face
 * state of its own. An event that arrives while the target is unset does nothing, so a clip can
 * play on a body without a pet attached.
 */
#include "game/meta/petdisplay/PelkoAnimationEvents.h"

#include "game/meta/petdisplay/PelkoController.h"

namespace Zanto::Pelko {

void PelkoAnimationEvents::OpenEyes() {
    if (PelkoController* pet = TargetController.Get()) pet->OpenEyes();
}
void PelkoAnimationEvents::CloseEyes() {
    if (PelkoController* pet = TargetController.Get()) pet->CloseEyes();
}
void PelkoAnimationEvents::OpenMouthBig() {
    if (PelkoController* pet = TargetController.Get()) pet->OpenMouthBig();
}
void PelkoAnimationEvents::OpenMouthSmall() {
    if (PelkoController* pet = TargetController.Get()) pet->OpenMouthSmall();
}
void PelkoAnimationEvents::CloseMouth() {
    if (PelkoController* pet = TargetController.Get()) pet->CloseMouth();
}
void PelkoAnimationEvents::DefaultMouth() {
    if (PelkoController* pet = TargetController.Get()) pet->DefaultMouth();
}

} // namespace Zanto::Pelko
