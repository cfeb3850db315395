// An audio mixer: groups in a tree (Master -> Music, Master -> Effects) and exposed
// float parameters, in decibels, that set a group's volume by name. 0 dB is full
// volume, -80 dB and below is silent.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetDatabase;

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;

    // Master, Music and Effects with "volMaster", "volMusic", "volEffects".
    static std::shared_ptr<AudioMixer> standard();

    // A group under `parent` (empty: a root). False when the name is taken or the parent unknown.
    bool addGroup(const std::string& name, const std::string& parent = "");
    bool hasGroup(const std::string& name) const { return groups_.count(name) > 0; }
    bool expose(const std::string& parameter, const std::string& group);

    // False when there is no exposed parameter of that name.
    bool setFloat(const std::string& parameter, float decibels);
    std::optional<float> getFloat(const std::string& parameter) const;

    // The group's linear gain: its own volume times its parents'. Unknown groups give 1.
    float groupGain(const std::string& group) const;

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };
    std::map<std::string, Group> groups_;
    std::map<std::string, std::string> exposed_;
};

float decibelsToGain(float decibels);

// A mixer file (JSON): {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
// "exposed": {"volMusic": "Music"}}. AudioClipError-style messages name the file.
std::shared_ptr<AudioMixer> loadAudioMixer(AssetDatabase& assets, const std::string& path);
