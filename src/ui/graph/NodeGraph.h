#pragma once

#include "engine/data/DataAsset.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fennick::ui {

class Node;
class NodeGraph;

/// Where a connection leads: a node of the same graph, by name, and one of its input ports. Without a port it
/// leads to the node's first input.
struct NodeConnection {
    static void Describe(TypeBuilder<NodeConnection>& type);

    std::string node;
    std::string port;
};

/// A named output of a node and the input ports that it leads to, in the order that data lists them.
class NodePort {
public:
    struct Link {
        Node* node = nullptr;
        std::string port;
    };

    const std::string& Name() const { return _name; }
    const std::vector<Link>& Connections() const { return _connections; }
    bool IsConnected() const { return !_connections.empty(); }

private:
    friend class NodeGraph;

    std::string _name;
    std::vector<Link> _connections;
};

/// A node of a graph asset. Its class says which ports it has; data says what its outputs lead to.
///
///     {"type": "WaitTime", "name": "Pause", "Second": 2, "connections": {"OnTimeout": [{"node": "Shop"}]}}
class Node {
public:
    static void Describe(TypeBuilder<Node>& type);

    virtual ~Node() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// The graph that holds it, once the graph has been read or the node added to one.
    NodeGraph* GetGraph() const { return _graph; }

    virtual std::vector<std::string> InputNames() const { return {}; }
    virtual std::vector<std::string> OutputNames() const { return {}; }

    /// Null when the node has no output of that name.
    const NodePort* GetOutputPort(std::string_view portName) const;

private:
    friend class NodeGraph;

    std::string name;
    std::map<std::string, std::vector<NodeConnection>> connections;
    NodeGraph* _graph = nullptr;
    std::vector<NodePort> _outputs;
};

/// A graph asset: nodes with named ports, whose outputs are connected to the inputs of other nodes.
class NodeGraph : public DataAsset {
public:
    static void Describe(TypeBuilder<NodeGraph>& type);

    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes; }

    /// Null when no node has that name.
    Node* FindNode(std::string_view nodeName) const;

    /// Adds a node made in code, with a name of its own.
    Node& AddNode(std::unique_ptr<Node> node);

    /// Leads an output of `from` to an input of `to`; an empty `input` is the first.
    void Connect(Node& from, std::string_view output, Node& to, std::string_view input = {});

    /// Joins the nodes to the graph and their connections to their targets. Throws at a name or port that is not
    /// there.
    void Link();

private:
    std::vector<std::unique_ptr<Node>> nodes;
};

} // namespace fennick::ui
