/*
 * The pieces build on each other: one Kinds object goes into Settings, and those settings go into
 * MakePool, so all three share the same kind objects. Kinds are compared by pointer, so a test
 * must take its kinds from the one Kinds it passed on. Recorder and FakeGrid stand apart from that
 * chain: the first hooks listeners shared by the whole program, the second answers GridView
 * queries from plain data without a board.
 */
#pragma once
// Shared pieces of the board tests: tile kinds, a tuning asset naming the board templates, small levels,
// and a plain cell table (FakeGrid) for the rules that read cells through GridView.

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/board/gameplay/BoardEffects.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/gameplay/GridView.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Vantor::testkit {

// Each call makes a new kind, so two calls with the same name give kinds that do not match.
inline TileTypeRef Kind(const std::string& name, bool blocker = false, bool hole = false) {
    auto kind = std::make_shared<TileTypeSO>();
    kind->typeName = name;
    kind->isBlocker = blocker;
    kind->isHole = hole;
    kind->pieceMaterial = engine::Material::Create(name);
    return kind;
}

// Bombs count as blockers here, as rock and ice do, while a hole does not.
struct Kinds {
    TileTypeRef red = Kind("Red"), green = Kind("Green"), blue = Kind("Blue"), yellow = Kind("Yellow");
    TileTypeRef rock = Kind("Rock", true), ice = Kind("Ice", true), bomb = Kind("Bomb", true);
    TileTypeRef hole = Kind("Hole", false, true);
};

inline std::shared_ptr<GameplaySettingSO> Settings(const Kinds& k, int rockHealth = 2, int iceHealth = 2) {
    auto s = std::make_shared<GameplaySettingSO>();
    s->gridNodeTemplate = "HexCell";
    // The order matters, since MakePool takes kinds from the front: with two colours it selects
    // red and green.
    for (const auto& colour : {k.red, k.green, k.blue, k.yellow})
        s->pieces.push_back(TileTemplate{"PieceTile", colour});
    s->blockers.push_back(TileTemplate{"BlockerTile", k.rock, rockHealth, false});
    s->blockers.push_back(TileTemplate{"IceBlockerTile", k.ice, iceHealth, false});
    s->bombs.push_back(TileTemplate{"BombTile", k.bomb, 1, false});
    s->holePiece = TileTemplate{"HoleTile", k.hole};
    return s;
}

// A pool on its own object, set up with the first `colours` piece kinds.
inline PieceFactory& MakePool(const std::shared_ptr<const GameplaySettingSO>& settings, int colours = 4) {
    auto& pool = engine::GameObject::Create("PieceFactory").AddComponent<PieceFactory>();
    std::vector<TileTypeRef> selected;
    // Asking for more colours than there are pieces gives all the pieces, and zero gives an empty
    // selection.
    for (int i = 0; i < colours && i < static_cast<int>(settings->pieces.size()); ++i)
        selected.push_back(settings->pieces[static_cast<std::size_t>(i)].tileType);
    pool.Initialize(settings, selected);
    return pool;
}

// Records the board's sounds and effects for the length of a test.
struct Recorder {
    std::vector<std::string> sounds;
    std::vector<std::string> effects;
    // The listeners hold this object's address, so it cannot be copied and must unhook itself when
    // it goes. Use one at a time, because the destructor clears the listeners whoever set them.
    Recorder() {
        BoardSounds::SetListener([this](const AudioSetting* setting, std::string_view table, float) {
            // A sound that comes with a setting is noted only as "setting", without telling which
            // one. Otherwise its table name is copied, as the view may not outlast the call.
            sounds.push_back(setting ? "setting" : std::string(table));
        });
        BoardEffects::SetListener([this](std::string_view name, glm::vec3) { effects.emplace_back(name); });
    }
    ~Recorder() {
        BoardSounds::SetListener(nullptr);
        BoardEffects::SetListener(nullptr);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
};

// A cell table for GridView: tiles bottom first; `bombOnTop` makes the top tile a bomb.
struct FakeCell {
    NodeState state = NodeState::EMPTY;
    std::vector<TileTypeRef> tiles;
    bool busy = false;
    bool bombOnTop = false;
};

class FakeGrid final : public GridView {
public:
    FakeGrid(int width, int height)
        : m_width(width), m_height(height), m_cells(static_cast<std::size_t>(width * height)) {}

    // Cells lie row by row: at width 5, (2, 1) is index 1 * 5 + 2 = 7. Keep x below the width,
    // since (5, 0) would give the cell of (0, 1).
    FakeCell& At(int x, int z) { return m_cells[static_cast<std::size_t>(z * m_width + x)]; }
    const FakeCell& At(int x, int z) const { return m_cells[static_cast<std::size_t>(z * m_width + x)]; }
    // A stack bottom first; the state follows the top tile as a cell's would.
    void Put(int x, int z, std::vector<TileTypeRef> tiles, bool busy = false) {
        // Only tiles, busy and state are written. Holes and bombOnTop are set through At, and a
        // hole after Put, which would overwrite its state. Green under rock gives BLOCKED, rock
        // under green gives FILLED.
        FakeCell& c = At(x, z);
        c.tiles = std::move(tiles);
        c.busy = busy;
        c.state = c.tiles.empty() ? NodeState::EMPTY
                                  : (c.tiles.back()->isBlocker ? NodeState::BLOCKED : NodeState::FILLED);
    }

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    NodeState State(int x, int z) const override { return At(x, z).state; }
    bool IsBusy(int x, int z) const override { return At(x, z).busy; }
    TileTypeRef TopType(int x, int z) const override {
        const FakeCell& c = At(x, z);
        return c.state == NodeState::HOLE || c.tiles.empty() ? nullptr : c.tiles.back();
    }
    bool IsBomb(int x, int z) const override { return At(x, z).bombOnTop && !At(x, z).tiles.empty(); }
    int TileCount(int x, int z) const override { return static_cast<int>(At(x, z).tiles.size()); }
    // Goes by the tile count alone: one tile or none gives null, whatever the state.
    TileTypeRef TypeUnderTop(int x, int z) const override {
        const FakeCell& c = At(x, z);
        return c.tiles.size() < 2 ? nullptr : c.tiles[c.tiles.size() - 2];
    }
    void TileTypesInStack(int x, int z, std::vector<TileTypeRef>& out) const override {
        const FakeCell& c = At(x, z);
        // Only a FILLED cell contributes, so green under rock adds nothing, not even the green.
        if (c.state != NodeState::FILLED) return;
        // Kinds are added to what the caller already has, without duplicates: with red in the
        // list, a stack of blue, red, blue adds just blue.
        for (const auto& t : c.tiles)
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }

private:
    int m_width, m_height;
    std::vector<FakeCell> m_cells;
};

} // namespace Zanto::Vantor::testkit
