#pragma once
// A level that is one object template, created at the world origin.
//
// Asset file (kind "TemplateLevelData"): { "type": "TemplateLevelData", "levelTemplate": "Level_1" }
// levelTemplate may be left out: such a level creates nothing.

#include "engine/storage/AssetReader.h"
#include "game/framework/gamelevels/GameLevelData.h"

#include <memory>
#include <string>

namespace Zanto {

class TemplateLevelData : public GameLevelData {
public:
    // A template name; empty for none.
    std::string levelTemplate;

    void LoadData() const override;

    static std::shared_ptr<TemplateLevelData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
