/*
 * Simulates every live particle system once a frame from a single hook and hands its particles to
 * one of two drawers. SimulateAll walks a registry that constructors and destructors maintain, and
 * Simulate ages particles, then starts and emits. Play and Stop mostly set flags that the next
 * Simulate acts on. CollectDrawn turns the particles into world-space data, used by Emit with a
 * camera for systems in the world and by CanvasParticles for those under a screen-space canvas.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/platform/FrameHook.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Raw pointers without ownership; the destructor must take its entry out. As a function-local
// static it exists by the time the first constructor asks for it.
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

// Play and Stop both go through here, so they reach the same systems in the same order. On an
// inactive object fn still runs for this system.
template <class Fn> void ParticleSystem::ForEachSystem(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // This object's systems come first, then the children's, depth first.
    for (ParticleSystem* s : GetGameObject().GetComponentsInChildren<ParticleSystem>())
        fn(*s);
    if (!GetGameObject().ActiveInHierarchy()) fn(*this); // the list skips an inactive object entirely
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Pooled effects come back by being switched on: each enable is a fresh start. Decided at the next
    // step, so settings made right after the system was added (or switched on) still count.
    m_awakePending = true;
}

// Clearing m_playing matters for the next start: Play resets the clock and the emission carry only
// when the system is not playing.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_playing = false;
    m_startPending = false;
    m_awakePending = false;
    m_stopArmed = false;
    m_particles.clear();
}

// A system already playing is not restarted; its clock and carry run on. m_stopArmed is set either
// way, and lets SimulateAll apply the stop action once the effect has died out.
void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (!s.m_playing) {
            s.m_time = 0.0f;
            s.m_emitCarry = 0.0f;
            s.m_playing = true;
            s.m_startPending = true;
        }
        s.m_stopArmed = true;
    });
}

// Particles already out live on unless the behaviour clears them, as Simulate moves them whether
// or not the system plays. Dropping m_awakePending means a Stop right after enabling also cancels
// play on awake. m_stopArmed stays set, so the stop action still follows.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
        s.m_playing = false;
        s.m_startPending = false;
        s.m_awakePending = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.m_particles.clear();
    });
}

// A system waiting for its first step after being enabled does not count as alive until it plays.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_playing || !m_particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* s : GetGameObject().GetComponentsInChildren<ParticleSystem>())
        if (s->m_playing || !s->m_particles.empty()) return true;
    return false;
}

// Uses the x axis alone, so uneven scaling follows x. The absolute value keeps sizes positive
// under mirroring, and a non-finite scale falls back to 1.
float ParticleSystem::Scale() const {
    const float s = std::abs(GetTransform().LossyScale().x);
    return std::isfinite(s) ? s : 1.0f;
}

void ParticleSystem::Emit(int count) {
    EmitNow(count);
}

// Local particles are stored unscaled around the origin and get the transform when drawn; world
// particles take position and scale now and no longer follow the object. The cap cuts a batch
// short: with maxParticles 100 and 95 alive, a count of 10 adds 5.
void ParticleSystem::EmitNow(int count) {
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const float scale = local ? 1.0f : Scale();
    const glm::vec3 origin = local ? glm::vec3(0.0f) : GetTransform().Position();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        glm::vec3 dir{unit(m_random), unit(m_random), unit(m_random)};
        const float len = glm::length(dir);
        // A vector too short to normalise becomes straight up, which avoids dividing by nearly
        // zero.
        dir = len > 1e-4f ? dir / len : glm::vec3(0, 1, 0);
        const float r = shapeRadius * std::abs(unit(m_random)) * scale;
        // The minimum lifetime keeps the division by lifetime in CollectDrawn valid.
        m_particles.push_back(Particle{origin + dir * r, dir * startSpeed * scale, 0.0f,
                                       std::max(0.01f, startLifetime), startSize * scale, m_startColor,
                                       local});
    }
}

// Existing particles move before new ones are emitted, so a newborn is first drawn at age 0. With
// dt 0, as when time is paused, nothing happens and pending starts wait.
void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const float worldGravity = gravity * Scale();
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity.y -= (p.local ? gravity : worldGravity) * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Plays this system alone, since each child has its own pending flag and its own playOnAwake.
    if (m_awakePending) {
        m_awakePending = false;
        if (playOnAwake) Play(false);
    }
    if (!m_playing) return;
    // Bursts at time 0 need their own step, because the window test below excludes its lower end
    // and would miss them.
    if (m_startPending) {
        m_startPending = false;
        for (const auto& b : bursts)
            if (b.time <= 0.0f) EmitNow(b.count);
    }
    const float before = m_time;
    m_time += dt;
    // The window excludes before and includes m_time, so neighbouring steps do not fire a burst
    // twice. Going from 0.48 to 0.53 fires a burst at 0.5; the next step starts after 0.53 and
    // skips it.
    for (const auto& b : bursts)
        if (b.time > 0.0f && b.time > before && b.time <= m_time) EmitNow(b.count);
    // The fraction carries over so low rates still emit: at 10 a second and dt 0.016 each step
    // adds 0.16, the seventh reaches 1.12, one particle comes out and 0.12 stays.
    m_emitCarry += rateOverTime * dt;
    const int n = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(n);
    EmitNow(n);
    if (m_time >= duration) {
        if (loop) {
            // With duration 5, a clock of 5.02 wraps to 0.02. Bursts up to 0.02 fire here because
            // the next window begins after that point. The lower bound on the divisor avoids a NaN
            // clock when duration is 0.
            m_time = std::fmod(m_time, std::max(duration, 1e-3f));
            for (const auto& b : bursts)
                if (b.time <= m_time) EmitNow(b.count);
        } else {
            // Only emission ends; particles already out finish their lives in later steps.
            m_playing = false;
        }
    }
}

void ParticleSystem::SimulateAll() {
    const float dt = Time::DeltaTime();
    auto& all = Registry();
    for (size_t i = 0; i < all.size(); ++i) {
        ParticleSystem* p = all[i];
        if (p->IsActiveAndEnabled()) p->Simulate(dt);
    }
    // Switching objects off and adding drawers runs other components' code: done after the walk over the
    // registry, on a copy of what is due, so nothing it creates or destroys upsets the walk.
    static std::vector<Ref<ParticleSystem>> due;
    due.clear();
    // Systems that are neither armed nor alive need no drawer and no stop action.
    for (ParticleSystem* p : all)
        if (p->IsActiveAndEnabled() && (p->m_stopArmed || p->IsAlive())) due.emplace_back(p);
    for (const auto& ref : due) {
        ParticleSystem* p = ref.Get();
        // Checked again because an earlier entry may have destroyed this system or switched it
        // off.
        if (!p || !p->IsActiveAndEnabled()) continue;
        if (p->IsAlive()) p->EnsureCanvasDrawer();
        // Waits for the children's particles too. A system that has not played since it was
        // enabled is not armed, so it is not switched off before its first start.
        if (p->stopAction == ParticleStopAction::Disable && p->m_stopArmed && !p->IsAlive(true)) {
            p->m_stopArmed = false;
            p->GetGameObject().SetActive(false);
        }
    }
    due.clear();
}

// Each canvas found on the way up overwrites the last, so the topmost one decides. A nested canvas
// does not count if the root is not a screen-space overlay.
Canvas* ParticleSystem::ScreenCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) root = c;
    return root && root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? root : nullptr;
}

void ParticleSystem::EnsureCanvasDrawer() {
    if (ScreenCanvas() && !GetGameObject().GetComponent<CanvasParticles>())
        GetGameObject().AddComponent<CanvasParticles>();
}

// Life runs from 0 to just under 1, as Simulate removes particles that reach their lifetime. A
// size of 10 with endSizeFactor 0.5 at half life gives 10 * 0.75 = 7.5, so halfSize is 3.75. Local
// particles get the object's position and scale here, world ones already have them.
void ParticleSystem::CollectDrawn(std::vector<DrawnParticle>& out) const {
    out.clear();
    if (m_particles.empty()) return;
    const Material* material = MaterialForSlot(0);
    const Color tint = material ? material->GetColor() : Color::White();
    const Transform& t = GetTransform();
    const float scale = Scale();
    for (const auto& p : m_particles) {
        const float life = p.age / p.lifetime;
        Color c = p.color * tint;
        if (fadeOut) c.a *= 1.0f - life;
        const float size = p.size * (1.0f + (endSizeFactor - 1.0f) * life) * (p.local ? scale : 1.0f);
        out.push_back(DrawnParticle{p.local ? t.TransformPoint(p.position) : p.position, size * 0.5f, c});
    }
}

void ParticleSystem::Emit(const Camera& camera, RenderQueue& queue) {
    if (m_particles.empty() || !m_sprite) return;
    // Under a screen-space canvas the canvas draws the particles, in its own order, over the world.
    if (ScreenCanvas()) return;
    m_texture = m_sprite->texture;
    CollectDrawn(m_drawn);
    // The camera's own right and up axes span each quad, so particles face the camera however the
    // object is turned.
    const glm::quat rot = camera.GetTransform().Rotation();
    const glm::vec3 right = rot * glm::vec3(1, 0, 0), up = rot * glm::vec3(0, 1, 0);
    const float h = static_cast<float>(camera.PixelHeight());
    // Same order round the quad as corners below, but not the order CanvasParticles uses.
    const glm::vec2 uv[4] = {m_sprite->Uv(0, 0), m_sprite->Uv(1, 0), m_sprite->Uv(1, 1), m_sprite->Uv(0, 1)};
    for (const auto& p : m_drawn) {
        const float s = p.halfSize;
        const glm::vec3 corners[4] = {p.position - right * s - up * s, p.position + right * s - up * s,
                                      p.position + right * s + up * s, p.position - right * s + up * s};
        SDL_Vertex v[4];
        float depth = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 sp = camera.WorldToScreenPoint(corners[k]);
            // Four corners at a quarter each give the mean depth, used for sorting and clipping.
            depth += sp.z * 0.25f;
            // Flips y from bottom-up to top-down: with a height of 1080, y 200 becomes 880.
            v[k] = MakeVertex(sp.x, h - sp.y, p.color, uv[k].x, uv[k].y);
        }
        // Clips by mean depth, so a quad is drawn whole or not at all.
        if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane()) continue;
        // The two triangles share the diagonal from v[0] to v[2] and the same depth.
        queue.Add(depth, SortingOrder(), &m_texture, v[0], v[1], v[2]);
        queue.Add(depth, SortingOrder(), &m_texture, v[0], v[2], v[3]);
    }
}

} // namespace engine
