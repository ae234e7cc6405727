/*
 * Turns the connections of a graph, which data gives as names, into direct pointers between its
 * nodes. Reading a graph, adding a node and connecting two nodes all end in the same linking pass,
 * which rebuilds each node's ports from its stored connections. The named connections are
 * therefore the lasting record and the ports are derived from them.
 */
#include "ui/graph/NodeGraph.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"

#include <algorithm>
#include <set>

namespace fennick::ui {

void NodeConnection::Describe(TypeBuilder<NodeConnection>& type) {
    type.Field("node", &NodeConnection::node).Field("port", &NodeConnection::port);
}

void Node::Describe(TypeBuilder<Node>& type) {
    type.Abstract().Field("name", &Node::name).Field("connections", &Node::connections);
}

const NodePort* Node::GetOutputPort(std::string_view portName) const {
    const auto found = std::ranges::find(_outputs, portName, &NodePort::Name);
    // The pointer goes into the node's own port list, which linking clears and refills, so don't
    // keep it across a later `AddNode`, `Connect` or `Link`.
    return found != _outputs.end() ? &*found : nullptr;
}

void NodeGraph::Describe(TypeBuilder<NodeGraph>& type) {
    // Linking waits until the whole graph has been read, so a connection may name a node that
    // stands later in the data.
    type.Field("nodes", &NodeGraph::nodes).AfterRead([](NodeGraph& graph) { graph.Link(); });
}

Node* NodeGraph::FindNode(std::string_view nodeName) const {
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node && node->name == nodeName; });
    return found != nodes.end() ? found->get() : nullptr;
}

Node& NodeGraph::AddNode(std::unique_ptr<Node> node) {
    if (node->name.empty() || FindNode(node->name)) {
        throw ArgumentError("A node needs a name of its own in the graph");
    }
    nodes.push_back(std::move(node));
    Link();
    return *nodes.back();
}

void NodeGraph::Connect(Node& from, std::string_view output, Node& to, std::string_view input) {
    from.connections[std::string(output)].push_back({to.name, std::string(input)});
    Link();
}

void NodeGraph::Link() {
    std::set<std::string_view> names;
    for (const auto& node : nodes) {
        Expect(!!node, "a node, not null");
        Expect(!node->name.empty() && names.insert(node->name).second, "a name of its own for each node");
    }
    // Targets are looked up only after the first pass has proved all names present and unique, so
    // a name can mean one node at most.
    for (const auto& node : nodes) {
        node->_graph = this;
        // Starting from empty ports lets linking run again and again without doubling the links.
        node->_outputs.clear();
        for (std::string& output : node->OutputNames()) {
            node->_outputs.emplace_back()._name = std::move(output);
        }
        for (const auto& [output, targets] : node->connections) {
            // All outputs of the node were added above, so the list no longer grows and this
            // iterator stays valid while links are added to the port.
            const auto port = std::ranges::find(node->_outputs, output, &NodePort::Name);
            Expect(port != node->_outputs.end(), "an output of " + node->name + " in place of " + output);
            for (const NodeConnection& target : targets) {
                Node* to = FindNode(target.node);
                Expect(to != nullptr, "a node of the graph in place of " + target.node);
                const std::vector<std::string> inputs = to->InputNames();
                Expect(!inputs.empty(), "a node with an input in place of " + target.node);
                // For example, a target with node "Shop" and no port, where Shop's inputs are
                // {"Show"}, becomes a link to Shop with port "Show".
                if (target.port.empty()) {
                    port->_connections.push_back({to, inputs.front()});
                } else {
                    Expect(std::ranges::find(inputs, target.port) != inputs.end(),
                           "an input of " + target.node + " in place of " + target.port);
                    port->_connections.push_back({to, target.port});
                }
            }
        }
    }
}

} // namespace fennick::ui
