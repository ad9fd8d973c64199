#pragma once
// Simple particles: camera-facing round quads emitted from the object (a steady rate and timed bursts),
// flying out at a start speed, pulled by gravity and fading out over their life. Simulated after the tweens
// of each frame (stage 8) in scaled time; drawn with the world, depth-sorted like everything else.
// The renderer's material colour tints every particle on top of its start colour.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0.0f; // seconds into the system's cycle
    int count = 10;
};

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
    float gravity = 0.0f;     // units per second squared, downwards
    float shapeRadius = 0.1f; // particles start inside this sphere and fly outwards
    float rateOverTime = 0.0f;
    int maxParticles = 500;
    bool fadeOut = true;
    std::vector<ParticleBurst> bursts;

    const Color& StartColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetSeed(uint32_t seed) { m_random.seed(seed); }

    void Play();
    // Stops emitting; live particles run out their life (or vanish at once with `clear`).
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    // Playing or with particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Simulate(float seconds);
    static void SimulateAll();

    void Emit(const Camera& camera, RenderQueue& queue) override;
    void Start() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age, lifetime, size;
        Color color;
    };
    std::vector<Particle> m_particles;
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Texture> m_texture;
    Color m_startColor = Color::White();
    std::mt19937 m_random{12345};
    float m_time = 0.0f;      // into the current cycle
    float m_emitCarry = 0.0f; // fractional particles owed by the rate
    bool m_playing = false;
};

} // namespace engine
