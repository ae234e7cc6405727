#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/ClipMixer.h"

namespace fennick::inline engine {

/// A state that an animator is playing.
struct PlayingState {
    std::string_view name;
    /// In seconds, at speed 1.
    float length = 0;
    /// The state's own multiplier, without the animator's.
    float speed = 1;
    /// How many lengths have been played.
    float progress = 0;
};

/// Runs an `AnimationGraph` on the parts below its object. A state or parameter that the graph lacks is logged as a
/// warning, and changes nothing.
class Animator final : public AnimationDriver {
public:
    static constexpr int AnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);

    /// Enters the state inside this call, even if it is the current one; the parts follow over the graph's fade.
    void Play(std::string_view state, int layer = AnyLayer, float progress = 0);

    /// A state stays the current one until the transition out of it has ended.
    std::optional<PlayingState> CurrentState(int layer = 0);

    /// The target of the transition under way.
    std::optional<PlayingState> NextState(int layer = 0);

    /// It stays set until a transition uses it.
    void SetTrigger(const AnimatorParameter& parameter) { Set(parameter, ParameterKind::Trigger, 1); }
    void SetBool(const AnimatorParameter& parameter, bool value) { Set(parameter, ParameterKind::Bool, value); }
    void SetInteger(const AnimatorParameter& parameter, int value) { Set(parameter, ParameterKind::Integer, value); }

    /// 1 or 0 for a flag or trigger.
    int ValueOf(const AnimatorParameter& parameter) const { return Value(parameter.Name()); }

private:
    struct Layer {
        ClipMixer mixer;
        /// The state last entered, and the one before it that a cross-fade is leaving.
        std::string entered;
        std::string left;
    };

    void Bind(Rig& rig) override;
    void Animate(float seconds, const Rig& rig, PartPoses& pose, DueEvents& due) override;
    void Rewind() override;

    /// Enters the start states if that has not been done, and gives the number of layers.
    int Prepare();
    bool Enter(int layer, std::string_view state, float progress);
    std::optional<PlayingState> Report(int layer, const std::string& state, const Playhead& playhead) const;

    bool IsOpen(const GraphTransition& transition, const Layer& layer) const;
    void Take(const GraphTransition& transition, int layer);

    void Set(const AnimatorParameter& parameter, ParameterKind kind, int value);
    int Value(const std::string& parameter) const;
    bool IsTrigger(const GraphCondition& condition) const;

    Asset<AnimationGraph> _graph;

    std::vector<Layer> _layers;
    std::map<std::string, int> _values;
};

} // namespace fennick::inline engine
