/*
 * Tests the input state that game code reads and the text replays that feed it. Events are queued,
 * by hand, by an injector or by a replay, and a Harness step then makes them visible; a Probe
 * object samples the pointer or keys in Update, so the checks see what game code would see on each
 * frame. The parser tests need no Harness: they look at the events stored per frame, or at the
 * error text when a script is refused.
 */
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputReplay.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;

struct Frame {
    bool down, held, up;
    glm::vec2 position;
};

// Runs a function in Update, where game code reads input.
struct Probe : engine::Behaviour {
    // Update calls this without a check, and an empty std::function throws, so it has to be set
    // before the first step, as EachUpdate does.
    std::function<void()> fn;
    void Update() override { fn(); }
};

void EachUpdate(std::function<void()> fn) {
    engine::GameObject::Create("Probe").AddComponent<Probe>().fn = std::move(fn);
}

// Records the pointer as game code sees it in Update.
struct Recorder {
    std::vector<Frame> frames;
    // The probe keeps a pointer to this Recorder, so the Recorder must not be moved or destroyed
    // while the Harness still has steps to run. It also has to be made after the Harness.
    Recorder() {
        EachUpdate([this] {
            frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                              Input::GetMouseButtonUp(0), Input::MousePosition()});
        });
    }
};

TEST(InputTest, PressDragReleaseAreSeenOnTheirFrames) {
    engine::testing::Harness h;
    engine::testing::InputInjector input;
    Recorder rec;
    // Three steps over 60 pixels move 20 a frame: press at x 100, then 120, 140, and 160 together
    // with the release. That is four frames, and the extra step below shows that the release flag
    // clears again.
    input.Drag({100, 200}, {160, 200}, 3);
    h.Step(input.FramesPending() + 1);
    ASSERT_EQ(rec.frames.size(), 5u);
    EXPECT_TRUE(rec.frames[0].down && rec.frames[0].held && !rec.frames[0].up);
    EXPECT_EQ(rec.frames[0].position, glm::vec2(100, 200));
    EXPECT_TRUE(!rec.frames[1].down && rec.frames[1].held);
    EXPECT_EQ(rec.frames[1].position, glm::vec2(120, 200));
    EXPECT_TRUE(rec.frames[3].up && !rec.frames[3].held); // released on the last step
    EXPECT_EQ(rec.frames[3].position, glm::vec2(160, 200));
    EXPECT_TRUE(!rec.frames[4].down && !rec.frames[4].held && !rec.frames[4].up);
}

TEST(InputTest, TapInOneFrameIsBothPressAndRelease) {
    engine::testing::Harness h;
    Recorder rec;
    engine::InputEvent down, up;
    down.type = engine::InputEvent::Type::PointerDown;
    up.type = engine::InputEvent::Type::PointerUp;
    Input::Queue(down);
    Input::Queue(up);
    h.Step();
    ASSERT_EQ(rec.frames.size(), 1u);
    // Held is the state after both events and so false, while down and up each report that their
    // event happened in the frame. A quick tap is therefore not lost between two frames.
    EXPECT_TRUE(rec.frames[0].down && rec.frames[0].up && !rec.frames[0].held);
}

TEST(InputTest, KeysPressedThisFrameOnly) {
    engine::testing::Harness h;
    engine::testing::InputInjector input;
    std::vector<std::pair<bool, bool>> seen; // (down, held) of space
    EachUpdate([&] { seen.emplace_back(Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space)); });
    input.Key(KeyCode::Space);
    h.Step(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(true, true));
    EXPECT_EQ(seen[1], std::make_pair(false, false));
    EXPECT_EQ(seen[2], std::make_pair(false, false));
}

TEST(InputTest, TouchesFollowTheirPhases) {
    engine::testing::Harness h;
    auto touch = [](engine::InputEvent::Type type, glm::vec2 p) {
        engine::InputEvent e;
        e.type = type;
        // The same finger id on every event ties the moves and the release to the touch that
        // began.
        e.finger = 7;
        e.position = p;
        Input::Queue(e);
    };
    touch(engine::InputEvent::Type::TouchDown, {10, 10});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    touch(engine::InputEvent::Type::TouchMove, {15, 30});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // The delta is the movement since the previous frame: (15, 30) minus (10, 10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 20));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    touch(engine::InputEvent::Type::TouchUp, {15, 30});
    h.Step();
    // An ended touch stays listed for one frame so that Update can see the Ended phase; the next
    // step drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0); // out of range reads as a default touch
}

TEST(InputReplayTest, ParsesEveryCommand) {
    engine::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.Parse("# a comment\n"
                             "3 down 10 20\n"
                             "4 move 11.5 21   # trailing comment\n"
                             "5 up 11.5 21\r\n"
                             "\n"
                             "8 tap 1 2\n"
                             "10 drag 0 0 30 0 3\n"
                             "20 key space\n"
                             "21 keydown f\n"
                             "22 keyup f\n"
                             "30 text hello world\n",
                             "test", error))
        << error;
    // Events are grouped by frame number, and within a frame they keep the order in which the
    // script's lines produced them.
    const auto& ev = replay.Events();
    EXPECT_EQ(ev.at(3)[0].type, engine::InputEvent::Type::PointerDown);
    EXPECT_EQ(ev.at(4)[0].position, glm::vec2(11.5f, 21));
    EXPECT_EQ(ev.at(9)[0].type, engine::InputEvent::Type::PointerUp); // the tap's release
    // The drag presses on frame 10 at x 0 and moves on 11, 12 and 13 to x 10, 20 and 30, with the
    // release joining the last move.
    EXPECT_EQ(ev.at(13).size(), 2u);                                  // the drag's last move and its release
    EXPECT_EQ(ev.at(12)[0].position, glm::vec2(20, 0));
    EXPECT_EQ(ev.at(21)[0].type, engine::InputEvent::Type::KeyUp); // space released a frame later
    EXPECT_EQ(ev.at(21)[1].key, KeyCode::F);
    EXPECT_EQ(ev.at(30)[0].text, "hello world");
}

TEST(InputReplayTest, BadLinesNameTheirLineAndLoadNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 10\n", "test:1:"},
        {"\n\n0 down 1 2\n", "test:3: expected a frame number"},
        {"x down 1 2\n", "expected a frame number"},
        {"2 jump 1 2\n", "unknown command 'jump'"},
        {"2 key hyper\n", "unknown key 'hyper'"},
        {"2 down 1 nan\n", "takes two numbers"},
        {"2 drag 0 0 1 1 0\n", "frame count"},
        {"2 text\n", "needs some text"},
        {"2\n", "missing command"},
    };
    for (const auto& [text, expected] : cases) {
        engine::InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.Parse(text, "test", error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(replay.EventCount(), 0u) << text;
    }
    engine::InputReplay replay;
    std::string error;
    EXPECT_FALSE(replay.LoadFile("/nonexistent/replay.txt", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(InputReplayTest, AReplayThatAsksForTooMuchIsRefusedAtItsLine) {
    std::string drags; // 300 lines of 100,002 events each: 30 million, in 6.6 KB
    for (int i = 0; i < 300; ++i)
        drags += "1 drag 0 0 1 1 100000\n";
    // The frame limit applies to the last event a command makes, not just to the number written. A
    // drag of 2 from 999999999 ends on 1000000001, and a tap or key on 1000000000 releases one
    // frame later, so both are refused.
    const std::pair<std::string, const char*> cases[] = {
        {drags, "test:10: the replay would hold more than 1000000 events"},
        {"1 drag 0 0 1 1 100001\n", "test:1: 'drag' needs a frame count from 1 to 100000"},
        // Near the 64-bit limit a frame plus a duration would overflow.
        {"9223372036854775807 drag 0 0 1 1 5\n", "test:1: expected a frame number from 1 to 1000000000"},
        {"9223372036854775807 tap 0 0\n", "test:1: expected a frame number"},
        {"9223372036854775808 key space\n", "test:1: expected a frame number"},
        {"\n999999999 drag 0 0 1 1 2\n", "test:2: ends on frame 1000000001, past the last frame"},
        {"1000000000 tap 0 0\n", "test:1: ends on frame 1000000001"},
        {"1000000000 key space\n", "test:1: ends on frame 1000000001"},
    };
    for (const auto& [text, expected] : cases) {
        engine::InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.Parse(text, "test", error)) << text.substr(0, 60);
        // A result of 0 means the error begins with the expected text, so the line number is
        // checked as well.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
        EXPECT_EQ(replay.EventCount(), 0u);
    }
    // Right at the bounds is still a replay.
    engine::InputReplay replay;
    std::string error;
    EXPECT_TRUE(
        replay.Parse("1000000000 down 1 1\n999999999 key space\n1 drag 0 0 1 1 100000\n", "test", error))
        << error;
    // One event for the press, two for the key and 100,002 for the drag. The lines are not in
    // frame order, which the parser accepts.
    EXPECT_EQ(replay.EventCount(), 100'005u);
}

TEST(InputReplayTest, OnlyARegularFileIsAReplay) {
    // These paths exist on Unix-like systems. The whole message is compared, path included.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp", "/tmp: is a folder, not a replay file"},
        {"/dev/null", "/dev/null: is not a regular file"},
    };
    for (const auto& [path, expected] : cases) {
        engine::InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.LoadFile(path, error)) << path;
        EXPECT_EQ(error, expected);
    }
}

TEST(InputReplayTest, ReplayFeedsEventsOnTheirFrames) {
    engine::testing::Harness h;
    engine::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.Parse("2 down 5 6\n3 up 5 6\n", "test", error));
    replay.Start();
    Recorder rec;
    h.Step(3);
    // The first step plays frame 1, which has no events, so the press of frame 2 shows at index 1
    // and the release of frame 3 at index 2.
    ASSERT_EQ(rec.frames.size(), 3u);
    EXPECT_FALSE(rec.frames[0].down);
    EXPECT_TRUE(rec.frames[1].down);
    EXPECT_TRUE(rec.frames[2].up);
}

TEST(KeyCodeTest, NamesRoundTrip) {
    // Starts at 1 to leave out the value 0, and runs up to Count, so a key added before Count is
    // covered without touching the test.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
    }
    // Names are matched without regard to case.
    EXPECT_EQ(engine::KeyCodeFromName("SPACE"), KeyCode::Space);
    EXPECT_FALSE(engine::KeyCodeFromName("").has_value());
}

} // namespace
