#pragma once

#include "engine/animation/AnimationClip.h"

namespace fennick::inline engine {

/// A trigger is a flag that the transition it sets off clears again.
enum class ParameterKind { Trigger, Bool, Integer };

struct GraphState {
    static void Describe(TypeBuilder<GraphState>& type);

    /// Without one, the state shows the rest pose, or the layers below.
    Asset<AnimationClip> clip;
    float speed = 1;
};

/// What a transition asks of one parameter.
struct GraphCondition {
    std::string parameter;
    int value = 1;
};

/// `"Name"` for a trigger or a true flag, `"!Name"` for a false one, `"Name=2"` for an integer.
template <>
struct Codec<GraphCondition> {
    static void Read(GraphCondition& condition, const DataReader& data);
    static void Write(const GraphCondition& condition, const DataWriter& data);
};

struct GraphTransition {
    static void Describe(TypeBuilder<GraphTransition>& type);

    /// Empty for any state. Such a transition restarts its own target only for a trigger.
    std::string from;
    std::string to;
    std::vector<GraphCondition> when;
    /// How many of its lengths the state must have played. Without conditions, it is 1 unless given.
    std::optional<float> after;
    /// Seconds; the graph's own unless given.
    std::optional<float> fade;
};

/// One state machine. Of the transitions that could be taken, the first is.
struct GraphLayer {
    static void Describe(TypeBuilder<GraphLayer>& type);

    std::map<std::string, GraphState, std::less<>> states;
    /// Empty to begin in no state.
    std::string start;
    std::vector<GraphTransition> transitions;
};

/// The states that an `Animator` can be in, and the ways between them. The asset's own states are layer 0; further
/// layers play at the same time, and cover those before them in what they key.
class AnimationGraph final : public DataAsset, public GraphLayer {
public:
    static void Describe(TypeBuilder<AnimationGraph>& type);

    int LayerCount() const { return 1 + static_cast<int>(_layers.size()); }
    const GraphLayer& Layer(int index) const { return index == 0 ? *this : _layers.at(index - 1); }

    std::optional<ParameterKind> FindParameter(std::string_view name) const;

    /// The seconds that a change of state takes to show.
    float Fade() const { return _fade; }

private:
    void Check(const GraphLayer& layer) const;

    std::map<std::string, ParameterKind, std::less<>> _parameters;
    std::vector<GraphLayer> _layers;
    float _fade = 0.15f;
};

} // namespace fennick::inline engine
