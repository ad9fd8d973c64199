// vantor: command line, backend choice and the main loop.

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/input/InputReplay.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/random/Random.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/storage/AssetLocation.h"
#include "engine/storage/PersistentData.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Options {
    bool headless = false;
    std::string frames;
    std::string seed;
    std::string dataDir;
    std::string screenshot;
    std::string input;
    std::string size = "540x960";
    std::string platform = "android";
    std::string scene;
    std::string assets;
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

// A whole number, 0 or more (--frames, --seed). Left out, `value` is -1 (no limit, a seed from the clock);
// given but empty is a mistake, not "left out".
bool ParseCount(const std::string& text, bool given, int& value) {
    value = -1;
    if (!given) return true;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size() && value >= 0;
}

// The parser's messages may run over several lines; a refusal is one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Ctrl-C in the terminal and a SIGTERM from the system end the game the way closing the window does: the
// loop stops at the next frame and the quit event saves progress. The handler only sets the flag.
volatile std::sig_atomic_t g_stopSignal = 0;

// Where a seeded headless run's calendar starts.
constexpr engine::DateTime kSeededRunStart{2027, 1, 4, 9, 0, 0, 0};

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
    // First of all: a Ctrl-C or SIGTERM while the command line, the data folder or the replay is read
    // must end the game as a quit, not kill it. The platform layer's own handlers would turn these
    // signals into window events that the headless path never reads; ours work the same on both paths.
    InstallStopSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    CLI::App app{"vantor: a hex-stack puzzle game"};
    Options opt;
    app.add_flag("--headless", opt.headless, "Run with no window, no sound device and a virtual clock");
    auto* framesOption = app.add_option("--frames", opt.frames, "Stop after N frames")->type_name("N");
    app.add_option("--data-dir", opt.dataDir, "Keep saves in DIR");
    auto* seedOption = app.add_option("--seed", opt.seed,
                   "Seed the game's random draws with N (0 to 2147483647) to replay a run; headless, a seeded "
                   "run's calendar also starts at a fixed instant")
        ->type_name("N");
    app.add_option("--screenshot", opt.screenshot, "Write the last frame to FILE.png (also headless)");
    app.add_option("--input", opt.input,
                   "Replay pointer and key events by frame from FILE (format: docs/engine-coordinates.md)");
    app.add_option("--assets", opt.assets,
                   "Read the game's data from DIR (default: $VANTOR_ASSETS, else share/vantor/assets beside "
                   "the executable's folder)");
    app.add_option("--size", opt.size, "Window size WxH in pixels (default 540x960)");
    app.add_option("--platform", opt.platform, "Running platform: android (default) or iphone")
        ->check(CLI::IsMember({"android", "iphone"}));
    app.add_option("--scene", opt.scene,
                   "Developers: start the launch services as usual, then open the registered scene NAME "
                   "instead of the game mode's (e.g. MechanicsDemo)");
    auto* release = app.add_flag("--release", opt.release, "Behave as a release build (no debug log lines)");
    auto* debug = app.add_flag("--debug", opt.debug, "Behave as a debug build");
    release->excludes(debug);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // Every refused command line ends the same way, whatever the parser's own code for it.
        std::fprintf(stderr, "vantor: %s (see vantor --help)\n", OneLine(error.what()).c_str());
        return 2;
    }

    int frames = -1;
    if (!ParseCount(opt.frames, framesOption->count() > 0, frames)) {
        engine::Log::Error("--frames takes a whole number of frames, 0 or more; got '" + opt.frames + "'.");
        return 2;
    }
    int seed = -1;
    if (!ParseCount(opt.seed, seedOption->count() > 0, seed)) {
        engine::Log::Error("--seed takes a whole number from 0 to 2147483647; got '" + opt.seed + "'.");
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
    // Without its designer data the game cannot show a thing: say where it looked and stop.
    {
        const engine::AssetLocation assets = engine::AssetLocation::Find(
            opt.assets, std::getenv("VANTOR_ASSETS"), engine::AssetLocation::RunningExecutable());
        if (assets.folder.empty()) {
            std::fprintf(stderr, "vantor: %s\n", assets.error.c_str());
            return 3;
        }
        engine::AssetLocation::Use(assets.folder);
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

    // Stopped before there was anything to play or save: a quit like any other.
    if (g_stopSignal != 0) return 0;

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

    // Every run can be replayed: its seed is logged. A seeded headless run also keeps its calendar on the
    // virtual clock from a fixed start, so the same seed and input give the same logs and saves anywhere.
    if (seed >= 0) {
        engine::Random::SeedRun(seed);
        if (opt.headless)
            engine::Clock::SetFixed(engine::Clock::FromUtc(kSeededRunStart), std::chrono::minutes(0));
    } else {
        seed = engine::Random::SeedRunFromClock();
    }
    engine::Log::Info("Random seed: " + std::to_string(seed));

    if (engine::Scenes::Count() > 0) engine::SceneManager::LoadSingle(0);
    bool sceneOptionDone = opt.scene.empty();
    double delta = 1.0 / backend->TargetFrameRate();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        // The game may change the frame cap at any time.
        backend->SetTargetFrameRate(engine::Device::TargetFrameRate());
        backend->PollEvents();
        if (engine::Application::QuitRequested() || g_stopSignal != 0) break;
        // Headless, nobody sees a frame: only the last of a counted run is drawn (for the screenshot).
        if (opt.headless) engine::RenderSystem::SetFramesWanted(i == frames - 1);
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
        if (engine::Clock::IsFixed())
            engine::Clock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(delta)));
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
        if (!engine::RenderSystem::FramesWanted()) {
            // The run stopped before the frame meant for the screenshot: draw the game as it stands.
            engine::RenderSystem::SetFramesWanted(true);
            engine::RenderSystem::BuildFrame();
        }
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
