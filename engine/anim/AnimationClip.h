#pragma once
// Animation clips defined in code: tracks of keyframed properties on the animated object or a child
// (found by a path of names, "Body/Shadow"), and events at marked times that call a component method.

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScale, // LocalScale: all three axes
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    Active, // the object is active while the value is above 0.5
    CanvasGroupAlpha,
    GraphicAlpha, // opacity of the UI image or label on the object
    Custom,       // the track's own setter
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimationTrack {
    std::string path; // "" for the animated object itself
    AnimProperty property = AnimProperty::LocalPositionX;
    std::vector<Keyframe> keys;                     // sorted by time
    bool stepped = false;                           // hold each value until the next key instead of blending
    std::function<void(GameObject&, float)> setter; // for Custom

    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function; // for log lines
    std::function<void(GameObject&)> call;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false)
        : m_name(std::move(name)), m_length(length > 0.0f ? length : 0.0f), m_loop(loop) {}

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }

    AnimationClip& AddTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys,
                            bool stepped = false);
    AnimationClip& AddCustomTrack(std::string path, std::function<void(GameObject&, float)> setter,
                                  std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, std::string name, std::function<void(GameObject&)> call);
    // An event that calls `method` of the component T on the animated object.
    template <class T> AnimationClip& AddEvent(float time, std::string name, void (T::*method)()) {
        return AddEvent(time, name, [method, name](GameObject& go) {
            if (T* target = go.GetComponent<T>())
                (target->*method)();
            else
                Log::Warning("The animation event '" + name + "' on '" + go.Name() + "' has no receiver.");
        });
    }

    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    // Puts every track at `time` on `root`.
    void Apply(GameObject& root, float time) const;

private:
    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};

} // namespace engine
