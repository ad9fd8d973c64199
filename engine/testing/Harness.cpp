/*
 * Isolates a test by swapping state that the whole process shares: data folder, preferences,
 * world, device and clock. The constructor remembers the old folder and the destructor puts it
 * back. Since there is one world, constructing a second Harness would reset the world of the
 * first.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Application.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace engine::testing {

Harness::Harness() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_dataFolder = std::filesystem::temp_directory_path() /
                   ("vantor-harness-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
                    std::to_string(++counter));
    std::filesystem::create_directories(m_dataFolder);
    m_previousDataFolder = PersistentData::DataFolder();
    PersistentData::SetDataFolder(m_dataFolder);
    // Has to follow SetDataFolder, otherwise the settings would be read from the previous folder.
    Preferences::Reload();
    Log::SetEchoToStderr(std::getenv("VANTOR_TEST_LOG") != nullptr);
    World::Reset();
    Device::Reset();
    Clock::UseSystemClock();
    Application::ClearQuitRequest();
    Application::SetDebugBuild(Application::CompiledAsDebugBuild());
}

Harness::~Harness() {
    // The world goes first, while the temporary folder is still current, so a write during
    // teardown lands there.
    World::Reset();
    Time::SetTimeScale(1.0f);
    PersistentData::SetDataFolder(m_previousDataFolder);
    Preferences::Reload();
    // Reports a failed delete through ec, because an exception leaving a destructor would end the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(m_dataFolder, ec);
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
    // Rounds to the nearest frame: 5.9999 becomes 6 rather than 5.
    const int frames = static_cast<int>(seconds / delta + 0.5);
    Step(frames, delta);
}

bool Harness::StepUntil(const std::function<bool()>& done, double maxSeconds, double delta) {
    double t = 0.0;
    // Tested before the first step, so a condition that already holds costs no frame.
    while (!done()) {
        if (t >= maxSeconds) return false;
        World::Get().Step(delta);
        t += delta;
    }
    return true;
}

} // namespace engine::testing
