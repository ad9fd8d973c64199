#pragma once
// The level scene's abstract level manager: one per scene, whatever its concrete class. The concrete
// class calls Init() from its wake step, after the base step, which loads the current level's data and
// sets the level up.

#include "game/framework/gamelevels/GameLevelData.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <memory>

namespace Zanto {

class LevelManager : public SceneSingleton<LevelManager> {
public:
    virtual bool CheckLevelCompletion() = 0;
    virtual void LevelCompleted() = 0;
    virtual void LevelFailed() = 0;
    virtual void Setup() = 0;
    // CurrentLevel()->LoadData(), then Setup(). Without a current level it logs and sets nothing up.
    virtual void LoadLevel();

    void Init();

    // The current level of the game mode in force, or none.
    std::shared_ptr<const GameLevelData> CurrentLevel() const;
};

} // namespace Zanto
