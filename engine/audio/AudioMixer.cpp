/*
 * Stores volumes as named decibel parameters and converts them to linear gain on request. A group
 * keeps only its parameter's name and a weak link to the mixer, so a changed parameter shows up in
 * the next Gain call, with no update pushed to the groups.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Gains multiply up the chain: a group at -20 dB (0.1) under a parent at -20 dB gives 0.01. A
    // group without a parameter leaves the product unchanged.
    for (const AudioMixerGroup* g = this; g; g = g->m_parent.get()) {
        auto mixer = g->m_mixer.lock();
        // Callers can hold a group longer than its mixer; the product so far is then dropped too.
        if (!mixer) return 1.0f;
        float db = 0.0f;
        if (!g->m_volumeParameter.empty() && mixer->GetFloat(g->m_volumeParameter, db))
            gain *= AudioMixer::DecibelsToGain(db);
    }
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::make_shared<AudioMixer>(Key{}, std::move(name));
    mixer->m_master = std::make_shared<AudioMixerGroup>();
    mixer->m_master->m_name = "Master";
    // The mixer owns its groups, so this link is weak to avoid a cycle that would keep both alive.
    mixer->m_master->m_mixer = mixer;
    mixer->m_groups.push_back(mixer->m_master);
    return mixer;
}

AudioMixer::AudioMixer(Key, std::string name) : m_name(std::move(name)) {}

void AudioMixer::ExposeParameter(std::string name, float defaultDecibels) {
    const float v = std::clamp(defaultDecibels, kMinDecibels, kMaxDecibels);
    // Exposing a name again overwrites both its current value and its default.
    m_parameters[std::move(name)] = {v, v};
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->m_name = std::move(name);
    group->m_mixer = weak_from_this();
    // The check keeps a parameter shared with another group from being reset to 0 dB. It must run
    // before the name is moved away below.
    if (!volumeParameter.empty() && !m_parameters.contains(volumeParameter)) ExposeParameter(volumeParameter);
    group->m_volumeParameter = std::move(volumeParameter);
    group->m_parent = parent ? std::move(parent) : m_master;
    m_groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    // Names may repeat; the earliest added group wins, and the master is first.
    for (const auto& g : m_groups)
        if (g->Name() == name) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) {
        Log::Warning("Audio mixer '" + m_name + "' has no exposed parameter '" + std::string(name) + "'");
        return false;
    }
    // NaN fails every comparison, so clamp would let it through.
    if (std::isnan(decibels)) {
        Log::Warning("Audio mixer '" + m_name + "': parameter '" + std::string(name) +
                     "' set to NaN, ignored");
        return false;
    }
    it->second.value = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    decibels = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negation so that NaN also gives silence. Exactly -80 dB gives 0, not 0.0001.
    if (!(decibels > kMinDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    // Keeps zero, negative and NaN gains away from log10. Above that, 0.5 gives about -6 dB, and
    // 100 would be 40 dB but is held at 20.
    if (!(gain > 0.0f)) return kMinDecibels;
    return std::clamp(20.0f * std::log10(gain), kMinDecibels, kMaxDecibels);
}

} // namespace engine
