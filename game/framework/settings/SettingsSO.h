#pragma once
// The base of every settings asset that is looked up by type through the game mode's SettingsContainer.

#include "engine/storage/Asset.h"

namespace Zanto {

class SettingsSO : public engine::Asset {
public:
    ~SettingsSO() override = default;
};

} // namespace Zanto
