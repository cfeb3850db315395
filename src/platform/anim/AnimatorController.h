// An animation state machine's definition, read from a JSON asset in
// assets/animators/: its parameters, clips, states (a clip or a one-dimensional
// blend of clips by a float) and the transitions between them.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/assets/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ParameterType { Bool, Float, Int, Trigger };

struct ParameterDefinition {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    size_t parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct BlendMotion {
    size_t clip = 0;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::optional<size_t> clip;
    // A one-dimensional blend: motions sorted by threshold, weighted by a float parameter.
    std::optional<size_t> blendParameter;
    std::vector<BlendMotion> motions;
    float speed = 1;
    // Seconds of one pass through the state (its clip, or its longest motion).
    float length = 0;
    bool loop = false;
};

struct AnimatorTransition {
    std::optional<size_t> from;  // none: from any state
    size_t to = 0;
    std::vector<TransitionCondition> conditions;
    // Normalised state time the transition waits for, if any.
    std::optional<float> exitTime;
    float duration = 0;  // blend seconds
};

class AnimatorController {
public:
    std::string file;
    std::vector<ParameterDefinition> parameters;
    std::vector<AnimationBinding> bindings;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    size_t defaultState = 0;

    std::optional<size_t> parameterIndex(std::string_view name) const;
    std::optional<size_t> stateIndex(std::string_view name) const;

    // Reads a controller document; AssetError naming the file and the JSON path of a fault.
    static std::shared_ptr<AnimatorController> parse(const Json& doc, const std::string& file);
};
