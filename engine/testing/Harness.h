#pragma once
// Runs scenes headless on a virtual clock for tests: build a scene, step frames or seconds, read logs.

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine::testing {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Starts from an empty world and a zeroed clock, with a fresh, empty data folder (removed afterwards),
    // so no test reads or writes the real one. Log lines are captured (and echoed only when VANTOR_TEST_LOG
    // is set).
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Loads a registered scene as the only scene and runs the frame that builds it.
    void LoadScene(std::string_view name);
    void Step(int frames = 1, double delta = kFrame);
    void StepSeconds(double seconds, double delta = kFrame);
    // Steps until `done` holds or `maxSeconds` of game time passed; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0, double delta = kFrame);

    LogCapture& Logs() { return m_logs; }
    World& GetWorld() { return World::Get(); }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

private:
    LogCapture m_logs;
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_previousDataFolder;
};

} // namespace engine::testing
