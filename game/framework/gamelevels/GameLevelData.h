#pragma once
// The base of level assets. LoadData() builds whatever the level needs in the scene; the base builds
// nothing (the hex board's level asset is read by the board instead).

#include "engine/storage/Asset.h"

namespace Zanto {

class GameLevelData : public engine::Asset {
public:
    ~GameLevelData() override = default;
    virtual void LoadData() const {}
};

} // namespace Zanto
