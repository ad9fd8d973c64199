/*
 * Turns the goal rows of a level into live goals, counts tiles against them and flies particles to
 * their slots on the in-level screen. InitializeManager has to run first: it stores the level that
 * GoalRows reads and lets AddGoal build a goal, and where the screen has room a slot link, for
 * each row. UpdateProgress then passes a tile to the goals and removes those that are done, so the
 * length of the list is the number still open. The spawn methods look at that outcome, so a tile
 * should be counted before its particle is sent.
 */
#include "game/level/goal/GoalManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/storage/ConfigError.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/VfxFactory.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/utils/GridUtils.h"
#include "game/level/goal/CollectGoal.h"
#include "game/level/goal/TotalCollectGoal.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/windows/VantorInGameScreenWindow.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

// An empty name becomes a null sprite here and does not reach the sprite lookup.
std::shared_ptr<engine::Sprite> Icon(const std::string& name) {
    return name.empty() ? nullptr : engine::Sprites::Get(name);
}

std::string RainbowIcon() {
    GameServiceManager* services = GameServiceManager::Instance.Get();
    return services && services->gameplaySetting ? services->gameplaySetting->rainbowIcon : std::string();
}

// A "UIProjectile" from the effect pools, coloured like the kind; none without the pools.
FlyingUIParticles* TakeGoalParticle(const TileTypeRef& tileType) {
    VfxFactory* factory = VfxFactory::Instance.Get();
    ParticleScript* fx = factory ? factory->GetParticleSystem(VfxFactory::UIProjectile) : nullptr;
    // No factory and an empty-handed pool both end here. The component asked for below may be
    // missing too, so callers test the result.
    if (!fx) return nullptr;
    if (tileType && tileType->pieceMaterial) fx->UpdateColor(tileType->pieceMaterial);
    return fx->GetGameObject().GetComponent<FlyingUIParticles>();
}

// The slot's centre, whatever its pivot.
glm::vec3 TargetOf(GoalElementUI& slot) {
    // SpawnGoalUIParticle has already insisted on a goal target, so the fallback to the slot's own
    // position serves the total goal.
    engine::RectTransform* rect = slot.GoalTarget();
    return rect ? GridUtils::GetButtonCenter(rect) : slot.GetTransform().Position();
}

} // namespace

std::vector<TileTypeGoal> GoalManager::GoalRows() const {
    // Rows are matched by index, so converted[i] has to stem from goalList[i]. An empty kind
    // passes when its row says Any, because an empty kind is how the total goal is expressed from
    // here on.
    const std::vector<TileTypeGoal>& converted = m_levelData->CollectGoals();
    // A row the level asks for that did not become a tile kind would otherwise read as "any tile".
    for (std::size_t i = 0; i < converted.size() && i < m_levelData->goalList.size(); ++i)
        if (m_levelData->goalList[i].goalType != GoalType::Any && !converted[i].tileType)
            throw engine::ConfigError(m_levelData->Path().empty() ? m_levelData->Name() : m_levelData->Path(),
                                      fmt::format("goalList[{0}].goalType", i),
                                      "the goal row names no tile kind the level can make");
    // One goal per kind (and one total goal): rows asking for the same thing add up.
    std::vector<TileTypeGoal> rows;
    // Rows of 10 red, 5 blue and 7 red leave 17 red and 5 blue: the first row of a kind fixes its
    // place and later ones add to its amount. Two empty kinds compare equal, so several any-tile
    // rows merge the same way.
    for (const TileTypeGoal& row : converted) {
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const TileTypeGoal& r) { return r.tileType == row.tileType; });
        if (same == rows.end()) {
            rows.push_back(row);
            continue;
        }
        engine::Log::Warning(fmt::format("[Goal] Two goal rows of {0}: merged into one.",
                                         row.tileType ? row.tileType->typeName : std::string("any tile")));
        same->amount += row.amount;
    }
    return rows;
}

// May be called again for another level. A null level leaves the manager without goals but with
// its last energy value. If GoalRows throws, the old goals are already gone and no new one has
// been added.
void GoalManager::InitializeManager(std::shared_ptr<const LevelDataSO> levelData) {
    m_levelData = std::move(levelData);
    m_goalList.clear();
    m_totalGoal = nullptr;
    m_goalElements.clear();
    m_totalGoalElement = nullptr;
    atleastOnceForTotalGoal = false;
    m_completedGoalTileTypes.clear();
    m_specificGoalType.clear();
    if (!m_levelData) return;
    m_remainingEnergy = m_levelData->energyStartCount;

    // The number advances just for goals that are really added, so amounts of 10, 0 and 5 take
    // slots 0 and 1 with no gap between them.
    int slotIndex = 0;
    for (const TileTypeGoal& row : GoalRows()) {
        // The amount is tested after merging, so rows of 0 and 5 for the same kind still make a
        // goal of 5.
        if (row.amount <= 0) {
            // Nothing to collect: done from the start, neither shown nor counted.
            engine::Log::Warning(
                fmt::format("[Goal] A goal of {0} tiles is complete from the start.", row.amount));
            if (row.tileType) {
                m_completedGoalTileTypes.push_back(row.tileType);
                // This raises the event during set-up, so a listener that needs it has to
                // subscribe before InitializeManager runs.
                OnGoalCompleteEvent.Invoke(row.tileType);
            }
            continue;
        }
        AddGoal(row, slotIndex++);
    }

    VantorInGameScreenWindow* screen = m_vantorInGameScreenWindow.Get();
    if (!screen) return;
    screen->OnSetUp(m_remainingEnergy, m_levelData->isEnergyBarHidden, m_levelData->isEnergyInfinite,
                    m_levelData->isPowerupHidden);
    if (EnergyBar* bar = screen->energyBar.Get()) bar->UpdateEnergy(m_levelData->energyStartCount, false);
}

// The slot is for display alone: without a screen or a free slot the goal is still created,
// counted and needed to finish the level's list.
void GoalManager::AddGoal(const TileTypeGoal& row, int slotIndex) {
    VantorInGameScreenWindow* screen = m_vantorInGameScreenWindow.Get();
    GoalElementUI* slot = screen ? screen->GetGoalElement(slotIndex) : nullptr;
    if (screen && !slot)
        engine::Log::Warning(
            fmt::format("[Goal] No goal slot {0} on the screen: the goal counts unseen.", slotIndex));

    std::unique_ptr<IGoal> goal;
    if (row.tileType)
        goal = std::make_unique<CollectGoal>(row.tileType, row.amount);
    else
        goal = std::make_unique<TotalCollectGoal>(row.amount);
    if (slot) {
        slot->InitializeGoalUI(Icon(row.tileType ? row.tileType->goalIcon : RainbowIcon()), row.amount);
        slot->SetGoalColor(GoalElementUI::PictureTint(row.tileType.get()));
        // The callback keeps a Ref and resolves it at each call, so progress made after the slot
        // is gone updates the count and skips the display.
        engine::Ref<GoalElementUI> target(slot);
        goal->OnUpdateProgressEvent = [target](int count) {
            if (GoalElementUI* s = target.Get()) s->OnProgressListner(count);
        };
    }
    engine::Log::Info("[Goal Added]:" + goal->Description());
    if (row.tileType) {
        // With no slot no pair is stored, and SpawnGoalUIParticle then returns early for this
        // kind.
        if (slot) m_goalElements.emplace_back(row.tileType, engine::Ref<GoalElementUI>(slot));
        m_specificGoalType.push_back(row.tileType);
    } else {
        // The raw pointer outlives the move below and any growth of the vector, since the
        // unique_ptr changes place and the goal does not. It must be cleared whenever that goal is
        // erased.
        m_totalGoal = goal.get();
        m_totalGoalElement = engine::Ref<GoalElementUI>(slot);
    }
    m_goalList.push_back(std::move(goal));
}

// Completing a typed goal records its kind and raises OnGoalCompleteEvent. Completing the total
// goal is just logged, and its slot is kept so that one more particle can fly there.
void GoalManager::UpdateProgress(const TileTypeRef& tileType) {
    // Every tile counts once for the total goal...
    if (m_totalGoal) {
        m_totalGoal->UpdateProgress(nullptr);
        if (m_totalGoal->IsCompleted()) {
            engine::Log::Info("[Goal Completed]:" + m_totalGoal->Description());
            IGoal* done = m_totalGoal;
            // Cleared before the erase destroys the goal, so the member does not dangle. The local
            // copy serves as an address to compare with.
            m_totalGoal = nullptr;
            std::erase_if(m_goalList, [done](const auto& goal) { return goal.get() == done; });
        }
    }
    // ...and once for the typed goal of its own kind. Walking from the end keeps removal safe.
    for (auto i = static_cast<std::ptrdiff_t>(m_goalList.size()) - 1; i >= 0; --i) {
        IGoal& goal = *m_goalList[static_cast<size_t>(i)];
        goal.UpdateProgress(tileType);
        if (!goal.IsCompleted()) continue;
        engine::Log::Info("[Goal Completed]:" + goal.Description());
        m_completedGoalTileTypes.push_back(tileType);
        // During the event the kind is already among the completed ones, but the goal is still in
        // m_goalList and m_specificGoalType. A listener that asks GoalsRemaining therefore still
        // counts it.
        OnGoalCompleteEvent.Invoke(tileType);
        if (&goal == m_totalGoal) m_totalGoal = nullptr;
        // By identity: a listener may have changed the list while the event ran.
        std::erase_if(m_goalList, [&goal](const auto& g) { return g.get() == &goal; });
        std::erase(m_specificGoalType, tileType);
        // With three goals and the one at index 1 done, two remain, i stays 1 and the loop steps
        // to 0. If a listener emptied the list, i becomes 0 and the loop ends. The bound is the
        // size, not the last index, because the decrement follows.
        i = std::min(i, static_cast<std::ptrdiff_t>(m_goalList.size()));
    }
}

int GoalManager::GoalsRemaining() const {
    return static_cast<int>(m_goalList.size());
}

// The value is stored even when there is no screen or bar to show it, so RemainingEnergy stays
// current.
void GoalManager::UpgradeEnergy(int remainingEnergy, bool isProjectileCallback) {
    m_remainingEnergy = remainingEnergy;
    if (VantorInGameScreenWindow* screen = m_vantorInGameScreenWindow.Get())
        if (EnergyBar* bar = screen->energyBar.Get())
            bar->UpdateEnergy(remainingEnergy, isProjectileCallback);
}

// Null means either that the kind has no entry or that its slot no longer exists; callers need not
// tell these apart.
GoalElementUI* GoalManager::GoalElementOf(const TileTypeRef& tileType) const {
    for (const auto& [kind, slot] : m_goalElements)
        if (kind == tileType) return slot.Get();
    return nullptr;
}

void GoalManager::DropGoalElement(const TileTypeRef& tileType) {
    std::erase_if(m_goalElements, [&](const auto& entry) { return entry.first == tileType; });
}

void GoalManager::SpawnGoalUIParticle(const TileTypeRef& tileType, glm::vec3 startPosition) {
    GoalElementUI* slot = GoalElementOf(tileType);
    if (!slot || !slot->GoalTarget()) return;
    FlyingUIParticles* flight = TakeGoalParticle(tileType);
    if (!flight) return;
    // Taken at the start of the flight, not at landing. A particle sent before completion leaves
    // the slot entry in place even if the goal completes while it flies.
    const bool completed = std::find(m_completedGoalTileTypes.begin(), m_completedGoalTileTypes.end(),
                                     tileType) != m_completedGoalTileTypes.end();
    engine::Ref<GoalManager> self(this);
    // Subscribed before FlyProjectile so that the end of the flight finds the listener. Manager
    // and slot are both looked up again on landing, as either may have gone in the meantime.
    flight->OnFinishAction.Subscribe([self, tileType, completed] {
        GoalManager* manager = self.Get();
        if (!manager) return;
        if (GoalElementUI* target = manager->GoalElementOf(tileType)) target->TriggerAnimation();
        // The first particle sent after the goal completed shows the final count; no more fly there.
        if (completed) manager->DropGoalElement(tileType);
    });
    flight->FlyProjectile(startPosition, TargetOf(*slot),
                          Icon(tileType ? tileType->goalIcon : std::string()));
    if (flight->icon) flight->icon->SetColor(GoalElementUI::PictureTint(tileType.get()));
}

void GoalManager::SpawnTotalGoalUIParticle(const TileTypeRef& tileType, glm::vec3 startPosition) {
    GoalElementUI* slot = m_totalGoalElement.Get();
    if (!slot || atleastOnceForTotalGoal) return;
    // A null m_totalGoal with a live slot means that the goal has completed. This particle is then
    // the last: the flag turns away later calls, and it is set even if no particle can be taken
    // below.
    if (!m_totalGoal) atleastOnceForTotalGoal = true;
    FlyingUIParticles* flight = TakeGoalParticle(tileType);
    if (!flight) return;
    engine::Ref<GoalManager> self(this);
    flight->OnFinishAction.Subscribe([self] {
        GoalManager* manager = self.Get();
        if (GoalElementUI* target = manager ? manager->m_totalGoalElement.Get() : nullptr)
            target->TriggerAnimation();
    });
    flight->FlyProjectile(startPosition, TargetOf(*slot), Icon(RainbowIcon()));
    if (flight->icon) flight->icon->SetColor(GoalElementUI::PictureTint(nullptr));
}

} // namespace Zanto::Vantor
