/*
 * Turns queued input events into one steady state per frame that the getters read. Queue only
 * stores an event; ApplyFrame, run from the frame hook or called directly, clears the one-frame
 * flags, runs the feeders and then applies the queue in order. Everything lives in one static
 * State. Most entry points first call EnsureInstalled, which may reset that state, while feeders
 * and their ids outlast both that and Reset.
 */
#include "engine/input/Input.h"

#include "engine/platform/FrameHook.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);

// The down, up, keyDown, keyUp and text members last one frame, while held, keyHeld and position
// carry over until an event changes them. Feeder ids start at 1, which leaves 0 free to mean no
// feeder. An appliedFrame of -1 means no frame has been applied since the last reset.
struct State {
    std::array<bool, Input::kButtons> held{}, down{}, up{};
    glm::vec2 position{0.0f}, previous{0.0f};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
    std::vector<Touch> touches;
    std::vector<InputEvent> queue, applying;
    std::vector<std::pair<int, std::function<void(long)>>> feeders;
    int nextFeeder = 1;
    long appliedFrame = -1;
};

State& S() {
    static State s;
    return s;
}

void FrameHookFn() {
    Input::ApplyFrame();
}
constinit FrameHook g_hook(FrameStage::Events, &FrameHookFn);

// A fresh World (tests, a restart) starts with no input.
void EnsureInstalled() {
    // When Ensure returns true the state starts over, including queued events and appliedFrame.
    // Feeders are moved out and back, and the id counter is kept, so ids already handed out stay
    // valid and are not given out twice.
    if (g_hook.Ensure()) {
        State& s = S();
        auto feeders = std::move(s.feeders);
        const int next = s.nextFeeder;
        s = State{};
        s.nextFeeder = next;
        s.feeders = std::move(feeders);
    }
}

bool ValidButton(int b) {
    return b >= 0 && b < Input::kButtons;
}
int KeyIndex(KeyCode k) {
    return static_cast<int>(k);
}
// None is 0 and is refused here, as are Count and anything beyond it, so a valid key is always a
// legal index into the key arrays.
bool ValidKey(KeyCode k) {
    return KeyIndex(k) > 0 && KeyIndex(k) < kKeys;
}

Touch* FindTouch(State& s, int finger) {
    for (auto& t : s.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Apply(State& s, const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::PointerDown:
        s.position = e.position;
        if (ValidButton(e.button)) {
            // A press and release applied in the same frame leave down and up both true and held
            // false, so a quick click is still seen.
            s.down[e.button] = true;
            s.held[e.button] = true;
        }
        break;
    case InputEvent::Type::PointerUp:
        s.position = e.position;
        if (ValidButton(e.button)) {
            s.up[e.button] = true;
            s.held[e.button] = false;
        }
        break;
    case InputEvent::Type::PointerMove:
        s.position = e.position;
        break;
    case InputEvent::Type::KeyDown:
        if (ValidKey(e.key)) {
            // A repeated KeyDown for a key that is already held does not set keyDown again; it
            // takes a KeyUp first.
            if (!s.keyHeld[KeyIndex(e.key)]) s.keyDown[KeyIndex(e.key)] = true;
            s.keyHeld[KeyIndex(e.key)] = true;
        }
        break;
    case InputEvent::Type::KeyUp:
        if (ValidKey(e.key)) {
            s.keyUp[KeyIndex(e.key)] = true;
            s.keyHeld[KeyIndex(e.key)] = false;
        }
        break;
    case InputEvent::Type::Text:
        s.text += e.text;
        break;
    case InputEvent::Type::TouchDown: {
        Touch* t = FindTouch(s, e.finger);
        if (!t) {
            s.touches.push_back(Touch{e.finger, e.position, glm::vec2(0.0f), TouchPhase::Began});
        } else {
            t->position = e.position;
            t->phase = TouchPhase::Began;
        }
        break;
    }
    case InputEvent::Type::TouchMove:
        if (Touch* t = FindTouch(s, e.finger)) {
            // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of
            // 10, not 6.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that starts and moves in the same frame keeps Began, so readers do not miss
            // its start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
    case InputEvent::Type::TouchUp:
        if (Touch* t = FindTouch(s, e.finger)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // The ended touch stays in the list for the rest of this frame so that it can be read;
            // the next ApplyFrame removes it.
            t->phase = TouchPhase::Ended;
        }
        break;
    }
}

} // namespace

void Input::ApplyFrame() {
    EnsureInstalled();
    State& s = S();
    const long frame = Time::FrameCount();
    if (s.appliedFrame == frame) return;
    // The frame is marked before the feeders run, so a feeder that calls ApplyFrame returns at
    // once instead of starting over.
    s.appliedFrame = frame;

    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.text.clear();
    // Taken before any event is applied, which makes MouseDelta the whole movement of this frame.
    s.previous = s.position;
    // Touches that ended last frame are gone; the rest become stationary until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }

    // The loop goes by index because a feeder may add another and make the vector reallocate.
    // Events that feeders queue here are still applied this frame, since the queue is taken
    // afterwards.
    for (size_t i = 0; i < s.feeders.size(); ++i) {
        auto fn = s.feeders[i].second; // a feeder may remove itself
        if (fn) fn(frame);
    }
    // The swap leaves the queue empty, and clearing applying afterwards keeps its storage for
    // later frames.
    s.applying.swap(s.queue);
    for (const auto& e : s.applying)
        Apply(s, e);
    s.applying.clear();
}

void Input::Queue(InputEvent event) {
    EnsureInstalled();
    S().queue.push_back(std::move(event));
}

int Input::AddFeeder(std::function<void(long)> feeder) {
    EnsureInstalled();
    State& s = S();
    const int id = s.nextFeeder++;
    s.feeders.emplace_back(id, std::move(feeder));
    return id;
}

void Input::RemoveFeeder(int id) {
    std::erase_if(S().feeders, [id](const auto& f) { return f.first == id; });
}

// Key, pointer and touch state and the queue are dropped, but registered feeders go on running.
void Input::Reset() {
    State& s = S();
    auto feeders = std::move(s.feeders);
    const int next = s.nextFeeder;
    s = State{};
    s.nextFeeder = next;
    s.feeders = std::move(feeders);
}

bool Input::GetMouseButtonDown(int b) {
    EnsureInstalled();
    return ValidButton(b) && S().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    EnsureInstalled();
    return ValidButton(b) && S().up[b];
}
bool Input::GetMouseButton(int b) {
    EnsureInstalled();
    return ValidButton(b) && S().held[b];
}
glm::vec2 Input::MousePosition() {
    EnsureInstalled();
    return S().position;
}
glm::vec2 Input::MouseDelta() {
    EnsureInstalled();
    return S().position - S().previous;
}
int Input::TouchCount() {
    EnsureInstalled();
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    EnsureInstalled();
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[index];
}
bool Input::GetKeyDown(KeyCode k) {
    EnsureInstalled();
    return ValidKey(k) && S().keyDown[KeyIndex(k)];
}
bool Input::GetKey(KeyCode k) {
    EnsureInstalled();
    return ValidKey(k) && S().keyHeld[KeyIndex(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    EnsureInstalled();
    return ValidKey(k) && S().keyUp[KeyIndex(k)];
}
// Mouse buttons count too, not just keys.
bool Input::AnyKeyDown() {
    EnsureInstalled();
    const State& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}
// The reference points at the shared state, so its content changes with the next ApplyFrame; copy
// it to keep it longer.
const std::string& Input::InputString() {
    EnsureInstalled();
    return S().text;
}

} // namespace engine
