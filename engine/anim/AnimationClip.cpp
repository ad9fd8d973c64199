/*
 * Samples keyframed tracks at a given time and writes the values onto a hierarchy of game objects.
 * The Add methods build the clip and return it for chaining, keeping keys and events sorted by
 * time, which the binary search in Evaluate depends on. Apply then walks the tracks in the order
 * they were added: it resolves each path from the root, evaluates the track, and either writes the
 * value at once or gathers it with the object's other Euler angles. Events are only stored here;
 * Apply does not call them.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

float AnimationTrack::Evaluate(float time) const {
    // A track without keys still yields a value, so Apply writes 0 to its property rather than
    // leaving it alone.
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The two checks above put time strictly between the
    // first and last key, so both next and the key before it exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (stepped || b.time <= a.time) return a.value;
    // With keys (0 s, 10) and (2 s, 20), time 0.5 gives 10 + 10 * 0.5 / 2 = 12.5; a stepped track
    // would hold 10.
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys,
                                       bool stepped) {
    // Stable, so keys sharing a time keep their given order; between the clip's ends the later one
    // wins at that exact time.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_tracks.push_back(AnimationTrack{std::move(path), property, std::move(keys), stepped, nullptr});
    return *this;
}

AnimationClip& AnimationClip::AddCustomTrack(std::string path, std::function<void(GameObject&, float)> setter,
                                             std::vector<Keyframe> keys) {
    AddTrack(std::move(path), AnimProperty::Custom, std::move(keys));
    // AddTrack sorts keys but not tracks, so the last track is the one just added.
    m_tracks.back().setter = std::move(setter);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, std::function<void(GameObject&)> call) {
    // Clamped to the length held now: an event at 3 s in a 2 s clip is stored at 2 s.
    m_events.push_back(AnimationEvent{std::clamp(time, 0.0f, m_length), std::move(name), std::move(call)});
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

namespace {

// Walks the path one child name at a time: "Body/Eye" looks up "Body" under the root, then "Eye"
// under that. An empty path means the root itself, and a name that is not found ends the walk with
// null.
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = &root.GetTransform();
    size_t start = 0;
    while (t && start <= path.size()) {
        const size_t slash = path.find('/', start);
        // A view, not a copy: every track resolves its path every frame.
        const std::string_view part = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string_view::npos : slash - start);
        t = t->Find(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return t ? &t->GetGameObject() : nullptr;
}

void Set(GameObject& go, const AnimationTrack& track, float v) {
    Transform& t = go.GetTransform();
    // Euler angles are read back from the rotation only by the tracks that set them: the conversion is
    // the costliest part of a frame of idle tiles.
    glm::vec3 p = t.LocalPosition(), s = t.LocalScale();
    auto e = [&t] { return t.LocalEulerAngles(); };
    switch (track.property) {
    case AnimProperty::LocalPositionX:
        p.x = v;
        t.SetLocalPosition(p);
        break;
    case AnimProperty::LocalPositionY:
        p.y = v;
        t.SetLocalPosition(p);
        break;
    case AnimProperty::LocalPositionZ:
        p.z = v;
        t.SetLocalPosition(p);
        break;
    case AnimProperty::LocalScaleX:
        s.x = v;
        t.SetLocalScale(s);
        break;
    case AnimProperty::LocalScaleY:
        s.y = v;
        t.SetLocalScale(s);
        break;
    case AnimProperty::LocalScaleZ:
        s.z = v;
        t.SetLocalScale(s);
        break;
    case AnimProperty::LocalScale:
        t.SetLocalScale(glm::vec3(v));
        break;
    case AnimProperty::LocalEulerX: {
        glm::vec3 angles = e();
        angles.x = v;
        t.SetLocalEulerAngles(angles);
        break;
    }
    case AnimProperty::LocalEulerY: {
        glm::vec3 angles = e();
        angles.y = v;
        t.SetLocalEulerAngles(angles);
        break;
    }
    case AnimProperty::LocalEulerZ: {
        glm::vec3 angles = e();
        angles.z = v;
        t.SetLocalEulerAngles(angles);
        break;
    }
    case AnimProperty::Active:
        // Values strictly above 0.5 mean active, so an interpolated 0.5 is still inactive.
        // SetActive is called only when the state would change.
        if (go.ActiveSelf() != (v > 0.5f)) go.SetActive(v > 0.5f);
        break;
    case AnimProperty::CanvasGroupAlpha:
        if (auto* g = go.GetComponent<CanvasGroup>()) g->SetAlpha(v);
        break;
    case AnimProperty::GraphicAlpha:
        if (auto* g = go.GetComponent<Graphic>()) g->SetColor(g->GetColor().WithAlpha(v));
        break;
    case AnimProperty::Custom:
        if (track.setter) track.setter(go, v);
        break;
    }
}

} // namespace

// Tracks whose path does not resolve are skipped, so the remaining ones still apply. Euler values
// are held back until an Euler track for another object comes up or the loop ends, which means
// other tracks listed in between are written first.
void AnimationClip::Apply(GameObject& root, float time) const {
    // The Euler tracks of one object are gathered and set once: each set is a conversion to a rotation,
    // each read one back, and a rotation that did not change is not set at all.
    GameObject* eulerTarget = nullptr;
    // read keeps the angles as they were fetched, and angles collects the new ones; flush compares
    // the two to decide whether to write.
    glm::vec3 angles(0.0f), read(0.0f);
    auto flush = [&] {
        if (eulerTarget && angles != read) eulerTarget->GetTransform().SetLocalEulerAngles(angles);
        eulerTarget = nullptr;
    };
    for (const auto& track : m_tracks) {
        GameObject* go = Resolve(root, track.path);
        if (!go) continue;
        const bool euler = track.property == AnimProperty::LocalEulerX ||
                           track.property == AnimProperty::LocalEulerY ||
                           track.property == AnimProperty::LocalEulerZ;
        if (!euler) {
            Set(*go, track, track.Evaluate(time));
            continue;
        }
        // Only neighbouring Euler tracks of one object share a write: X on A, Y on B, then Z on A
        // writes A twice, reading it afresh the second time.
        if (go != eulerTarget) {
            flush();
            eulerTarget = go;
            // Starting from the current angles keeps the axes that have no track unchanged.
            angles = read = go->GetTransform().LocalEulerAngles();
        }
        const int axis = track.property == AnimProperty::LocalEulerX   ? 0
                         : track.property == AnimProperty::LocalEulerY ? 1
                                                                       : 2;
        angles[axis] = track.Evaluate(time);
    }
    // The last object's angles have no following track to trigger their write.
    flush();
}

} // namespace engine
