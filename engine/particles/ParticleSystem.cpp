#include "engine/particles/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/platform/FrameHook.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
void Hook() {
    ParticleSystem::SimulateAll();
}
constinit FrameHook g_hook(FrameStage::Tweens, &Hook);

} // namespace

ParticleSystem::ParticleSystem() {
    g_hook.Ensure();
    Registry().push_back(this);
    SetSprite(Sprites::Get("Circle"));
}

ParticleSystem::~ParticleSystem() {
    std::erase(Registry(), this);
}

void ParticleSystem::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_texture = m_sprite ? m_sprite->texture : nullptr;
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!m_playing) {
        m_time = 0.0f;
        m_emitCarry = 0.0f;
    }
    m_playing = true;
    // Bursts at the very start go out at once.
    for (const auto& b : bursts)
        if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = GetTransform().Position();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        glm::vec3 dir{unit(m_random), unit(m_random), unit(m_random)};
        const float len = glm::length(dir);
        dir = len > 1e-4f ? dir / len : glm::vec3(0, 1, 0);
        const float r = shapeRadius * std::abs(unit(m_random));
        m_particles.push_back(Particle{origin + dir * r, dir * startSpeed, 0.0f,
                                       std::max(0.01f, startLifetime), startSize, m_startColor});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) return;
    const float before = m_time;
    m_time += dt;
    for (const auto& b : bursts)
        if (b.time > 0.0f && b.time > before && b.time <= m_time) Emit(b.count);
    m_emitCarry += rateOverTime * dt;
    const int n = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(n);
    Emit(n);
    if (m_time >= duration) {
        if (loop) {
            m_time = std::fmod(m_time, std::max(duration, 1e-3f));
            for (const auto& b : bursts)
                if (b.time <= m_time) Emit(b.count);
        } else {
            m_playing = false;
        }
    }
}

void ParticleSystem::SimulateAll() {
    const float dt = Time::DeltaTime();
    for (size_t i = 0; i < Registry().size(); ++i) {
        ParticleSystem* p = Registry()[i];
        if (p->IsActiveAndEnabled()) p->Simulate(dt);
    }
}

void ParticleSystem::Emit(const Camera& camera, RenderQueue& queue) {
    if (m_particles.empty() || !m_sprite) return;
    m_texture = m_sprite->texture;
    const Material* material = MaterialForSlot(0);
    const Color tint = material ? material->GetColor() : Color::White();
    const glm::quat rot = camera.GetTransform().Rotation();
    const glm::vec3 right = rot * glm::vec3(1, 0, 0), up = rot * glm::vec3(0, 1, 0);
    const float h = static_cast<float>(camera.PixelHeight());
    const glm::vec2 uv[4] = {m_sprite->Uv(0, 0), m_sprite->Uv(1, 0), m_sprite->Uv(1, 1), m_sprite->Uv(0, 1)};
    for (const auto& p : m_particles) {
        Color c = p.color * tint;
        if (fadeOut) c.a *= 1.0f - p.age / p.lifetime;
        const float s = p.size * 0.5f;
        const glm::vec3 corners[4] = {p.position - right * s - up * s, p.position + right * s - up * s,
                                      p.position + right * s + up * s, p.position - right * s + up * s};
        SDL_Vertex v[4];
        float depth = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 sp = camera.WorldToScreenPoint(corners[k]);
            depth += sp.z * 0.25f;
            v[k] = MakeVertex(sp.x, h - sp.y, c, uv[k].x, uv[k].y);
        }
        if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane()) continue;
        queue.Add(depth, SortingOrder(), &m_texture, v[0], v[1], v[2]);
        queue.Add(depth, SortingOrder(), &m_texture, v[0], v[2], v[3]);
    }
}

} // namespace engine
