#pragma once
// Simple particles: camera-facing round quads emitted from the object (a steady rate and timed bursts),
// flying out at a start speed, pulled by gravity and fading out over their life. Simulated after the tweens
// of each frame (stage 8) in scaled time; drawn with the world, depth-sorted like everything else, or, under
// a screen-space canvas, as part of that canvas (see CanvasParticles.h).
// The renderer's material colour tints every particle on top of its start colour.
//
//   auto& ps = object.AddComponent<engine::ParticleSystem>();
//   ps.bursts = {{0.0f, 24}};
//   ps.stopAction = engine::ParticleStopAction::Disable; // switches the object off when it has played
//
// Pooled effects are switched off and on again, not re-created: a system set to play on awake starts again
// at the first step after every enable, and switching it off stops it and clears its particles. Play and Stop
// reach the systems on the object's children too unless told otherwise. A play starts emitting at the next
// simulation step, so whatever places or recolours the effect in the same frame applies to its first burst.
//
// Sizes, speeds, the shape radius and gravity are in the object's units: they scale with the transform's
// scale, so an effect authored in reference pixels looks alike on every window size under a canvas.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace engine {

class Canvas;

struct ParticleBurst {
    float time = 0.0f; // seconds into the system's cycle
    int count = 10;
};

// What the system does once it has stopped and its last particle (and its children's) is gone.
enum class ParticleStopAction { None, Disable };
// World: particles stay where they were emitted as the object moves (a trail). Local: they move with it.
enum class ParticleSimulationSpace { World, Local };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Settings (change any time; they apply to particles emitted afterwards).
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    float endSizeFactor = 1.0f; // size at the end of a particle's life, as a share of its start size
    float gravity = 0.0f;       // units per second squared, downwards
    float shapeRadius = 0.1f;   // particles start inside this sphere and fly outwards
    float rateOverTime = 0.0f;
    int maxParticles = 500;
    bool fadeOut = true;
    std::vector<ParticleBurst> bursts;
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;

    const Color& StartColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetSeed(uint32_t seed) { m_random.seed(seed); }

    // Starts a cycle (nothing when already playing); with `withChildren` also every system below.
    void Play(bool withChildren = true);
    // Stops emitting; live particles run out their life, or vanish at once with StopEmittingAndClear.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    // Playing or with particles still alive; with `withChildren`, the same of any system below.
    bool IsAlive(bool withChildren = false) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Simulate(float seconds);
    static void SimulateAll();

    // The screen-space root canvas this system is under, or none (then it draws with the world).
    Canvas* ScreenCanvas() const;

    // One particle as drawn: world position, half its size in world units, colour with tint and fade.
    struct DrawnParticle {
        glm::vec3 position;
        float halfSize;
        Color color;
    };
    void CollectDrawn(std::vector<DrawnParticle>& out) const;

    void Emit(const Camera& camera, RenderQueue& queue) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        glm::vec3 position; // world or local, after simulationSpace at emission
        glm::vec3 velocity;
        float age, lifetime, size;
        Color color;
        bool local;
    };
    float Scale() const;
    template <class Fn> void ForEachSystem(bool withChildren, Fn fn);
    void EmitNow(int count);
    // Adds a canvas drawer when the system finds itself under a screen-space canvas without one.
    void EnsureCanvasDrawer();

    std::vector<Particle> m_particles;
    std::vector<DrawnParticle> m_drawn; // scratch of the world drawing, kept from frame to frame
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Texture> m_texture;
    Color m_startColor = Color::White();
    std::mt19937 m_random{12345};
    float m_time = 0.0f;      // into the current cycle
    float m_emitCarry = 0.0f; // fractional particles owed by the rate
    bool m_playing = false;
    bool m_startPending = false; // the bursts at time 0 go out at the next simulation step
    bool m_awakePending = false; // switched on since the last step: play on awake is due
    bool m_stopArmed = false;    // played since the last stop action: the action may fire
};

} // namespace engine
