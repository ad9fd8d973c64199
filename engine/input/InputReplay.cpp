/*
 * Reads a text script of input events into a map keyed by frame number, then plays it back through
 * Input one frame at a time. Parse turns each line into events in a temporary map and adds them to
 * the replay once the whole text has been accepted; LoadFile checks and reads a file, then hands
 * its text to Parse. Start registers a feeder that calls Feed with each frame's number, and Feed
 * queues the events stored under that number. Events therefore have to be in place before their
 * frame comes round. The feeder holds a pointer to the replay, so it is removed before the object
 * goes away.
 */
#include "engine/input/InputReplay.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The words are views into the line, not copies, so they last only as long as its text. The text
// command relies on this to work out where a word sits in the line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        // Trailing blanks leave j equal to i, so no empty word is added.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool ToFloat(std::string_view w, float& out) {
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    // The whole word must be a number, so "12px" is refused. The test out == out fails for NaN,
    // and the range also shuts out infinities.
    return ec == std::errc() && p == end && out == out && out > -1e7f && out < 1e7f;
}

bool ToLong(std::string_view w, long& out) {
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    return ec == std::errc() && p == end;
}

// The button keeps its default of 0, so scripted presses and releases are of the primary button.
InputEvent Pointer(InputEvent::Type type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.position = {x, y};
    return e;
}

} // namespace

InputReplay::~InputReplay() {
    Stop();
}

// Events on the same frame keep the order they were added in, and Feed queues them in that order.
void InputReplay::Add(long frame, InputEvent event) {
    m_events[frame].push_back(std::move(event));
}

size_t InputReplay::EventCount() const {
    size_t n = 0;
    for (const auto& [frame, list] : m_events)
        n += list.size();
    return n;
}

bool InputReplay::Parse(std::string_view text, std::string_view source, std::string& error) {
    std::map<long, std::vector<InputEvent>> parsed;
    // Starts from the events already held, so the limit covers earlier loads too. It is a local
    // count, so a failed parse leaves nothing behind.
    std::size_t eventCount = EventCount();
    int lineNo = 0;
    size_t pos = 0;
    // After a final newline pos equals the size, which gives one last empty line that ends the
    // loop at the break below.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t hash = line.find('#');
        std::string_view content = hash == std::string_view::npos ? line : line.substr(0, hash);
        auto words = Words(content);
        if (words.empty()) {
            if (nl == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = std::string(source) + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        };
        long frame = 0;
        if (!ToLong(words[0], frame) || frame < 1 || frame > kMaxFrame)
            return fail("expected a frame number from 1 to " + std::to_string(kMaxFrame) + ", got '" +
                        std::string(words[0]) + "'");
        if (words.size() < 2) return fail("missing command after the frame number");
        const std::string_view cmd = words[1];
        // What a line adds must fit: its last frame and the events of the whole file. Checked before
        // anything is added, so no sum below can overflow.
        auto fits = [&](long lastFrame, std::size_t events, std::string& why) {
            if (lastFrame > kMaxFrame) {
                why = "ends on frame " + std::to_string(lastFrame) +
                      ", past the last frame a replay may use (" + std::to_string(kMaxFrame) + ")";
                return false;
            }
            // Compares with the room left rather than adding first: with 999,999 events held, a
            // tap needs 2 and only 1 fits, so it is refused.
            if (events > kMaxEvents - eventCount) {
                why = "the replay would hold more than " + std::to_string(kMaxEvents) + " events";
                return false;
            }
            eventCount += events;
            return true;
        };
        std::string why;
        auto floats = [&](size_t count, std::vector<float>& out) {
            // The count must match exactly, so extra words on the line are refused as well as
            // missing ones.
            if (words.size() != 2 + count) return false;
            out.resize(count);
            for (size_t i = 0; i < count; ++i)
                if (!ToFloat(words[2 + i], out[i])) return false;
            return true;
        };
        std::vector<float> v;
        if (cmd == "down" || cmd == "up" || cmd == "move" || cmd == "tap") {
            if (!floats(2, v)) return fail("'" + std::string(cmd) + "' takes two numbers: X Y");
            // A tap also uses the next frame for its release, so one on frame kMaxFrame is
            // refused.
            if (!fits(cmd == "tap" ? frame + 1 : frame, cmd == "tap" ? 2 : 1, why)) return fail(why);
            if (cmd == "down") parsed[frame].push_back(Pointer(InputEvent::Type::PointerDown, v[0], v[1]));
            if (cmd == "up") parsed[frame].push_back(Pointer(InputEvent::Type::PointerUp, v[0], v[1]));
            if (cmd == "move") parsed[frame].push_back(Pointer(InputEvent::Type::PointerMove, v[0], v[1]));
            if (cmd == "tap") {
                parsed[frame].push_back(Pointer(InputEvent::Type::PointerDown, v[0], v[1]));
                parsed[frame + 1].push_back(Pointer(InputEvent::Type::PointerUp, v[0], v[1]));
            }
        } else if (cmd == "drag") {
            if (words.size() != 7) return fail("'drag' takes X1 Y1 X2 Y2 FRAMES");
            std::vector<float> xy(4);
            for (size_t i = 0; i < 4; ++i)
                if (!ToFloat(words[2 + i], xy[i])) return fail("'drag' takes X1 Y1 X2 Y2 FRAMES");
            long frames = 0;
            if (!ToLong(words[6], frames) || frames < 1 || frames > kMaxDragFrames)
                return fail("'drag' needs a frame count from 1 to " + std::to_string(kMaxDragFrames));
            // One press, one move per frame and one release: "30 drag 100 200 100 260 6" makes 8
            // events and ends on frame 36.
            if (!fits(frame + frames, static_cast<std::size_t>(frames) + 2, why)) return fail(why);
            parsed[frame].push_back(Pointer(InputEvent::Type::PointerDown, xy[0], xy[1]));
            for (long i = 1; i <= frames; ++i) {
                // The fraction runs from 1/frames to 1, so that drag moves to y 210 on frame 31
                // and reaches 260 on frame 36. The frame count is at least 1, so this never
                // divides by zero.
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                parsed[frame + i].push_back(Pointer(
                    InputEvent::Type::PointerMove, xy[0] + (xy[2] - xy[0]) * t, xy[1] + (xy[3] - xy[1]) * t));
            }
            // Added after the last move on the same frame, so the pointer arrives before it is
            // released.
            parsed[frame + frames].push_back(Pointer(InputEvent::Type::PointerUp, xy[2], xy[3]));
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            if (words.size() != 3) return fail("'" + std::string(cmd) + "' takes one key name");
            auto key = KeyCodeFromName(words[2]);
            if (!key) return fail("unknown key '" + std::string(words[2]) + "'");
            if (!fits(cmd == "key" ? frame + 1 : frame, cmd == "key" ? 2 : 1, why)) return fail(why);
            InputEvent e;
            e.key = *key;
            if (cmd != "keyup") {
                e.type = InputEvent::Type::KeyDown;
                // Stores a copy, so changing the type below for the release leaves this press as
                // it is.
                parsed[frame].push_back(e);
            }
            if (cmd != "keydown") {
                e.type = InputEvent::Type::KeyUp;
                parsed[cmd == "key" ? frame + 1 : frame].push_back(e);
            }
        } else if (cmd == "text") {
            // The text is the rest of the line after the command (comments still end it).
            const size_t at = content.find(cmd, static_cast<size_t>(words[1].data() - content.data())) + 4;
            // Skips the four letters of the command. In "50 text hello world" the command is at
            // offset 3, so the rest starts at 7; spaces inside the typed text are kept.
            std::string_view rest = content.substr(at);
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
                rest.remove_suffix(1);
            if (rest.empty()) return fail("'text' needs some text");
            if (!fits(frame, 1, why)) return fail(why);
            InputEvent e;
            e.type = InputEvent::Type::Text;
            e.text = std::string(rest);
            parsed[frame].push_back(std::move(e));
        } else {
            return fail("unknown command '" + std::string(cmd) +
                        "' (expected down, up, move, tap, drag, key, keydown, keyup or text)");
        }
        if (nl == text.size()) break;
    }
    // Reached only when every line was good, so a failed parse leaves the replay unchanged. Events
    // join those already held, after any on the same frame.
    for (auto& [frame, list] : parsed)
        for (auto& e : list)
            m_events[frame].push_back(std::move(e));
    return true;
}

bool InputReplay::LoadFile(const std::string& path, std::string& error) {
    // A folder would read as an empty replay and a pipe or a device might never end.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::is_directory(status)) {
        error = path + ": is a folder, not a replay file";
        return false;
    }
    if (!ec && !std::filesystem::is_regular_file(status)) {
        error = path + ": is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path, error);
}

void InputReplay::Start() {
    // Drops an earlier feeder first; with two registered, each event would be queued twice.
    Stop();
    m_feeder = Input::AddFeeder([this](long frame) { Feed(frame); });
}

// An id of 0 means no feeder is registered, so repeated calls and the destructor do nothing more.
void InputReplay::Stop() {
    if (m_feeder) Input::RemoveFeeder(m_feeder);
    m_feeder = 0;
}

void InputReplay::Feed(long frame) {
    // Uses find rather than indexing, which would insert empty frames and change LastFrame. Events
    // are copied out, so the replay can be started again.
    auto it = m_events.find(frame);
    if (it == m_events.end()) return;
    for (const auto& e : it->second)
        Input::Queue(e);
}

} // namespace engine
