/*
 * Fills the game's tuning values from an asset and offers lookups in the lists it read. Load is
 * registered with the asset system during program start; it walks the fields one after another,
 * keeps the class default where a field is missing, and passes nested rows to the helper readers
 * for tile templates and power-ups, which add checks that span more than a plain range. Load also
 * calls GetPowerUpInfo on the half-filled object to spot a repeated power-up kind. Both lookups
 * answer with a pointer into a list, or null when nothing matches.
 */
#include "game/board/leveldata/GameplaySettingSO.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/board/leveldata/BoardAssetReaders.h"
#include "game/level/sound/AudioSetting.h"

namespace Zanto::Vantor {

// Walks the rows in order and returns a pointer into powerUps, not a copy. The pointer holds only
// while this settings object lives and the list is unchanged, since adding a row may move the
// others. Load therefore uses the result just as a yes or no before it adds a row.
const HelperInfo* GameplaySettingSO::GetPowerUpInfo(HelperType type) const {
    for (const HelperInfo& info : powerUps)
        if (info.helperType == type) return &info;
    // An all-zero row would read as a free bomb unlocked from the start; callers get "not found" instead.
    return nullptr;
}

// The first entry of a kind wins, so the order of the list matters if a kind appears twice. The
// result points into the caller's list and must not outlive it.
const TileTemplate* GameplaySettingSO::FindTemplate(const std::vector<TileTemplate>& list,
                                                    const TileTypeRef& kind) {
    // Answered before the loop because a null kind would otherwise equal an entry whose tileType
    // is unset, and the caller would receive a template although it asked for no kind.
    if (kind == nullptr) return nullptr;
    for (const TileTemplate& entry : list)
        if (entry.tileType == kind) return &entry;
    return nullptr;
}

namespace {

// One more than the value of NONE, so NONE itself is counted: if NONE were 4, the count would be 5
// and cover 0 to 4. This works only while NONE is the highest enumerator; a kind added after it
// would fall outside the count.
constexpr int kHelperTypeCount = static_cast<int>(HelperType::NONE) + 1;

// The flag isBlocker changes nothing about how the fields are read, only whether the health rule
// applies. A blocker without a health field takes the default of TileTemplate, and that default
// has to pass the same test.
TileTemplate ReadTileTemplate(const engine::AssetReader& reader, bool isBlocker) {
    TileTemplate entry;
    entry.templateName = reader.TemplateRef("template");
    entry.tileType = reader.AssetRef<TileTypeSO>("tileType");
    // Read without a range because the lower limit depends on isBlocker: a health of 0 is accepted
    // for a piece and refused for a blocker.
    entry.health = reader.Int("health", entry.health);
    entry.actAsHole = reader.Bool("actAsHole", entry.actAsHole);
    // A blocker with no health left would never break and never leave its cell.
    if (isBlocker && entry.health < 1)
        reader.Fail("health",
                    "a blocker needs a health of at least 1, found " + std::to_string(entry.health));
    return entry;
}

// Keeps the entries in asset order, which FindTemplate relies on when it takes the first match.
// One flag covers the whole list, so tiles under different health rules need separate fields.
std::vector<TileTemplate> ReadTileTemplates(const engine::AssetReader& reader, std::string_view field,
                                            bool isBlocker) {
    std::vector<TileTemplate> list;
    for (const engine::AssetReader& entry : reader.OptionalArray(field))
        list.push_back(ReadTileTemplate(entry, isBlocker));
    return list;
}

// Reads the whole row first and checks it afterwards, so the defaults of HelperInfo pass through
// the same checks as values written in the asset.
HelperInfo ReadHelperInfo(const engine::AssetReader& reader) {
    HelperInfo info;
    // No default is passed here, unlike for the numbers below, because the kind is the key that
    // GetPowerUpInfo searches by.
    info.helperType = reader.Enum<HelperType>("helperType", kHelperTypeCount);
    info.unlockLevel = reader.Int("unlockLevel", info.unlockLevel);
    info.purhaseCost = reader.Int("purhaseCost", info.purhaseCost);
    info.jumpPower = reader.Float("jumpPower", info.jumpPower);
    info.jumpDuration = reader.Float("jumpDuration", info.jumpDuration);
    info.jumpDelay = reader.Float("jumpDelay", info.jumpDelay);
    info.actionAnimDelay = reader.Float("actionAnimDelay", info.actionAnimDelay);
    info.destroyDelay = reader.Float("destroyDelay", info.destroyDelay);
    info.jumpEase = reader.NamedEase("jumpEase", info.jumpEase);
    info.blastAudio = ReadAudioSetting(reader, "blastAudio");
    info.powerupModel = reader.String("powerupModel", "");
    // A negative price would pay the player; negative delays would end the preview before it starts.
    const std::pair<const char*, float> nonNegative[] = {
        {"unlockLevel", static_cast<float>(info.unlockLevel)},
        {"purhaseCost", static_cast<float>(info.purhaseCost)},
        {"jumpDuration", info.jumpDuration},
        {"jumpDelay", info.jumpDelay},
        {"actionAnimDelay", info.actionAnimDelay},
        {"destroyDelay", info.destroyDelay}};
    // The two whole numbers became floats to share this loop. A very large one may lose its last
    // digits, but its sign survives and the test needs no more: -1 becomes -1.0 and fails, 0
    // passes. The name travels with the value so that the failure points at the right field.
    for (const auto& [field, value] : nonNegative)
        if (value < 0.0f) reader.Fail(field, "must not be negative");
    // An empty name means no model and is accepted. Any other name is looked up at this moment, so
    // object templates must be registered before a settings asset that names them is loaded.
    if (!info.powerupModel.empty() && !engine::Templates::Exists(info.powerupModel))
        reader.Fail("powerupModel", "no object template is registered as \"" + info.powerupModel + "\"");
    return info;
}

} // namespace

// The object stays local until the last field is read, so when a reader throws, the half-filled
// settings are dropped and no caller sees them.
std::shared_ptr<GameplaySettingSO> GameplaySettingSO::Load(const engine::AssetReader& reader) {
    namespace R = BoardAssetReaders;
    // The new object carries the class defaults, and the calls below pass a member's current value
    // as the fallback. A default is thus written once, in the class, and changing it there changes
    // what assets without that field load.
    auto s = std::make_shared<GameplaySettingSO>();
    // Accepted for the designers' sake; nothing in the game reads them.
    R::Ignore(reader, "levelSet");
    R::Ignore(reader, "holeType");
    // The upper limit of kCount leaves wide room in an int: 2,147 values of 1,000,000 add up to
    // 2,147,000,000, still under 2,147,483,647.
    s->energyEarnOnBlast = reader.Int("energyEarnOnBlast", s->energyEarnOnBlast, R::kCount);
    s->megaStackEarning = reader.Int("megaStackEarning", s->megaStackEarning, R::kCount);
    s->energyIncrementEachStreak =
        reader.Int("energyIncrementEachStreak", s->energyIncrementEachStreak, R::kCount);
    s->maxEnergyAllowed = reader.Int("maxEnergyAllowed", s->maxEnergyAllowed, R::kCount);
    // The lower limit is raised from 0 to 2 while the upper one stays that of kCount, so a limit
    // of 1 is refused and 2 is the smallest that loads.
    s->stackLimit = reader.Int("stackLimit", s->stackLimit, {2, R::kCount.max});
    // Times are in seconds, not milliseconds: a quarter of a second is 0.25, while 250 would pass
    // the range check as more than four minutes.
    s->piecesSwapDuration = reader.Float("piecesSwapDuration", s->piecesSwapDuration, R::kSeconds);
    s->pieceJumpDuration = reader.Float("pieceJumpDuration", s->pieceJumpDuration, R::kSeconds);
    s->wrongMoveDuration = reader.Float("wrongMoveDuration", s->wrongMoveDuration, R::kSeconds);
    s->stackPieceDelay = reader.Float("stackPieceDelay", s->stackPieceDelay, R::kSeconds);
    s->stackCollectedCheck = reader.Float("stackCollectedCheck", s->stackCollectedCheck, R::kSeconds);
    s->destroyPieceDuration = reader.Float("destroyPieceDuration", s->destroyPieceDuration, R::kSeconds);
    s->destroyPieceDelay = reader.Float("destroyPieceDelay", s->destroyPieceDelay, R::kSeconds);
    s->spawnScaleDuration = reader.Float("spawnScaleDuration", s->spawnScaleDuration, R::kSeconds);
    s->spawnDelay = reader.Float("spawnDelay", s->spawnDelay, R::kSeconds);
    s->gravityActivationDelay =
        reader.Float("gravityActivationDelay", s->gravityActivationDelay, R::kSeconds);
    s->gravityMoveDuration = reader.Float("gravityMoveDuration", s->gravityMoveDuration, R::kSeconds);
    s->bombDestroyStacksDelay =
        reader.Float("bombDestroyStacksDelay", s->bombDestroyStacksDelay, R::kSeconds);
    s->bombDestroyDelay = reader.Float("bombDestroyDelay", s->bombDestroyDelay, R::kSeconds);
    s->hintDelay = reader.Float("hintDelay", s->hintDelay, R::kSeconds);
    s->gravityTimeBetweenNodes =
        reader.Float("gravityTimeBetweenNodes", s->gravityTimeBetweenNodes, R::kSeconds);
    s->delayBetweenStackSequence =
        reader.Float("delayBetweenStackSequence", s->delayBetweenStackSequence, R::kSeconds);
    s->delayBetweenBlastSequence =
        reader.Float("delayBetweenBlastSequence", s->delayBetweenBlastSequence, R::kSeconds);
    s->delayInDifferentSequence =
        reader.Float("delayInDifferentSequence", s->delayInDifferentSequence, R::kSeconds);
    // A height, not a time, so it has its own range of 0 to 100 instead of kSeconds.
    s->pieceStackHeight = reader.Float("pieceStackHeight", s->pieceStackHeight, {0.0f, 100.0f});
    s->cascadeEffectDelay = reader.Float("cascadeEffectDelay", s->cascadeEffectDelay, R::kSeconds);
    s->cascadeNeighbourStackDelay =
        reader.Float("cascadeNeighbourStackDelay", s->cascadeNeighbourStackDelay, R::kSeconds);
    s->megaFirstBlastDelay = reader.Float("megaFirstBlastDelay", s->megaFirstBlastDelay, R::kSeconds);
    s->megaStackNeighbourDelay =
        reader.Float("megaStackNeighbourDelay", s->megaStackNeighbourDelay, R::kSeconds);
    s->megaSecondBlastDelay = reader.Float("megaSecondBlastDelay", s->megaSecondBlastDelay, R::kSeconds);
    s->tornadoStartDelay = reader.Float("tornadoStartDelay", s->tornadoStartDelay, R::kSeconds);
    s->tornadoArrangeDuration =
        reader.Float("tornadoArrangeDuration", s->tornadoArrangeDuration, R::kSeconds);
    s->tornadoAfterDelay = reader.Float("tornadoAfterDelay", s->tornadoAfterDelay, R::kSeconds);
    s->shuffleDelayPerStack = reader.Float("shuffleDelayPerStack", s->shuffleDelayPerStack, R::kSeconds);
    s->blockerDestroyDelay = reader.Float("blockerDestroyDelay", s->blockerDestroyDelay, R::kSeconds);
    s->blockerFlyingFxDelay = reader.Float("blockerFlyingFxDelay", s->blockerFlyingFxDelay, R::kSeconds);
    s->iceBlockerDestroyDelay =
        reader.Float("iceBlockerDestroyDelay", s->iceBlockerDestroyDelay, R::kSeconds);
    s->iceBlockerFlyingFxDelay =
        reader.Float("iceBlockerFlyingFxDelay", s->iceBlockerFlyingFxDelay, R::kSeconds);
    s->shuffleFeedbackDuration =
        reader.Float("shuffleFeedbackDuration", s->shuffleFeedbackDuration, R::kSeconds);
    s->tornadoFeedbackDuration =
        reader.Float("tornadoFeedbackDuration", s->tornadoFeedbackDuration, R::kSeconds);
    s->pickerFeedbackDuration =
        reader.Float("pickerFeedbackDuration", s->pickerFeedbackDuration, R::kSeconds);
    // Eases and the path type are written in the asset as names, not numbers, and a missing one
    // keeps the class default.
    s->tornadoEffectTween = reader.NamedEase("tornadoEffectTween", s->tornadoEffectTween);
    s->jumpTween = reader.NamedEase("jumpTween", s->jumpTween);
    s->gravityMoveTween = reader.NamedEase("gravityMoveTween", s->gravityMoveTween);
    s->gravityPathType = reader.NamedPathType("gravityPathType", s->gravityPathType);
    s->piecesMoveSwapEase = reader.NamedEase("piecesMoveSwapEase", s->piecesMoveSwapEase);
    s->piecesJumpSwapEase = reader.NamedEase("piecesJumpSwapEase", s->piecesJumpSwapEase);
    // Template and effect names like this one are taken as plain strings with no lookup at this
    // point; empty is what a missing field gives.
    s->gridNodeTemplate = reader.String("gridNodeTemplate", "");
    // When the object is absent, holePiece keeps its default value. When present, it is read as a
    // non-blocker, so its health may be 0.
    if (auto entry = reader.OptionalObject("holePiece")) s->holePiece = ReadTileTemplate(*entry, false);
    // Bombs are read under the blocker rule as well, so a bomb entry with a health below 1 fails
    // the load just as a rock would.
    s->bombs = ReadTileTemplates(reader, "bombs", true);
    s->blockers = ReadTileTemplates(reader, "blockers", true);
    s->pieces = ReadTileTemplates(reader, "pieces", false);
    s->pieceBlastFx = reader.String("pieceBlastFx", "");
    s->bigBlastFx = reader.String("bigBlastFx", "");
    s->uiProjectile = reader.String("uiProjectile", "");
    s->energyUIProjectile = reader.String("energyUIProjectile", "");
    s->blockerProjectileFx = reader.String("blockerProjectileFx", "");
    s->projectileBlastFx = reader.String("projectileBlastFx", "");
    // The haptics are optional, so code that plays one must be ready for an empty reference.
    s->stackHaptic = reader.OptionalAssetRef<HapticsSettings>("stackHaptic");
    s->popHaptic = reader.OptionalAssetRef<HapticsSettings>("popHaptic");
    s->softHaptic = reader.OptionalAssetRef<HapticsSettings>("softHaptic");
    s->heavyHaptic = reader.OptionalAssetRef<HapticsSettings>("heavyHaptic");
    s->failureHaptic = reader.OptionalAssetRef<HapticsSettings>("failureHaptic");
    s->successHaptic = reader.OptionalAssetRef<HapticsSettings>("successHaptic");
    // Starts at 1 where most counts start at 0, so a mega stack can't be set to need no pieces at
    // all.
    s->megaStackCount = reader.Int("megaStackCount", s->megaStackCount, {1, R::kCount.max});
    s->lowLevelFeedback = reader.Int("lowLevelFeedback", s->lowLevelFeedback, R::kCount);
    s->feedbackCascadeTemplate = reader.String("feedbackCascadeTemplate", "");
    s->feedbackBigStackTemplate = reader.String("feedbackBigStackTemplate", "");
    s->feedbackNormalBlastTemplate = reader.String("feedbackNormalBlastTemplate", "");
    s->feedbackComboTemplate = reader.String("feedbackComboTemplate", "");
    s->feedbackBombTemplate = reader.String("feedbackBombTemplate", "");
    s->buyEnergyAmount = reader.Int("buyEnergyAmount", s->buyEnergyAmount, R::kCount);
    s->buyEnergyCost = reader.Int("buyEnergyCost", s->buyEnergyCost, R::kCount);
    s->maxCardActiveAllowed = reader.Int("maxCardActiveAllowed", s->maxCardActiveAllowed, R::kCount);
    s->cascadeDestroyDelay = reader.Float("cascadeDestroyDelay", s->cascadeDestroyDelay, R::kSeconds);
    // Position of the row in the asset, kept apart from the size of powerUps because the two drift
    // apart once a row is skipped.
    int powerUpRow = 0;
    for (const engine::AssetReader& row : reader.OptionalArray("powerUps")) {
        // The row is checked in full before the search for a repeat, so a repeated row with a
        // negative cost still fails the load instead of being skipped with a warning.
        HelperInfo info = ReadHelperInfo(row);
        // The first row of a kind is the one the game reads; a later one is a designer's slip, not a
        // reason to refuse the whole asset.
        if (s->GetPowerUpInfo(info.helperType))
            engine::Log::Warning(reader.File() + ": powerUps[" + std::to_string(powerUpRow) +
                                 "].helperType: a second row for power-up kind " +
                                 std::to_string(static_cast<int>(info.helperType)) +
                                 "; the first row is used, this one is ignored");
        else
            s->powerUps.push_back(std::move(info));
        // Counts skipped rows too. With rows of kinds 0, 0 and 1, the warning names powerUps[1],
        // the third row is still number 2, and the list ends with two entries.
        ++powerUpRow;
    }
    s->colorPickerText = reader.String("colorPickerText", "");
    // The range begins at 0, so a reward can be switched off but can't be negative and take coins
    // away.
    s->levelWinCoinsReward = reader.Int("levelWinCoinsReward", s->levelWinCoinsReward, R::kCount);
    s->levelLoseCoinsReward = reader.Int("levelLoseCoinsReward", s->levelLoseCoinsReward, R::kCount);
    s->onboardingButtonDelay = reader.Float("onboardingButtonDelay", s->onboardingButtonDelay, R::kSeconds);
    s->reviveCost = reader.Int("reviveCost", s->reviveCost, R::kCount);
    s->rainbowIcon = reader.String("rainbowIcon", "");
    s->UI_ProjectileDestroyDelay =
        reader.Float("UI_ProjectileDestroyDelay", s->UI_ProjectileDestroyDelay, R::kSeconds);
    s->UI_ProjectileMoveTime = reader.Float("UI_ProjectileMoveTime", s->UI_ProjectileMoveTime, R::kSeconds);
    s->UI_ProjectileMoveEase =
        reader.NamedEase("UI_ProjectileMoveEase", s->UI_ProjectileMoveEase);
    // This group has a destroy delay and a move time but reads no ease, unlike the projectile
    // groups before and after it.
    s->EnergyUI_ProjectileDestroyDelay =
        reader.Float("EnergyUI_ProjectileDestroyDelay", s->EnergyUI_ProjectileDestroyDelay, R::kSeconds);
    s->EnergyUI_ProjectileMoveTime =
        reader.Float("EnergyUI_ProjectileMoveTime", s->EnergyUI_ProjectileMoveTime, R::kSeconds);
    s->blockerProjectileDestroyDelay =
        reader.Float("blockerProjectileDestroyDelay", s->blockerProjectileDestroyDelay, R::kSeconds);
    s->blockerProjectileMoveTime =
        reader.Float("blockerProjectileMoveTime", s->blockerProjectileMoveTime, R::kSeconds);
    s->blockerProjectileMoveEase =
        reader.NamedEase("blockerProjectileMoveEase", s->blockerProjectileMoveEase);
    return s;
}

namespace {
// The initializer runs for its side effect, and the constant only gives it a place to run. Nothing
// else refers to it, so the registration happens only if this object file is linked into the
// program. The unnamed namespace lets other sources use the same constant name.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GameplaySettingSO>("GameplaySettingSO", &GameplaySettingSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
