#pragma once
// The game mode's tuning of the hex board: stack limit, energy rules, timings, eases, rewards, the tile and
// effect templates and the power-up table. Loaded from a "GameplaySettingSO" asset; the level scene's
// service root holds it. The one the game ships is at kGameplaySettingPath.
//
//     { "type": "GameplaySettingSO", "stackLimit": 5, "jumpTween": "QuadraticOut",
//       "gridNodeTemplate": "HexCell",
//       "pieces": [{ "template": "PieceTile", "tileType": "Board/Tiles/Red" }, ...],
//       "blockers": [{ "template": "BlockerTile", "tileType": "Board/Tiles/Rock", "health": 2 }, ...],
//       "stackHaptic": "Settings/Haptics/StackHaptic",
//       "powerUps": [{ "helperType": 0, "unlockLevel": 3, "purhaseCost": 2, "jumpEase": "SineOut" }] }
//
// Eases and path types are written by name, enums as integers, tile kinds and haptics as asset paths,
// templates by name. A blocker or bomb template's health must be at least 1.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/board/leveldata/TileTypeSO.h"
#include "game/framework/haptics/HapticsSettings.h"
#include "game/level/sound/AudioSetting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zanto::Vantor {

// The tuning asset the game mode's levels are played with.
inline constexpr const char* kGameplaySettingPath = "Board/GameplaySetting.json";

enum class HelperType {
    BOMB = 0,
    PICKER = 1,
    STAR = 2,
    LINE = 3,
    HAMMER = 4,
    HORIZONTAL = 5,
    DIAGONAL_LEFT = 6,
    DIAGONAL_RIGHT = 7,
    SUPERBOMB = 8,
    CROSS = 9,
    NONE = 10
};

// One row of the power-up table.
struct HelperInfo {
    HelperType helperType = HelperType::BOMB;
    // Shown level number from which the power-up is offered.
    int unlockLevel = 0;
    // Energy price.
    int purhaseCost = 0;
    // The preview model's jump to its target.
    float jumpPower = 0.0f;
    float jumpDuration = 0.0f;
    float jumpDelay = 0.0f;
    float actionAnimDelay = 0.0f;
    float destroyDelay = 0.0f;
    engine::Ease jumpEase = engine::Ease::Linear;
    AudioSetting blastAudio;
    // Template name of the preview model; empty for none.
    std::string powerupModel;
};

// A tile template as the tuning asset names it: the object template that builds the tile's look and
// component, and the values a designer sets on that template (its kind, and for blockers their health).
struct TileTemplate {
    std::string templateName;
    TileTypeRef tileType;
    // Blockers only: hits the blocker takes (at least 1) and whether falling stacks pass through it.
    int health = 1;
    bool actAsHole = false;
};

class GameplaySettingSO : public engine::Asset {
public:
    int energyEarnOnBlast = 1;
    int megaStackEarning = 2;
    int energyIncrementEachStreak = 1;
    int maxEnergyAllowed = 6;
    int stackLimit = 5;
    float piecesSwapDuration = 0.05f;
    float pieceJumpDuration = 0.2f;
    float wrongMoveDuration = 0.5f;
    float stackPieceDelay = 0.1f;
    float stackCollectedCheck = 0.3f;
    float destroyPieceDuration = 0.2f;
    float destroyPieceDelay = 0.1f;
    float spawnScaleDuration = 0.2f;
    float spawnDelay = 0.1f;
    float gravityActivationDelay = 0.2f;
    float gravityMoveDuration = 0.5f;
    float bombDestroyStacksDelay = 0.4f;
    float bombDestroyDelay = 0.3f;
    float hintDelay = 0.0f;
    float gravityTimeBetweenNodes = 0.15f;
    float delayBetweenStackSequence = 0.15f;
    float delayBetweenBlastSequence = 0.15f;
    float delayInDifferentSequence = 0.25f;
    float pieceStackHeight = 0.3f;
    float cascadeEffectDelay = 0.2f;
    float cascadeNeighbourStackDelay = 0.2f;
    float megaFirstBlastDelay = 0.2f;
    float megaStackNeighbourDelay = 0.2f;
    float megaSecondBlastDelay = 0.2f;
    float tornadoStartDelay = 0.2f;
    float tornadoArrangeDuration = 0.2f;
    float tornadoAfterDelay = 0.2f;
    float shuffleDelayPerStack = 0.05f;
    float blockerDestroyDelay = 0.2f;
    float blockerFlyingFxDelay = 0.2f;
    float iceBlockerDestroyDelay = 0.2f;
    float iceBlockerFlyingFxDelay = 0.2f;
    float shuffleFeedbackDuration = 0.5f;
    float tornadoFeedbackDuration = 0.5f;
    float pickerFeedbackDuration = 0.5f;
    engine::Ease tornadoEffectTween = engine::Ease::Linear;
    engine::Ease jumpTween = engine::Ease::Linear;
    engine::Ease gravityMoveTween = engine::Ease::Linear;
    engine::PathType gravityPathType = engine::PathType::CatmullRom;
    engine::Ease piecesMoveSwapEase = engine::Ease::Linear;
    engine::Ease piecesJumpSwapEase = engine::Ease::Linear;

    // Object template names; empty for none.
    std::string gridNodeTemplate;
    std::optional<TileTemplate> holePiece;
    std::vector<TileTemplate> bombs;
    // Entry 0 is the rock blocker, entry 1 the ice blocker.
    std::vector<TileTemplate> blockers;
    // One per colour, in the order levels take their colours.
    std::vector<TileTemplate> pieces;
    std::string pieceBlastFx;
    std::string bigBlastFx;
    std::string uiProjectile;
    std::string energyUIProjectile;
    std::string blockerProjectileFx;
    std::string projectileBlastFx;

    std::shared_ptr<const HapticsSettings> stackHaptic;
    std::shared_ptr<const HapticsSettings> popHaptic;
    std::shared_ptr<const HapticsSettings> softHaptic;
    std::shared_ptr<const HapticsSettings> heavyHaptic;
    std::shared_ptr<const HapticsSettings> failureHaptic;
    std::shared_ptr<const HapticsSettings> successHaptic;

    int megaStackCount = 10;
    int lowLevelFeedback = 5;
    std::string feedbackCascadeTemplate;
    std::string feedbackBigStackTemplate;
    std::string feedbackNormalBlastTemplate;
    std::string feedbackComboTemplate;
    std::string feedbackBombTemplate;
    int buyEnergyAmount = 5;
    int buyEnergyCost = 0;
    int maxCardActiveAllowed = 4;
    float cascadeDestroyDelay = 0.0f;
    std::vector<HelperInfo> powerUps;
    std::string colorPickerText;
    int levelWinCoinsReward = 50;
    int levelLoseCoinsReward = 15;
    float onboardingButtonDelay = 2.0f;
    int reviveCost = 0;
    // Icon of an Any goal and its particles.
    std::string rainbowIcon;
    float UI_ProjectileDestroyDelay = 0.15f;
    float UI_ProjectileMoveTime = 0.25f;
    engine::Ease UI_ProjectileMoveEase = engine::Ease::Linear;
    float EnergyUI_ProjectileDestroyDelay = 0.15f;
    float EnergyUI_ProjectileMoveTime = 0.25f;
    float blockerProjectileDestroyDelay = 0.1f;
    float blockerProjectileMoveTime = 0.25f;
    engine::Ease blockerProjectileMoveEase = engine::Ease::Linear;

    // The first row for the kind, or none when the table has no row for it.
    const HelperInfo* GetPowerUpInfo(HelperType type) const;

    // The template entry of a kind in one of the template lists, or none.
    static const TileTemplate* FindTemplate(const std::vector<TileTemplate>& list, const TileTypeRef& kind);
    // The kind of the hole template, or none.
    TileTypeRef HoleType() const { return holePiece ? holePiece->tileType : nullptr; }

    static std::shared_ptr<GameplaySettingSO> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Vantor
