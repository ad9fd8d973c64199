// Object templates of the hex board: the cell and the tiles the tuning asset names. Tiles are hex prisms a
// little smaller than their cell so neighbouring stacks read apart; the pool colours each with its kind's
// material. Looks are animator states over the tile's "Body" child, so the board can move the tile itself
// freely while a look plays.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/HexPrismCollider.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/gameplay/BombBlocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/IceBlocker.h"
#include "game/board/gameplay/Piece.h"

#include <memory>

namespace Zanto::Vantor {
namespace {

using engine::AnimatorParameterType;
using engine::AnimProperty;
using engine::Color;

constexpr float kTileRadius = 0.47f;
// A hair under the tuning asset's default stack step, so the layers of a stack show a thin seam.
constexpr float kTileHeight = 0.27f;
constexpr float kStackStep = 0.3f;

// The length is given apart from the keys, so callers place their last key exactly at length; a
// key beyond it would fall outside the clip.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length,
                                            std::initializer_list<engine::AnimationTrack> tracks) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    for (const auto& t : tracks)
        clip->AddTrack(t.path, t.property, t.keys, t.stepped);
    return clip;
}

// The path must match the name of the child that AddBody creates, or the track finds nothing to
// move.
engine::AnimationTrack Body(AnimProperty property, std::vector<engine::Keyframe> keys) {
    engine::AnimationTrack track;
    track.path = "Body";
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// The resting look every controller starts in (and returns a pooled tile to).
std::shared_ptr<engine::AnimationClip> RestClip() {
    // Holds the neutral value of each property the other clips animate: scale, height and turn.
    // That is how Idle undoes a shrink, a lift or a shake. A new look that moves another property
    // needs a track here too, or its last pose would stay on the tile.
    return Clip("Rest", 0.01f,
                {Body(AnimProperty::LocalScale, {{0, 1}, {0.01f, 1}}),
                 Body(AnimProperty::LocalPositionY, {{0, 0}, {0.01f, 0}}),
                 Body(AnimProperty::LocalEulerY, {{0, 0}, {0.01f, 0}})});
}

// Swells before it vanishes: with a length of 0.2 the scale reaches 1.12 at 0.06 s and 0 at 0.2 s.
// The tile is left at zero size.
std::shared_ptr<engine::AnimationClip> ShrinkClip(float length) {
    return Clip("Shrink", length,
                {Body(AnimProperty::LocalScale, {{0, 1}, {length * 0.3f, 1.12f}, {length, 0}})});
}

// Starts and ends at scale 1, so it can hand over to Idle without a jump. A peak below 1 makes it
// a dip instead of a swell.
std::shared_ptr<engine::AnimationClip> PulseClip(float length, float peak) {
    return Clip("Pulse", length,
                {Body(AnimProperty::LocalScale, {{0, 1}, {length * 0.4f, peak}, {length, 1}})});
}

// Turns 12 degrees each way and ends where it began; for a length of 0.3 the extremes fall at
// 0.075 s and 0.225 s.
std::shared_ptr<engine::AnimationClip> ShakeClip(float length) {
    return Clip("Shake", length,
                {Body(AnimProperty::LocalEulerY,
                      {{0, 0}, {length * 0.25f, 12}, {length * 0.75f, -12}, {length, 0}})});
}

// Shared by both controllers, so the same trigger names exist on pieces and blockers. Declaring
// one gives no look by itself; that takes a transition naming it.
void AddBaseTriggers(engine::AnimatorController& c) {
    for (const char* t : {"BigStack", "Match", "OutlineOn", "OutlineOff", "Shuffle"})
        c.AddParameter(t, AnimatorParameterType::Trigger);
}

// Built once, on the first call, and shared by the piece tiles as const. Parameters come first,
// then states, then the transitions that refer to both by name, so a name must be spelled the same
// in all three places.
std::shared_ptr<const engine::AnimatorController> PieceController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* b : {"Select", "Stack", "IsFirst"})
            c->AddParameter(b, AnimatorParameterType::Bool);
        for (const char* t : {"SwapSlide", "SwapJump", "Wrong", "Jump", "Flip"})
            c->AddParameter(t, AnimatorParameterType::Trigger);
        AddBaseTriggers(*c);
        c->AddState("Idle", RestClip());
        c->AddState("Selected",
                    Clip("Lift", 0.1f, {Body(AnimProperty::LocalPositionY, {{0, 0}, {0.1f, 0.15f}})}));
        c->AddState("Match", ShrinkClip(0.2f));
        c->AddState("BigStack", PulseClip(0.3f, 1.2f));
        c->AddState("Wrong", ShakeClip(0.3f));
        c->AddState("Jump", PulseClip(0.2f, 1.08f));
        c->AddState("Shuffle", ShrinkClip(0.2f));
        // Select is a bool, not a trigger: the tile stays lifted by 0.15 for as long as it is true
        // and drops back when it turns false.
        c->AddTransition("Idle", "Selected").When("Select");
        c->AddTransition("Selected", "Idle").When("Select", engine::ConditionMode::IfNot);
        c->AddAnyStateTransition("Match").When("Match");
        c->AddAnyStateTransition("Shuffle").When("Shuffle");
        c->AddAnyStateTransition("BigStack").When("BigStack");
        c->AddAnyStateTransition("Wrong").When("Wrong");
        c->AddAnyStateTransition("Jump").When("Jump");
        // Flip has its own transition into the Jump state, so either trigger alone starts the same
        // small pulse.
        c->AddAnyStateTransition("Jump").When("Flip");
        // These looks return to Idle after one full play. Match and Shuffle are left out because
        // they end at scale 0, and going back to Idle would show the vanished tile at full size
        // again.
        for (const char* s : {"BigStack", "Wrong", "Jump"})
            c->AddTransition(s, "Idle").AfterExitTime(1.0f);
        return c;
    }();
    return controller;
}

// Blockers: "Spawn" grows in, "Negative" shakes, "Active" pulses while marked, "Blast" breaks (or, for
// ice, cracks a layer).
std::shared_ptr<const engine::AnimatorController> BlockerController(bool cracks) {
    // Makes a new controller on each call, unlike PieceController, so the templates keep the
    // result in a static of their own.
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* t : {"Blast", "Negative", "Active", "Spawn"})
        c->AddParameter(t, AnimatorParameterType::Trigger);
    AddBaseTriggers(*c);
    c->AddState("Idle", RestClip());
    c->AddState("Spawn", Clip("Grow", 0.25f, {Body(AnimProperty::LocalScale, {{0, 0}, {0.25f, 1}})}));
    c->AddState("Negative", ShakeClip(0.3f));
    // One trigger gives one pulse, peaking at 1.1 after 0.2 s of its 0.5 s; the exit below then
    // returns to Idle.
    auto& active = c->AddState("Active", PulseClip(0.5f, 1.1f));
    active.speed = 1.0f;
    // A cracking blocker only dips to 0.85 at 0.08 s and is back at full size at 0.2 s; any other
    // shrinks away.
    c->AddState("Blast", cracks ? PulseClip(0.2f, 0.85f) : ShrinkClip(0.2f));
    c->AddState("Match", ShrinkClip(0.2f));
    c->AddAnyStateTransition("Spawn").When("Spawn");
    c->AddAnyStateTransition("Negative").When("Negative");
    c->AddAnyStateTransition("Active").When("Active");
    c->AddAnyStateTransition("Blast").When("Blast");
    c->AddAnyStateTransition("Match").When("Match");
    for (const char* s : {"Spawn", "Negative", "Active"})
        c->AddTransition(s, "Idle").AfterExitTime(1.0f);
    // Only a cracking blocker survives its blast, so only it goes back to Idle, ready for the next
    // one. The others stay at scale 0.
    if (cracks) c->AddTransition("Blast", "Idle").AfterExitTime(1.0f);
    return c;
}

engine::MeshRenderer& AddMesh(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                              Color colour, const char* materialName) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(engine::Material::Create(materialName, colour));
    return renderer;
}

// Whatever should shrink, lift or shake with the tile goes on this child or below it.
engine::GameObject& AddBody(engine::GameObject& root) {
    return engine::GameObject::Create("Body", &root.GetTransform());
}

template <class Tile>
Tile& AddTile(engine::GameObject& root, std::shared_ptr<const engine::AnimatorController> controller) {
    // A stack answers the pointer wherever it is drawn, top face and sides, at any height: each tile
    // catches the ray for its layer (seam included), and the nearest hit wins, so a tall stack in front
    // takes the press over the cell it hides.
    root.AddComponent<engine::HexPrismCollider>(kTileRadius, kStackStep)
        .SetCenter({0.0f, kStackStep * 0.5f, 0.0f});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(std::move(controller));
    Tile& tile = root.AddComponent<Tile>();
    tile.visual = engine::Ref<engine::Animator>(animator);
    return tile;
}

// The collider shares the root with GridNode, so a hit leads straight to the node, while the plate
// is a separate child that the node refers to through visual.
const engine::TemplateRegistration kHexCell("HexCell", [](engine::GameObject& root) {
    GridNode& node = root.AddComponent<GridNode>();
    // The ray queries of the star find the cell through this, and so does a press on an empty plate.
    root.AddComponent<engine::HexPrismCollider>(0.55f, 0.2f);
    engine::GameObject& plate = engine::GameObject::Create("visual", &root.GetTransform());
    AddMesh(plate, engine::Mesh::HexPlate(0.56f, 0.12f), Color::FromBytes(226, 221, 212), "CellPlate");
    node.visual = engine::Ref<engine::GameObject>(plate);
});

const engine::TemplateRegistration kPieceTile("PieceTile", [](engine::GameObject& root) {
    AddMesh(AddBody(root), engine::Mesh::HexPrism(kTileRadius, kTileHeight), Color::White(), "Piece");
    AddTile<Piece>(root, PieceController());
});

const engine::TemplateRegistration kBlockerTile("BlockerTile", [](engine::GameObject& root) {
    static const auto controller = BlockerController(false);
    engine::GameObject& body = AddBody(root);
    AddMesh(body, engine::Mesh::HexPrism(kTileRadius, kTileHeight), Color::FromBytes(128, 128, 134), "Rock");
    // A smaller prism turned half a facet on top gives the rock its cut look.
    engine::GameObject& facet = engine::GameObject::Create("Facet", &body.GetTransform());
    // Rests at the body's height of 0.27. As a child of the body it follows every shake and shrink
    // without tracks of its own.
    facet.GetTransform().SetLocalPosition({0.0f, kTileHeight, 0.0f});
    facet.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    AddMesh(facet, engine::Mesh::HexPrism(kTileRadius * 0.72f, 0.12f), Color::FromBytes(104, 104, 110),
            "RockTop");
    AddTile<Blocker>(root, controller);
});

// Passing true lets the ice outlive a Blast. The prism is 0.32 high, 0.05 more than a plain tile,
// and its alpha of 170 out of 255 lets what lies behind show through.
const engine::TemplateRegistration kIceBlockerTile("IceBlockerTile", [](engine::GameObject& root) {
    static const auto controller = BlockerController(true);
    AddMesh(AddBody(root), engine::Mesh::HexPrism(kTileRadius, kTileHeight + 0.05f),
            Color::FromBytes(190, 228, 255, 170), "Ice");
    AddTile<IceBlocker>(root, controller);
});

const engine::TemplateRegistration kBombTile("BombTile", [](engine::GameObject& root) {
    static const auto controller = BlockerController(false);
    engine::GameObject& body = AddBody(root);
    AddMesh(body, engine::Mesh::HexPrism(kTileRadius, kTileHeight), Color::FromBytes(60, 60, 72), "Bomb");
    engine::GameObject& core = engine::GameObject::Create("Core", &body.GetTransform());
    // The centre is at 0.27 + 0.12 = 0.39, so a ball of radius 0.2 reaches down to 0.19 and sinks
    // 0.08 into the body instead of floating on it.
    core.GetTransform().SetLocalPosition({0.0f, kTileHeight + 0.12f, 0.0f});
    AddMesh(core, engine::Mesh::Sphere(0.2f, 12, 8), Color::FromBytes(230, 70, 60), "BombCore");
    AddTile<BombBlocker>(root, controller);
});

const engine::TemplateRegistration kHoleTile("HoleTile", [](engine::GameObject& root) {
    // A dark recess where the plate would be.
    AddMesh(AddBody(root), engine::Mesh::HexPlate(0.5f, 0.04f), Color::FromBytes(46, 44, 56), "Hole");
    // Added directly and not through AddTile, so a hole has no animator and plays none of the
    // looks above.
    root.AddComponent<HolePiece>();
});

} // namespace
} // namespace Zanto::Vantor
