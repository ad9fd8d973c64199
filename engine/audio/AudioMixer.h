#pragma once
// A mixer: named float parameters in decibels, and groups whose volume follows one of them. A source
// routed to a group is heard at its own volume times the group's gain (and that of the group's parents).
//
//   auto mixer = engine::AudioMixer::Create("Main");
//   mixer->ExposeParameter("MusicVolume", 0.0f);
//   auto music = mixer->AddGroup("Music", "MusicVolume");
//   source.SetOutputAudioMixerGroup(music);
//   mixer->SetFloat("MusicVolume", -80.0f); // silent

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return m_name; }
    // The mixer this group belongs to (none once the mixer is gone).
    std::shared_ptr<AudioMixer> Mixer() const { return m_mixer.lock(); }
    const std::string& VolumeParameter() const { return m_volumeParameter; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return m_parent; }
    // Linear gain of this group and its parents; 1 when the mixer is gone.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string m_name;
    std::weak_ptr<AudioMixer> m_mixer;
    std::string m_volumeParameter;
    std::shared_ptr<AudioMixerGroup> m_parent;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
    struct Key {};

public:
    static constexpr float kMinDecibels = -80.0f; // and below: silent
    static constexpr float kMaxDecibels = 20.0f;

    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(Key, std::string name);

    const std::string& Name() const { return m_name; }
    // The group every other group feeds into.
    const std::shared_ptr<AudioMixerGroup>& Master() const { return m_master; }

    // Makes a parameter settable, with its default value in decibels.
    void ExposeParameter(std::string name, float defaultDecibels = 0.0f);
    // A group under `parent` (the master group when none) whose volume follows `volumeParameter` (none for
    // a fixed unit gain). The parameter is exposed with a default of 0 dB if it is not yet.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {},
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Sets an exposed parameter (kept within [kMinDecibels, kMaxDecibels]). An unknown name or a value
    // that is not a number is logged and changes nothing; both give false.
    bool SetFloat(std::string_view name, float decibels);
    // Reads an exposed parameter; false (and `decibels` untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;
    // Returns a parameter to its default.
    bool ClearFloat(std::string_view name);

    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

private:
    struct Parameter {
        float value;
        float defaultValue;
    };
    std::string m_name;
    std::map<std::string, Parameter, std::less<>> m_parameters;
    std::shared_ptr<AudioMixerGroup> m_master;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
};

} // namespace engine
