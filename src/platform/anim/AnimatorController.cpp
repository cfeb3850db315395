/*
 * Turns a JSON document into a state machine whose parts refer to each other by index instead of
 * by name. AnimatorController::parse reads parameters, clips, states, the default state and then
 * transitions, because the later parts look names up in the lists filled before them. The
 * file-local helpers share a Reader, which throws an AssetError at the first fault, so a caller
 * gets a whole controller or none. Curves from different clips meet in one bindings list, which
 * grows while the clips are read.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <map>

namespace {

// Checked access to JSON values: a getter returns the value in the expected form or ends in fail.
// The path arguments only serve the message; they don't select anything in the document.
struct Reader {
    std::string file;

    // Being noreturn lets helpers such as propertyOf and clipIndex end with this call and no
    // return value. An empty path, the document itself, is printed as "/".
    [[noreturn]] void fail(const std::string& path, const std::string& message) const {
        throw AssetError(file + ": " + (path.empty() ? "/" : path) + ": " + message);
    }
    // The result refers into the document, so it is valid only as long as the document is. A value
    // that isn't an object is reported as lacking the key.
    const Json& member(const Json& obj, const char* key, const std::string& path) const {
        if (!obj.is_object() || !obj.contains(key)) fail(path, std::string("missing \"") + key + "\"");
        return obj.at(key);
    }
    std::string string(const Json& v, const std::string& path) const {
        if (!v.is_string()) fail(path, "expected a text");
        return v.get<std::string>();
    }
    // Booleans count as 1 and 0, so a bool parameter's default or a key of an "active" curve can
    // be written as true or false.
    float number(const Json& v, const std::string& path) const {
        if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
        if (!v.is_number()) fail(path, "expected a number");
        return v.get<float>();
    }
    const Json& array(const Json& v, const std::string& path) const {
        if (!v.is_array()) fail(path, "expected a list");
        return v;
    }
};

// Finds or adds the entry for an object and property, so two clips that fade the same path get the
// same index. Entries are only appended, which keeps the indices already stored in curves valid.
size_t bindingFor(AnimatorController& c, const std::string& path, AnimatedProperty p) {
    for (size_t i = 0; i < c.bindings.size(); ++i)
        if (c.bindings[i].path == path && c.bindings[i].property == p) return i;
    c.bindings.push_back({path, p});
    return c.bindings.size() - 1;
}

AnimatedProperty propertyOf(const Reader& r, const std::string& s, const std::string& path) {
    if (s == "position") return AnimatedProperty::Position;
    if (s == "rotation") return AnimatedProperty::Rotation;
    if (s == "scale") return AnimatedProperty::Scale;
    if (s == "active") return AnimatedProperty::Active;
    if (s == "alpha") return AnimatedProperty::Alpha;
    r.fail(path, "unknown property '" + s + "' (position, rotation, scale, active or alpha)");
}

ConditionMode modeOf(const Reader& r, const std::string& s, const std::string& path) {
    static const std::map<std::string, ConditionMode> modes = {{"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
                                                               {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
                                                               {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
    auto it = modes.find(s);
    if (it == modes.end()) r.fail(path, "unknown condition mode '" + s + "' (if, ifNot, greater, less, equals, notEqual)");
    return it->second;
}

ParameterType typeOf(const Reader& r, const std::string& s, const std::string& path) {
    if (s == "bool") return ParameterType::Bool;
    if (s == "float") return ParameterType::Float;
    if (s == "int") return ParameterType::Int;
    if (s == "trigger") return ParameterType::Trigger;
    r.fail(path, "unknown parameter type '" + s + "' (bool, float, int or trigger)");
}

// Appends one clip to the controller, adding bindings as its curves need them. A fault part of the
// way through leaves those bindings behind, which is harmless because parse then drops the whole
// controller.
void readClip(const Reader& r, AnimatorController& c, const std::string& name, const Json& j, const std::string& path) {
    AnimationClip clip;
    clip.name = name;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) r.fail(jsonPathJoin(path, "loop"), "expected true or false");
        clip.loop = j["loop"].get<bool>();
    }
    float lastKey = 0;
    const Json& curves = r.array(r.member(j, "curves", path), jsonPathJoin(path, "curves"));
    for (size_t i = 0; i < curves.size(); ++i) {
        std::string cp = jsonPathJoin(jsonPathJoin(path, "curves"), i);
        const Json& cj = curves[i];
        std::string objPath = cj.contains("path") ? r.string(cj["path"], jsonPathJoin(cp, "path")) : "";
        AnimatedProperty prop = propertyOf(r, r.string(r.member(cj, "property", cp), jsonPathJoin(cp, "property")), cp);
        AnimationCurve curve;
        curve.binding = bindingFor(c, objPath, prop);
        // The width counts the time as well: 2 for [time, value], 4 for [time, x, y, z].
        size_t width = prop == AnimatedProperty::Active || prop == AnimatedProperty::Alpha ? 2 : 4;
        const Json& keys = r.array(r.member(cj, "keys", cp), jsonPathJoin(cp, "keys"));
        if (keys.empty()) r.fail(jsonPathJoin(cp, "keys"), "a curve needs at least one key");
        for (size_t k = 0; k < keys.size(); ++k) {
            std::string kp = jsonPathJoin(jsonPathJoin(cp, "keys"), k);
            if (!keys[k].is_array() || keys[k].size() != width)
                r.fail(kp, width == 2 ? "expected [time, value]" : "expected [time, x, y, z]");
            Keyframe key;
            key.time = r.number(keys[k][0], kp);
            // Slot 0 holds the time, so slot a fills component a - 1: [0.5, 1, 2, 3] gives time
            // 0.5 and value (1, 2, 3). With a width of 2 only x is set and the rest stays 0.
            for (size_t a = 1; a < width; ++a) key.value[a - 1] = r.number(keys[k][a], kp);
            // Equal times pass and only a step back is refused: 0, 1, 1 is accepted, 0, 1, 0.5 is
            // not.
            if (!curve.keys.empty() && key.time < curve.keys.back().time) r.fail(kp, "keys must be in time order");
            lastKey = std::max(lastKey, key.time);
            curve.keys.push_back(key);
        }
        clip.curves.push_back(std::move(curve));
    }
    // Without a written length the clip lasts until the latest key of all its curves: curves
    // ending at 0.5 and 1.2 give 1.2. A written length is taken as it is, even when keys lie
    // beyond it.
    clip.length = j.contains("length") ? r.number(j["length"], jsonPathJoin(path, "length")) : lastKey;
    c.clips.push_back(std::move(clip));
}

size_t clipIndex(const Reader& r, const AnimatorController& c, const Json& v, const std::string& path) {
    std::string name = r.string(v, path);
    for (size_t i = 0; i < c.clips.size(); ++i)
        if (c.clips[i].name == name) return i;
    r.fail(path, "unknown clip '" + name + "'");
}

// Works only once the parameters are read, as blends and conditions need; stateRef likewise needs
// the full list of states.
size_t parameterRef(const Reader& r, const AnimatorController& c, const Json& v, const std::string& path) {
    std::string name = r.string(v, path);
    if (auto i = c.parameterIndex(name)) return *i;
    r.fail(path, "unknown parameter '" + name + "'");
}

size_t stateRef(const Reader& r, const AnimatorController& c, const Json& v, const std::string& path) {
    std::string name = r.string(v, path);
    if (auto i = c.stateIndex(name)) return *i;
    r.fail(path, "unknown state '" + name + "'");
}

}  // namespace

// parse refuses a second parameter or state of the same name, so the first match is the only one
// in a parsed controller. It also uses the empty result to detect such duplicates.
std::optional<size_t> AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    return std::nullopt;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const Json& doc, const std::string& file) {
    Reader r{file};
    auto c = std::make_shared<AnimatorController>();
    c->file = file;
    if (!doc.is_object()) r.fail("", "expected an object");

    if (doc.contains("parameters")) {
        const Json& ps = r.array(doc["parameters"], "/parameters");
        for (size_t i = 0; i < ps.size(); ++i) {
            std::string p = jsonPathJoin("/parameters", i);
            ParameterDefinition def;
            def.name = r.string(r.member(ps[i], "name", p), p + "/name");
            if (c->parameterIndex(def.name)) r.fail(p + "/name", "parameter '" + def.name + "' is defined twice");
            def.type = typeOf(r, r.string(r.member(ps[i], "type", p), p + "/type"), p + "/type");
            if (ps[i].contains("default")) def.defaultValue = r.number(ps[i]["default"], p + "/default");
            c->parameters.push_back(def);
        }
    }
    if (doc.contains("clips")) {
        if (!doc["clips"].is_object()) r.fail("/clips", "expected an object of clips by name");
        for (auto& [name, cj] : doc["clips"].items()) readClip(r, *c, name, cj, jsonPathJoin("/clips", name));
    }

    const Json& states = r.array(r.member(doc, "states", ""), "/states");
    if (states.empty()) r.fail("/states", "a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string p = jsonPathJoin("/states", i);
        AnimatorState s;
        s.name = r.string(r.member(states[i], "name", p), p + "/name");
        if (c->stateIndex(s.name)) r.fail(p + "/name", "state '" + s.name + "' is defined twice");
        if (states[i].contains("speed")) s.speed = r.number(states[i]["speed"], p + "/speed");
        // A clip takes precedence when a state has both a clip and a blend. A state with neither
        // is accepted and keeps length 0 without looping.
        if (states[i].contains("clip")) {
            s.clip = clipIndex(r, *c, states[i]["clip"], p + "/clip");
            // Length and loop are copied, so changing the clip afterwards doesn't change the
            // state.
            s.length = c->clips[*s.clip].length;
            s.loop = c->clips[*s.clip].loop;
        } else if (states[i].contains("blend")) {
            const Json& b = states[i]["blend"];
            std::string bp = p + "/blend";
            s.blendParameter = parameterRef(r, *c, r.member(b, "parameter", bp), bp + "/parameter");
            if (c->parameters[*s.blendParameter].type != ParameterType::Float) r.fail(bp + "/parameter", "a blend needs a float parameter");
            const Json& ms = r.array(r.member(b, "motions", bp), bp + "/motions");
            if (ms.empty()) r.fail(bp + "/motions", "a blend needs at least one motion");
            for (size_t m = 0; m < ms.size(); ++m) {
                std::string mp = jsonPathJoin(bp + "/motions", m);
                BlendMotion motion;
                motion.clip = clipIndex(r, *c, r.member(ms[m], "clip", mp), mp + "/clip");
                motion.threshold = r.number(r.member(ms[m], "threshold", mp), mp + "/threshold");
                // Motions of 1.0 and 1.5 seconds give a state of 1.5, and one looping motion is
                // enough to make the whole state loop.
                s.length = std::max(s.length, c->clips[motion.clip].length);
                s.loop = s.loop || c->clips[motion.clip].loop;
                s.motions.push_back(motion);
            }
            // The file may list motions in any order; those with equal thresholds keep the order
            // they were written in.
            std::stable_sort(s.motions.begin(), s.motions.end(),
                             [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
        }
        c->states.push_back(std::move(s));
    }
    // Resolved after the loop so that it can name any state; without it the first state is the
    // default.
    c->defaultState = doc.contains("defaultState") ? stateRef(r, *c, doc["defaultState"], "/defaultState") : 0;

    if (doc.contains("transitions")) {
        const Json& ts = r.array(doc["transitions"], "/transitions");
        for (size_t i = 0; i < ts.size(); ++i) {
            std::string p = jsonPathJoin("/transitions", i);
            AnimatorTransition t;
            std::string from = r.string(r.member(ts[i], "from", p), p + "/from");
            // "Any" is a reserved word here and leaves from empty, so a state with that name can
            // be a target but not a source.
            if (from != "Any") t.from = stateRef(r, *c, ts[i]["from"], p + "/from");
            t.to = stateRef(r, *c, r.member(ts[i], "to", p), p + "/to");
            // A negative duration becomes 0.
            if (ts[i].contains("duration")) t.duration = std::max(0.0f, r.number(ts[i]["duration"], p + "/duration"));
            // A null exit time counts as absent, while a written 0 is a real exit time and
            // satisfies the check below without conditions.
            if (ts[i].contains("exitTime") && !ts[i]["exitTime"].is_null()) t.exitTime = r.number(ts[i]["exitTime"], p + "/exitTime");
            if (ts[i].contains("conditions")) {
                const Json& cs = r.array(ts[i]["conditions"], p + "/conditions");
                for (size_t k = 0; k < cs.size(); ++k) {
                    std::string cp = jsonPathJoin(p + "/conditions", k);
                    TransitionCondition cond;
                    cond.parameter = parameterRef(r, *c, r.member(cs[k], "parameter", cp), cp + "/parameter");
                    // A condition without a mode is If, and one without a threshold keeps 0.
                    cond.mode = cs[k].contains("mode") ? modeOf(r, r.string(cs[k]["mode"], cp + "/mode"), cp + "/mode") : ConditionMode::If;
                    if (cs[k].contains("threshold")) cond.threshold = r.number(cs[k]["threshold"], cp + "/threshold");
                    t.conditions.push_back(cond);
                }
            }
            if (t.conditions.empty() && !t.exitTime) r.fail(p, "a transition needs conditions or an exit time");
            c->transitions.push_back(std::move(t));
        }
    }
    return c;
}
