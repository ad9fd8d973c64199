/*
 * Leaves both the camera and the board untouched: the set-up call is empty.
 */
#include "game/level/manager/CameraSettings.h"

namespace Zanto::Vantor {

void CameraSettings::InitializeCameraSettings(const std::shared_ptr<const LevelDataSO>& /*levelData*/,
                                              engine::Transform& /*board*/) {}

} // namespace Zanto::Vantor
