#pragma once

#include "console/core/ArgumentParser.h"
#include "console/core/ConsoleText.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fennick::console {

class CommandGroup;

/// One way of calling a command: the types of its arguments, and what it does with them.
struct CommandForm {
    std::string name;
    std::vector<std::type_index> parameters;
    /// Gives the text of what the command returned, where it returns something.
    std::function<std::optional<std::string>(std::vector<std::any>& arguments)> run;
};

/// The console's commands and the parsers that read their arguments.
///
/// A command class declares its commands in `static void Declare(CommandGroup&)`, and a `Prefix` that it may have
/// goes in front of each of their names. Commands of one name are told apart by their arguments: the first,
/// in the order of declaration, that takes as many as were typed and can parse them all is the one that runs.
class CommandRegistry {
public:
    /// Knows int, float, bool, text (`std::string`) and any value of a field (`Document`).
    CommandRegistry();

    template <class T>
    void AddParser(std::unique_ptr<ArgumentParser> parser) {
        _parsers.insert_or_assign(typeid(T), std::move(parser));
    }

    template <class Commands>
    void Declare();

    /// Logs the line, then runs it and logs the text of what the command returned. A line that names no command,
    /// or arguments that none of its forms can take, is logged as an error and runs nothing; so is whatever the
    /// command throws. Gives whether the command ran to its end.
    bool Execute(std::string_view line);

private:
    friend class CommandGroup;

    void Add(CommandForm form);
    std::string Usage(const CommandForm& form) const;

    std::unordered_map<std::type_index, std::unique_ptr<ArgumentParser>> _parsers;
    std::vector<CommandForm> _forms;
};

/// Where a command class declares its commands, each under the class's prefix.
class CommandGroup {
public:
    CommandGroup(CommandRegistry& registry, std::string prefix) : _registry(registry), _prefix(std::move(prefix)) {}

    /// Reads the arguments of type `T` from now on.
    template <class T>
    CommandGroup& Parser(std::unique_ptr<ArgumentParser> parser) {
        _registry.AddParser<T>(std::move(parser));
        return *this;
    }

    /// A static function, whose result, if any, is printed.
    template <class Result, class... Parameters>
    CommandGroup& Command(std::string_view name, Result (*function)(Parameters...)) {
        _registry.Add({_prefix + std::string(name),
                       {std::type_index(typeid(std::remove_cvref_t<Parameters>))...},
                       [function](std::vector<std::any>& arguments) -> std::optional<std::string> {
                           return Call(function, arguments, std::index_sequence_for<Parameters...>());
                       }});
        return *this;
    }

    /// Reads the value when given no argument, and writes it when given one.
    template <class T, class Argument>
    CommandGroup& Property(std::string_view name, T (*get)(), void (*set)(Argument)) {
        return Command(name, get).Command(name, set);
    }

private:
    template <class Result, class... Parameters, std::size_t... Indices>
    static std::optional<std::string> Call(Result (*function)(Parameters...), std::vector<std::any>& arguments,
                                           std::index_sequence<Indices...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::any_cast<std::remove_cvref_t<Parameters>&>(arguments[Indices])...);
            return std::nullopt;
        } else {
            return ConsoleText(function(std::any_cast<std::remove_cvref_t<Parameters>&>(arguments[Indices])...));
        }
    }

    CommandRegistry& _registry;
    std::string _prefix;
};

template <class Commands>
void CommandRegistry::Declare() {
    std::string prefix;
    if constexpr (requires { Commands::Prefix; }) {
        prefix = Commands::Prefix;
    }
    CommandGroup group(*this, std::move(prefix));
    Commands::Declare(group);
}

} // namespace fennick::console
