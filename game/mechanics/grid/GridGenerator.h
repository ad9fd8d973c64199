#pragma once
// The rectangular match grid: lays out Width × Height slots (holes where the formation says so) and
// resolves the grid whenever GridEvents::OnGridElementPlaced is raised: every 4-connected group of four or
// more equal elements is cleared, the elements above fall (straight, else diagonally), a new row is
// spawned into the highest row with room, and so on until the grid is full and has no group.
//
// GridSlots lists the valid slots only, row 0 first and left to right within a row; every query walks it
// in that order. The game state reads Grid while a cycle runs and Play once it settles, unless the level
// has already been won or lost.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/mechanics/grid/GridAnimationSettings.h"
#include "game/mechanics/grid/GridElement.h"
#include "game/mechanics/grid/GridElementData.h"
#include "game/mechanics/grid/GridGeneratorSettings.h"
#include "game/mechanics/grid/GridSlot.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Zanto::Grid {

class GridGenerator : public SceneSingleton<GridGenerator> {
public:
    static constexpr int ExecutionOrder = -100;

    bool generateOnAwake = false;
    int Height = 0;
    int Width = 0;
    std::vector<engine::Ref<GridSlot>> GridSlots;
    std::shared_ptr<const GridGeneratorSettings> settings;
    std::shared_ptr<const GridAnimationSettings> animationSettings;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Lower the size used by later look-ups and positions; the slots stay.
    void DecreaseHeight() { --Height; }
    void DecreaseWidth() { --Width; }

    void GenerateGrid();
    GridSlot* AddGridElement(int x, int y, const std::string& elementToInstantiate, bool validSlot);
    // The grid is centred on the generator.
    glm::vec3 PositionAtCoordinates(int x, int y, int z) const;
    // Stable sort of GridSlots by unique id.
    void OrderList();
    void ReplaceGridElement(const GridSlot& old, GridSlot& newElement);

    // Look-ups over GridSlots. The slots returned are borrowed for the length of the caller's step.
    GridSlot* GetSlotByID(glm::ivec2 wantedID) const;
    std::vector<GridSlot*> GetListOfEmptySlots() const;
    GridSlot* GetEmptySlot() const;
    std::vector<GridSlot*> GetHighestSlots() const;
    std::vector<GridSlot*> GetSlotsWithHeight(int height) const;
    std::vector<GridSlot*> GetSlotsWithWidth(int width) const;
    static std::vector<GridSlot*> GetSlotsWithHeightFromList(const std::vector<GridSlot*>& list, int height);
    int GetAmountThatMatchData(const GridElementData& targetData) const;
    GridSlot* GetSlotAboveWithElement(const GridSlot& slotBelow) const;
    GridSlot* GetSlotAboveWithElementStep(const GridSlot& slotBelow) const;

    void TryToSwapElements(GridSlot& first, GridSlot& second);
    // Straight falls over holes (not used by the cycle).
    void UpdateElementsSlots();
    // One fall step: straight up first, then up-left, then up-right.
    void UpdateElementsSlotsByStep();

    // The resolve cycle; each step is fire and forget, bound to this generator.
    engine::Task<> StartCheckingGrid();
    engine::Task<> LookForGeneralMatches();
    engine::Task<> SpawningRowProcess();
    engine::Task<> UpdateElementsPositions();

    // The 4-connected group of equal elements around `slot`, `slot` first.
    std::vector<GridSlot*> CheckSlotForMatch(GridSlot& slot) const;
    void CheckNeighboursForMatch(GridSlot& slot, std::vector<GridSlot*>& list) const;
    static std::vector<engine::Ref<GridElement>> GrabElementsFromSlots(const std::vector<GridSlot*>& slots);
    void MatchFound(const std::vector<engine::Ref<GridElement>>& elements);

    // Whether a cycle is under way (a placement meanwhile is covered by the cycle's own final check).
    bool IsResolving() const { return m_resolving; }

private:
    void OnGridElementPlaced();
    bool AnyEmptySlot() const;

    int m_placedListener = 0;
    bool m_listening = false;
    bool m_resolving = false;
};

} // namespace Zanto::Grid
