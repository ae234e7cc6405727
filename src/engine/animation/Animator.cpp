/*
 * Plays a graph with one `ClipMixer` for each layer. `Play`, the state queries and the frame
 * itself go through `Prepare` first, so the start states are entered by whichever comes first. In
 * a frame, each layer takes at most one transition, moves on, and is mixed over the pose left by
 * the layers before it. Parameter values are shared, so a trigger used by one layer is already
 * cleared for those after it.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

namespace fennick::inline engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<AnimationDriver>()
        .Field("graph", &Animator::_graph)
        .Operation<std::string>("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(std::string_view state, int layer, float progress) {
    for (int each = 0, count = Prepare(); each < count; ++each) {
        // With `AnyLayer`, only the first layer that has the state enters it. A layer number out
        // of range matches none and ends in the warning.
        if ((layer == AnyLayer || layer == each) && Enter(each, state, progress)) {
            return;
        }
    }
    Log::Warning("{} has no state \"{}\"{}", Label(), state,
                 layer == AnyLayer ? "" : fmt::format(" on layer {}", layer));
}

std::optional<PlayingState> Animator::CurrentState(int layer) {
    if (layer < 0 || layer >= Prepare()) {
        return std::nullopt;
    }
    const auto& [mixer, entered, left] = _layers[layer];
    // During a cross-fade, `entered` already names the target while the mixer's current playhead
    // is still the old one, so the name has to come from `left`. Halfway from Walk to Run, this
    // reports Walk and `NextState` reports Run.
    return Report(layer, mixer.Next() ? left : entered, mixer.Current());
}

std::optional<PlayingState> Animator::NextState(int layer) {
    if (layer < 0 || layer >= Prepare()) {
        return std::nullopt;
    }
    const std::optional<Playhead>& next = _layers[layer].mixer.Next();
    return next ? Report(layer, _layers[layer].entered, *next) : std::nullopt;
}

std::optional<PlayingState> Animator::Report(int layer, const std::string& state, const Playhead& playhead) const {
    const auto& states = _graph->Layer(layer).states;
    const auto found = states.find(state);
    if (found == states.end()) {
        return std::nullopt;
    }
    const auto& [clip, speed] = found->second;
    // The name is a view of the graph's own key, so it does not depend on the string passed in.
    return PlayingState{found->first, clip ? clip->Length() : 0, speed, playhead.Progress()};
}

// Adds only the layers still missing, so repeated calls change nothing until `Rewind` empties the
// list. Without a graph the count is 0, and the callers' loops do nothing.
int Animator::Prepare() {
    const int count = _graph ? _graph->LayerCount() : 0;
    for (auto layer = static_cast<int>(_layers.size()); layer < count; ++layer) {
        _layers.emplace_back();
        // The layer must be in the list by now, as `Enter` writes to it. An empty start finds no
        // state, and the layer stays in none.
        Enter(layer, _graph->Layer(layer).start, 0);
    }
    return count;
}

bool Animator::Enter(int layer, std::string_view state, float progress) {
    const auto& states = _graph->Layer(layer).states;
    const auto found = states.find(state);
    if (found == states.end()) {
        return false;
    }
    _layers[layer].entered = found->first;
    // Drops any cross-fade under way. `left` may go stale, but it is read only during a
    // cross-fade, and `Take` sets it before starting one.
    _layers[layer].mixer.Play(Playhead(found->second.clip, found->second.speed, progress), _graph->Fade());
    return true;
}

void Animator::Bind(Rig& rig) {
    for (int layer = 0, count = Prepare(); layer < count; ++layer) {
        for (const auto& [name, state] : _graph->Layer(layer).states) {
            if (state.clip) {
                rig.Bind(Owner(), *state.clip);
            }
        }
    }
}

void Animator::Animate(float seconds, const Rig& rig, PartPoses& pose, DueEvents& due) {
    for (int index = 0, count = Prepare(); index < count; ++index) {
        Layer& layer = _layers[index];
        for (const GraphTransition& transition : _graph->Layer(index).transitions) {
            if (IsOpen(transition, layer)) {
                Take(transition, index);
                // Taking a transition changes `entered`, on which the remaining ones would be
                // judged. The mixer advances afterwards, so the new state moves in this same
                // frame.
                break;
            }
        }
        layer.mixer.Advance(seconds, due);
        layer.mixer.Mix(rig, pose);
    }
}

void Animator::Rewind() {
    _layers.clear();
    _values.clear();
}

bool Animator::IsOpen(const GraphTransition& transition, const Layer& layer) const {
    const auto isTrigger = [this](const GraphCondition& condition) { return IsTrigger(condition); };
    const auto isMet = [this](const GraphCondition& condition) {
        return Value(condition.parameter) == condition.value;
    };

    // From any state, a flag that stays true would restart its target over and over; a trigger is
    // cleared on use, so it may.
    const bool startsHere = transition.from.empty()
                                ? transition.to != layer.entered || std::ranges::any_of(transition.when, isTrigger)
                                : transition.from == layer.entered;
    // Nothing opens during a cross-fade, so a trigger set meanwhile waits for its end. The wait
    // counts lengths: at speed 1, an `after` of 0.5 on a clip of 2 seconds opens after 1 second.
    return startsHere && !layer.mixer.Next() && std::ranges::all_of(transition.when, isMet) &&
           layer.mixer.Current().HasPassed(transition.after.value_or(transition.when.empty() ? 1 : 0));
}

void Animator::Take(const GraphTransition& transition, int layer) {
    // Cleared so that one `SetTrigger` sets off one transition; flags and integers keep their
    // values.
    for (const GraphCondition& condition : transition.when) {
        if (IsTrigger(condition)) {
            _values[condition.parameter] = 0;
        }
    }
    auto& [mixer, entered, left] = _layers[layer];
    left = entered;
    entered = transition.to;
    // `at` finds the state because the graph checked its targets when it was read.
    const GraphState& state = _graph->Layer(layer).states.at(entered);
    mixer.CrossFade(Playhead(state.clip, state.speed), transition.fade.value_or(_graph->Fade()));
}

void Animator::Set(const AnimatorParameter& parameter, ParameterKind kind, int value) {
    // An unknown name gives an empty optional, which equals no kind, so it ends in the same
    // warning as a parameter of another kind.
    if (_graph && _graph->FindParameter(parameter.Name()) == kind) {
        _values[parameter.Name()] = value;
    } else {
        Log::Warning("{} has no {} parameter \"{}\"", Label(), EnumName(kind), parameter.Name());
    }
}

int Animator::Value(const std::string& parameter) const {
    const auto found = _values.find(parameter);
    // A parameter never set counts as 0, so "!Name" holds from the start.
    return found != _values.end() ? found->second : 0;
}

bool Animator::IsTrigger(const GraphCondition& condition) const {
    return _graph->FindParameter(condition.parameter) == ParameterKind::Trigger;
}

} // namespace fennick::inline engine
