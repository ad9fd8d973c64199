// vantor: command line, backend choice and the main loop.

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputReplay.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/storage/PersistentData.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Options {
    bool headless = false;
    std::string frames;
    std::string dataDir;
    std::string screenshot;
    std::string input;
    std::string size = "540x960";
    std::string platform = "android";
    std::string scene;
    bool release = false;
    bool debug = false;
};

// "WxH" with each side from 64 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out >= 64 && out <= 8192;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

// "N" frames, 0 or more; absent means no limit.
bool ParseFrames(const std::string& text, int& frames) {
    if (text.empty()) {
        frames = -1;
        return true;
    }
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
    return ec == std::errc() && p == text.data() + text.size() && frames >= 0;
}

// Ctrl-C in the terminal and a SIGTERM from the system end the game the way closing the window does: the
// loop stops at the next frame and the quit event saves progress. The handler only sets the flag.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

// Sanitised builds: leaks inside the GL driver are only recognisable (and suppressed) with full stacks,
// since the driver is unloaded before the leak check runs.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

int main(int argc, char** argv) {
    CLI::App app{"vantor: a hex-stack puzzle game"};
    Options opt;
    app.add_flag("--headless", opt.headless, "Run with no window, no sound device and a virtual clock");
    app.add_option("--frames", opt.frames, "Stop after N frames")->type_name("N");
    app.add_option("--data-dir", opt.dataDir, "Keep saves in DIR");
    app.add_option("--screenshot", opt.screenshot, "Write the last frame to FILE.png (also headless)");
    app.add_option("--input", opt.input,
                   "Replay pointer and key events by frame from FILE (format: docs/engine-coordinates.md)");
    app.add_option("--size", opt.size, "Window size WxH in pixels (default 540x960)");
    app.add_option("--platform", opt.platform, "Running platform: android (default) or iphone")
        ->check(CLI::IsMember({"android", "iphone"}));
    app.add_option("--scene", opt.scene,
                   "Developers: start the launch services as usual, then open the registered scene NAME "
                   "instead of the game mode's (e.g. MechanicsDemo)");
    auto* release = app.add_flag("--release", opt.release, "Behave as a release build (no debug log lines)");
    auto* debug = app.add_flag("--debug", opt.debug, "Behave as a debug build");
    release->excludes(debug);
    CLI11_PARSE(app, argc, argv);

    int frames = -1;
    if (!ParseFrames(opt.frames, frames)) {
        engine::Log::Error("--frames takes a whole number of frames, 0 or more; got '" + opt.frames + "'.");
        return 2;
    }
    engine::BackendOptions backendOptions;
    if (!ParseSize(opt.size, backendOptions.width, backendOptions.height)) {
        engine::Log::Error(
            "--size takes WIDTHxHEIGHT with each side from 64 to 8192 pixels, e.g. 540x960; got '" +
            opt.size + "'.");
        return 2;
    }
    if (!opt.scene.empty() && !engine::Scenes::Exists(opt.scene)) {
        std::string known;
        for (int i = 0; i < engine::Scenes::Count(); ++i)
            known += (i ? ", " : "") + *engine::Scenes::NameAt(i);
        engine::Log::Error("--scene: there is no scene named '" + opt.scene + "'; the scenes are: " + known +
                           ".");
        return 2;
    }
    if (opt.release) engine::Application::SetDebugBuild(false);
    if (opt.debug) engine::Application::SetDebugBuild(true);
    engine::Device::SetPlatform(opt.platform);
    if (!opt.dataDir.empty()) engine::PersistentData::SetDataFolder(opt.dataDir);
    engine::PersistentData::MakeDataFolderAbsolute();
    // A game that cannot save would play on and lose every bit of progress at the end: refuse to start.
    {
        std::string folderError;
        if (!engine::PersistentData::CheckDataFolderWritable(folderError)) {
            engine::Log::Error("The data folder " + engine::PersistentData::DataFolder().string() +
                               " cannot be used: " + folderError + " (choose another with --data-dir)");
            return 2;
        }
    }
    engine::PersistentData::RemoveStaleTemporaryFiles();

    // The replay is read whole before anything starts, so a bad file stops the run with its line named.
    engine::InputReplay replay;
    if (!opt.input.empty()) {
        std::string error;
        if (!replay.LoadFile(opt.input, error)) {
            engine::Log::Error("Could not read the input replay: " + error);
            return 2;
        }
        replay.Start();
    }

    // The platform layer's own handlers would turn these signals into window events that the headless
    // path never reads; ours work the same on both paths.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallStopSignals();

    std::string error;
    std::unique_ptr<engine::Backend> backend = engine::Backend::Create(opt.headless, backendOptions, error);
    if (!backend) {
        engine::Log::Error("Could not open a window: " + error +
                           " (run with --headless where there is no display)");
        return 1;
    }
    engine::RenderSystem::EnsureInstalled();
    engine::Device::ApplyScreenSaver();
    if (opt.headless) {
        engine::Audio::InitHeadless();
    } else {
        engine::Audio::InitSdl(); // falls back to silent playback (logged) when there is no sound device
        engine::Haptics::InitSdl();
    }
    engine::Http::InstallFrameHook();

    if (engine::Scenes::Count() > 0) engine::SceneManager::LoadSingle(0);
    bool sceneOptionDone = opt.scene.empty();
    double delta = 1.0 / backend->TargetFrameRate();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        // The game may change the frame cap at any time.
        backend->SetTargetFrameRate(engine::Device::TargetFrameRate());
        backend->PollEvents();
        if (engine::Application::QuitRequested() || g_stopSignal != 0) break;
        engine::World::Get().Step(delta);
        if (!engine::World::Get().FatalError().empty()) break;
        if (!sceneOptionDone) {
            // The frame that built the start scene also ran its services' first steps, which asked for the
            // game mode's scene; asking for another one now replaces that request before it is carried out.
            const engine::Scene* launch = engine::SceneManager::GetSceneByBuildIndex(0);
            if (launch && launch->isLoaded) {
                engine::SceneManager::LoadSingle(opt.scene);
                sceneOptionDone = true;
            }
        }
        backend->Present(engine::RenderSystem::LastFrame());
        delta = backend->EndFrame();
    }

    int status = 0;
    const std::string fatal = engine::World::Get().FatalError();
    if (!fatal.empty()) {
        // Broken designer data: say which file and field, and stop rather than play a broken game.
        std::fprintf(stderr, "vantor: broken configuration: %s\n", fatal.c_str());
        status = 3;
    } else {
        engine::World::Get().RaiseQuit();
    }
    // The game played on past a save that failed (logged when it failed); the run must not look clean.
    if (const auto unsaved = engine::PersistentData::UnsavedFiles(); !unsaved.empty()) {
        std::string files;
        for (const auto& file : unsaved) {
            if (!files.empty()) files += ", ";
            files += file.string();
        }
        std::fprintf(stderr, "vantor: progress was not saved: could not write %s\n", files.c_str());
        if (status == 0) status = 4;
    }

    if (!opt.screenshot.empty()) {
        if (backend->SaveScreenshot(engine::RenderSystem::LastFrame(), opt.screenshot, error)) {
            engine::Log::Info("Screenshot written to " + opt.screenshot);
        } else {
            engine::Log::Error("Could not write the screenshot " + opt.screenshot + ": " + error);
            status = 1;
        }
    }
    replay.Stop();
    engine::World::Reset();
    engine::Http::Shutdown();
    engine::Haptics::Shutdown();
    engine::Audio::Shutdown();
    backend.reset();
    SDL_Quit();
    return status;
}
