// The window backend on SDL's dummy video driver (what ./run test sets): a window, a renderer, events.

#include "engine/platform/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The harness is declared before the backend, so it is built first and destroyed last.
struct SdlBackendTest : ::testing::Test {
    engine::testing::Harness h;
    engine::SdlBackend backend;

    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // count on an open 200x100 window.
        if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        engine::BackendOptions options;
        options.width = 200;
        options.height = 100;
        std::string error;
        ASSERT_TRUE(backend.Open(options, error)) << error;
    }
};

TEST_F(SdlBackendTest, PointerEventsArriveWithTheOriginAtTheBottomLeft) {
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_EQ(engine::Screen::Height(), 100);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 10; // near the top of the window
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the variable can be reused. SDL_Event is a union;
    // clearing it keeps the mouse fields from showing through as key data.
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    // Polling comes before the step, so that the frame being run sees the press as new.
    backend.PollEvents();
    h.Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // SDL counts y from the top: row 10 of 100 becomes 89 from the bottom.
    EXPECT_EQ(engine::Input::MousePosition(), glm::vec2(30, 100 - 1 - 10));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));

    e = SDL_Event{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend.PollEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request is not held by the fixture, so it is cleared here to keep it from reaching later
    // tests.
    engine::Application::ClearQuitRequest();
}

TEST_F(SdlBackendTest, PresentsAndWritesTheFrame) {
    engine::DrawList frame;
    frame.Clear(engine::Color::FromBytes(10, 200, 30));
    const engine::Color c = engine::Color::FromBytes(250, 0, 0);
    // The triangle covers the points where x + y is below 100: (5, 5) is inside, while (190, 90)
    // shows the clear colour.
    frame.AddTriangle(nullptr, engine::MakeVertex(0, 0, c), engine::MakeVertex(100, 0, c),
                      engine::MakeVertex(0, 100, c));
    backend.Present(frame);
    const auto path =
        std::filesystem::temp_directory_path() / ("vantor_window_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(backend.SaveScreenshot(frame, path.string(), error)) << error;
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr);
    const SDL_Color corner = engine::SdlDrawer::PixelAt(*shot, 5, 5);
    const SDL_Color far = engine::SdlDrawer::PixelAt(*shot, 190, 90);
    EXPECT_EQ(corner.r, 250);
    EXPECT_EQ(far.g, 200);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    const double delta = backend.EndFrame();
    EXPECT_GT(delta, 0.0);
}

} // namespace
