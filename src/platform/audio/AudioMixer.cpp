/*
 * Keeps volume groups as a map from name to parent name and decibels, with a second map from
 * parameter names to groups. Setting a parameter only stores decibels; groupGain works out the
 * linear gain on each call by walking up to the root. Groups have to be added parents first, and
 * the file loader follows the same rule, so the order of its list matters.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/assets/AssetDatabase.h"

#include <cmath>

// The negated test also sends NaN to silence. 0 dB gives 1, -20 dB gives 0.1, and -80 dB gives
// exactly 0 rather than 0.0001. Values above 0 amplify: 20 dB gives 10.
float decibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::kSilentDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

std::shared_ptr<AudioMixer> AudioMixer::standard() {
    auto m = std::make_shared<AudioMixer>();
    m->addGroup("Master");
    m->addGroup("Music", "Master");
    m->addGroup("Effects", "Master");
    m->expose("volMaster", "Master");
    m->expose("volMusic", "Music");
    m->expose("volEffects", "Effects");
    return m;
}

// A parent must already be there and a taken name is refused, so a group can't become its own
// ancestor. groupGain needs this to come to an end.
bool AudioMixer::addGroup(const std::string& name, const std::string& parent) {
    if (name.empty() || groups_.count(name) || (!parent.empty() && !groups_.count(parent))) return false;
    groups_[name] = Group{parent, 0};
    return true;
}

// Exposing a parameter again points it at the new group, and several parameters may share one
// group.
bool AudioMixer::expose(const std::string& parameter, const std::string& group) {
    if (!groups_.count(group)) return false;
    exposed_[parameter] = group;
    return true;
}

bool AudioMixer::setFloat(const std::string& parameter, float decibels) {
    auto it = exposed_.find(parameter);
    // NaN is refused here, so the stored volume stays as it was.
    if (it == exposed_.end() || std::isnan(decibels)) return false;
    groups_[it->second].decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::getFloat(const std::string& parameter) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return std::nullopt;
    return groups_.at(it->second).decibels;
}

// Music at -20 dB under Master at -20 dB gives 0.1 * 0.1 = 0.01. One silent ancestor makes the
// result 0.
float AudioMixer::groupGain(const std::string& group) const {
    float gain = 1;
    // Bounded walk: a group's parent always exists before it, so there are no cycles.
    for (auto it = groups_.find(group); it != groups_.end(); it = groups_.find(it->second.parent)) {
        gain *= decibelsToGain(it->second.decibels);
        if (it->second.parent.empty()) break;
    }
    return gain;
}

std::shared_ptr<AudioMixer> loadAudioMixer(AssetDatabase& assets, const std::string& path) {
    // j refers into the document, so doc has to stay alive until the end of the function.
    auto doc = assets.jsonDocument(path);
    const Json& j = *doc;
    auto mixer = std::make_shared<AudioMixer>();
    if (!j.is_object() || !j.contains("groups") || !j["groups"].is_array()) throw AssetError(path + ": a mixer needs a \"groups\" list");
    for (size_t i = 0; i < j["groups"].size(); ++i) {
        const Json& g = j["groups"][i];
        std::string where = path + ": groups[" + std::to_string(i) + "]";
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) throw AssetError(where + " needs a \"name\"");
        std::string parent = g.contains("parent") && g["parent"].is_string() ? g["parent"].get<std::string>() : "";
        if (!mixer->addGroup(g["name"].get<std::string>(), parent))
            throw AssetError(where + ": the name is taken or the parent \"" + parent + "\" comes later or is unknown");
    }
    if (j.contains("exposed")) {
        if (!j["exposed"].is_object()) throw AssetError(path + ": \"exposed\" maps parameter names to groups");
        for (auto& [param, group] : j["exposed"].items()) {
            if (!group.is_string() || !mixer->expose(param, group.get<std::string>()))
                throw AssetError(path + ": exposed." + param + " names no group of the mixer");
        }
    }
    return mixer;
}
