/*
 * Turns the data of an animation graph into layers of states and transitions, and back. A
 * condition is packed into a single text by its codec. When a graph has been read, each layer is
 * checked for names that lead nowhere, which lets `Animator` look up the target of a transition
 * without a test of its own.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/data/References.h"

#include <fmt/core.h>

#include <charconv>

namespace fennick::inline engine {

void GraphState::Describe(TypeBuilder<GraphState>& type) {
    type.Field("clip", &GraphState::clip).Field("speed", &GraphState::speed).AfterRead([](const GraphState& state) {
        Expect(state.speed > 0, "a speed above 0");
    });
}

void Codec<GraphCondition>::Read(GraphCondition& condition, const DataReader& data) {
    const std::string_view text = data.Text();
    const std::size_t equals = text.find('=');
    // No number, so it asks for a flag: "Jump" becomes Jump with 1, and "!Jump" becomes Jump with
    // 0.
    if (equals == std::string_view::npos) {
        const bool isNegated = text.starts_with('!');
        condition = {std::string(text.substr(isNegated ? 1 : 0)), isNegated ? 0 : 1};
        return;
    }
    // All before the sign is the name, so a leading "!" has no special meaning in this form.
    condition.parameter = text.substr(0, equals);
    const auto [end, error] = std::from_chars(text.begin() + equals + 1, text.end(), condition.value);
    // `from_chars` stops at the first character that does not fit, so "Level=2x" reads a 2 and is
    // refused only because text remains. "Level=" gives an error outright.
    if (error != std::errc() || end != text.end()) {
        data.Expected(R"("Name", "!Name" or "Name=2")");
    }
}

void Codec<GraphCondition>::Write(const GraphCondition& condition, const DataWriter& data) {
    // The long form serves for flags too: "!Jump" is written as "Jump=0", which reads back as the
    // same condition.
    data.Text(fmt::format("{}={}", condition.parameter, condition.value));
}

void GraphTransition::Describe(TypeBuilder<GraphTransition>& type) {
    type.Field("from", &GraphTransition::from)
        .Field("to", &GraphTransition::to)
        .Field("when", &GraphTransition::when)
        .Field("after", &GraphTransition::after)
        .Field("fade", &GraphTransition::fade);
}

void GraphLayer::Describe(TypeBuilder<GraphLayer>& type) {
    type.Field("start", &GraphLayer::start)
        .Field("states", &GraphLayer::states)
        .Field("transitions", &GraphLayer::transitions);
}

void AnimationGraph::Describe(TypeBuilder<AnimationGraph>& type) {
    // Puts the fields of layer 0 at the top level of the asset, beside the list of further layers.
    type.Base<GraphLayer>()
        .Field("parameters", &AnimationGraph::_parameters)
        .Field("layers", &AnimationGraph::_layers)
        .Field("fade", &AnimationGraph::_fade)
        .AfterRead([](const AnimationGraph& graph) {
            // Index 0 is the graph itself, so its own states go through the same check as the
            // further layers.
            for (int layer = 0; layer < graph.LayerCount(); ++layer) {
                graph.Check(graph.Layer(layer));
            }
        });
}

std::optional<ParameterKind> AnimationGraph::FindParameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found != _parameters.end() ? std::optional(found->second) : std::nullopt;
}

// States are looked up within the layer, so a transition cannot lead into another one. Parameters
// belong to the graph, and all layers share them.
void AnimationGraph::Check(const GraphLayer& layer) const {
    const auto expectState = [&](const std::string& name) {
        Expect(layer.states.contains(name), fmt::format("a state \"{}\" in the layer that names it", name));
    };
    // An empty start or `from` has a meaning of its own and is let through; `to` must always name
    // a state.
    if (!layer.start.empty()) {
        expectState(layer.start);
    }
    for (const GraphTransition& transition : layer.transitions) {
        expectState(transition.to);
        if (!transition.from.empty()) {
            expectState(transition.from);
        }
        for (const GraphCondition& condition : transition.when) {
            Expect(_parameters.contains(condition.parameter), fmt::format("a parameter \"{}\"", condition.parameter));
        }
    }
}

} // namespace fennick::inline engine
