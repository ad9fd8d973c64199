#include "engine/testing/Harness.h"

#include "engine/scene/Scene.h"

#include <cstdlib>

namespace engine::testing {

Harness::Harness() {
    World::Reset();
    Log::SetEchoToStderr(std::getenv("VANTOR_TEST_LOG") != nullptr);
}

Harness::~Harness() {
    World::Reset();
    Log::SetEchoToStderr(true);
}

void Harness::LoadScene(std::string_view name) {
    SceneManager::LoadSingle(name);
    Step();
}

void Harness::Step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) World::Get().Step(delta);
}

void Harness::StepSeconds(double seconds, double delta) {
    const int frames = static_cast<int>(seconds / delta + 0.5);
    Step(frames, delta);
}

bool Harness::StepUntil(const std::function<bool()>& done, double maxSeconds, double delta) {
    double t = 0.0;
    while (!done()) {
        if (t >= maxSeconds) return false;
        World::Get().Step(delta);
        t += delta;
    }
    return true;
}

} // namespace engine::testing
