// A small scene drawn headless to a PNG file, checked by the colours at known points.

#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Color;
using engine::GameObject;

struct Pixel {
    int r, g, b;
};

// Takes y counted from the bottom, as screen points are, and flips it because surface rows start
// at the top: in a 960 high picture, yUp 900 is row 59. Both x and yUp must lie inside the
// picture.
Pixel At(SDL_Surface* s, int x, int yUp) {
    const int y = s->h - 1 - yUp;
    Uint8 r = 0, g = 0, b = 0;
    // Rows are stepped by pitch, which is in bytes and may include padding beyond the visible
    // pixels.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    // The copy works for any pixel size and alignment; value starts at zero because a three-byte
    // pixel fills only part of it.
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// The process id keeps test processes running at the same time apart. Calls within one process
// share the folder, and a call after it has been removed creates it again.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("vantor_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ScreenshotTest, SceneWithStackPanelLabelAndIconRendersHeadless) {
    engine::testing::Harness h;
    engine::BackendOptions options; // 540x960
    engine::HeadlessBackend backend(options);

    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& camera = camGo.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(3.0f);
    camera.SetBackgroundColor(Color::FromBytes(20, 20, 40));
    // Looking 60 degrees down from a height of 10, the view axis meets the ground 10 / tan(60) =
    // 5.77 ahead, near z = -0.23, which puts the stack close to the middle of the picture.
    camGo.GetTransform().SetPosition({0, 10, -6});
    camGo.GetTransform().SetEulerAngles({60, 0, 0});

    // A stack of three tiles: red, green, and blue on top.
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue()};
    for (int i = 0; i < 3; ++i) {
        GameObject& tile = GameObject::Create("Tile");
        auto& r = tile.AddComponent<engine::MeshRenderer>();
        r.SetMesh(engine::Mesh::HexPrism(0.5f, 0.2f));
        r.SetSharedMaterial(engine::Material::Create("Tile", colors[i]));
        // The step equals the tile height, so the tiles touch: red fills y 0 to 0.2, green 0.2 to
        // 0.4 and blue 0.4 to 0.6.
        tile.GetTransform().SetPosition({0, 0.2f * static_cast<float>(i), 0});
    }

    GameObject& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    // Both anchors sit at the bottom centre of the canvas, so the size delta is the element's
    // whole size and the position is measured from that point. Icon and label overlap the panel
    // and are created after it; the colour checks expect them on top.
    auto element = [&](const char* name, glm::vec2 size, glm::vec2 pos) -> GameObject& {
        GameObject& go = GameObject::Create(name, &canvasGo.GetTransform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return go;
    };
    GameObject& panel = element("Panel", {900, 300}, {0, 250});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.SetSprite(engine::Sprites::Get("RoundedRect"));
    panelImage.SetType(engine::ImageType::Sliced);
    panelImage.SetColor(Color::FromBytes(250, 210, 40));
    GameObject& icon = element("Icon", {160, 160}, {-300, 250});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.SetSprite(engine::Sprites::Get("icon/circle"));
    iconImage.SetColor(Color::FromBytes(230, 60, 200));
    GameObject& label = element("Label", {500, 120}, {100, 250});
    auto& text = label.AddComponent<engine::Label>();
    text.SetText("<b>Score</b>");
    text.SetFontSize(90);
    text.SetColor(Color::White());
    text.SetAlignment(engine::TextAnchor::MiddleCenter);

    // The frames have to run before LastFrame is read, as the screenshot is made from that draw
    // list.
    h.Step(2);
    const auto path = TempDir() / "scene.png";
    std::string error;
    ASSERT_TRUE(backend.SaveScreenshot(engine::RenderSystem::LastFrame(), path.string(), error)) << error;
    ASSERT_GT(std::filesystem::file_size(path), 0u);

    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);

    // The top of the stack, right where its centre projects, is blue (lit, so not black).
    const glm::vec3 top = camera.WorldToScreenPoint({0, 0.6f, 0});
    // WorldToScreenPoint counts y from the bottom, as At does, so the point goes in without a
    // flip.
    Pixel p = At(shot, static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_GT(p.b, 150);
    EXPECT_LT(p.r, 40);
    EXPECT_LT(p.g, 40);
    // Below the top, on the stack's front side, the green tile shows.
    const glm::vec3 side = camera.WorldToScreenPoint({-0.2165f, 0.3f, -0.375f}); // on a front face
    // The point is halfway up the green tile and 0.433 = 0.5 * sqrt(3) / 2 from the stack's axis,
    // which is the middle of a side face and away from any edge.
    p = At(shot, static_cast<int>(side.x), static_cast<int>(side.y));
    EXPECT_GT(p.g, 100);
    EXPECT_LT(p.r, 40);
    // Background in a corner.
    p = At(shot, 5, 900);
    // The clear colour is neither lit nor blended, so it is compared exactly.
    EXPECT_EQ(p.r, 20);
    EXPECT_EQ(p.b, 40);
    // The panel (canvas units are halved on this window: centre at y = 125 px).
    p = At(shot, 270 + 200, 125 + 50);
    // The panel covers x 45 to 495 and y 50 to 200 in pixels, so (470, 175) is 25 pixels in from
    // its right and top sides, beyond the label's right end at 445.
    EXPECT_GT(p.r, 230);
    EXPECT_GT(p.g, 190);
    EXPECT_LT(p.b, 70);
    // The icon (a filled circle) in its colour.
    p = At(shot, 270 - 150, 125);
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.g, 90);
    EXPECT_GT(p.b, 170);
    // The label: white strokes somewhere in its box, panel colour around them.
    int white = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 270 + 50 - 100; x < 270 + 50 + 100; ++x) {
            // The scanned area, x 220 to 420 and y 100 to 150, lies within the label's box. The
            // panel's blue of 40 keeps its own pixels out of the count.
            const Pixel q = At(shot, x, y);
            if (q.r > 240 && q.g > 240 && q.b > 240) ++white;
        }
    EXPECT_GT(white, 100);
    SDL_FreeSurface(shot);
    // Setting the variable to any value keeps the picture for viewing.
    if (!std::getenv("VANTOR_KEEP_SHOT")) std::filesystem::remove_all(path.parent_path());
}

// Runs the program through the shell, so args must already be in shell form. Standard output and
// errors go to one log, overwritten by each call. Returns the exit code, or -1 if the command
// could not be started or did not exit normally.
int RunVantor(const std::string& args, std::string* output = nullptr) {
    const auto log = TempDir() / "out.txt";
    const std::string cmd = std::string(VANTOR_BINARY) + " " + args + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    if (output) {
        std::ifstream in(log);
        output->assign(std::istreambuf_iterator<char>(in), {});
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VantorCommandLineTest, HeadlessRunWritesTheLastFrame) {
    const auto dir = TempDir();
    const auto shot = dir / "cli.png";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program reads it.
    std::ofstream(dir / "replay.txt") << "# press and drag\n2 down 270 480\n3 move 300 480\n4 up 300 480\n";
    EXPECT_EQ(RunVantor("--headless --frames 5 --size 300x400 --input " + (dir / "replay.txt").string() +
                        " --screenshot " + shot.string()),
              0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    // The size differs from the default 540x960, so a match shows that --size took effect.
    EXPECT_EQ(s->w, 300);
    EXPECT_EQ(s->h, 400);
    SDL_FreeSurface(s);
    std::filesystem::remove_all(dir);
}

TEST(VantorCommandLineTest, BadOptionsAreRefusedClearly) {
    const auto dir = TempDir();
    std::ofstream(dir / "bad.txt") << "1 down 1 2\n2 wiggle 3 4\n";
    std::string out;
    // Refused options are expected to exit with 2 and name the culprit in the output.
    EXPECT_EQ(RunVantor("--headless --frames 1 --size 10x10", &out), 2);
    EXPECT_NE(out.find("--size"), std::string::npos);
    EXPECT_EQ(RunVantor("--headless --frames 1 --input " + (dir / "bad.txt").string(), &out), 2);
    EXPECT_NE(out.find("bad.txt:2: unknown command 'wiggle'"), std::string::npos) << out;
    EXPECT_NE(RunVantor("--headless --frames 1 --platform windows", &out), 0);
    EXPECT_NE(RunVantor("--headless --release --debug", &out), 0);
    // The counterpart to the refused platform above: with a known name the same command succeeds.
    EXPECT_EQ(RunVantor("--headless --frames 1 --platform iphone"), 0);
    std::filesystem::remove_all(dir);
}

} // namespace
