/*
 * Keeps the declared forms in order and finds the one that a typed line fits. Add lets in a form
 * only when its parameter types have parsers, so Usage and Execute look parsers up without a
 * check. Execute tries the forms of the typed name in turn, runs the first that fits, and
 * otherwise builds its error from what it noted about each.
 */
#include "console/core/CommandRegistry.h"

#include "console/core/BuiltInParsers.h"
#include "console/core/CommandLine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace fennick::console {

CommandRegistry::CommandRegistry() {
    AddParser<int>(std::make_unique<IntParser>());
    AddParser<float>(std::make_unique<FloatParser>());
    AddParser<bool>(std::make_unique<BoolParser>());
    AddParser<std::string>(std::make_unique<TextParser>());
    AddParser<Document>(std::make_unique<ValueParser>());
}

// A command class with argument types of its own must hand over their parsers before it declares
// the commands that take them.
void CommandRegistry::Add(CommandForm form) {
    for (const std::type_index& parameter : form.parameters) {
        if (!_parsers.contains(parameter)) {
            throw InvalidOperationError(fmt::format("The console has no parser for the arguments of type {} of {}",
                                                    parameter.name(), form.name));
        }
    }
    _forms.push_back(std::move(form));
}

std::string CommandRegistry::Usage(const CommandForm& form) const {
    std::string usage = form.name;
    for (const std::type_index& parameter : form.parameters) {
        usage += " <" + _parsers.at(parameter)->TypeName() + ">";
    }
    return usage;
}

bool CommandRegistry::Execute(std::string_view line) {
    std::vector<std::string> words;
    try {
        words = SplitCommandLine(line);
    } catch (const ArgumentError& error) {
        // The line has not been echoed to the log yet, so the error carries it.
        Log::Error("{}: {}", line, error.what());
        return false;
    }
    if (words.empty()) {
        return false;
    }
    Log::Info("> {}", line);

    const std::string& name = words.front();
    const std::span typed(words.begin() + 1, words.end());
    std::vector<std::string> usages;
    std::vector<std::string> problems;
    for (const CommandForm& form : _forms) {
        if (form.name != name) {
            continue;
        }
        // Noted before the count is compared, so that the error can list the ways to call the
        // command.
        usages.push_back(Usage(form));
        // For a property, one typed argument passes over the reading form, which takes none, and
        // goes on to the writing form.
        if (form.parameters.size() != typed.size()) {
            continue;
        }
        std::vector<std::any> arguments;
        std::optional<std::string> problem;
        for (std::size_t i = 0; i < typed.size() && !problem; ++i) {
            try {
                arguments.push_back(_parsers.at(form.parameters[i])->Parse(typed[i]));
            } catch (const std::exception& error) {
                problem = fmt::format("{}: argument {}: {}", usages.back(), i + 1, error.what());
            }
        }
        if (problem) {
            problems.push_back(std::move(*problem));
            continue;
        }
        // From here on no other form is tried, even if this one throws, since it may already have
        // changed something.
        try {
            if (const auto result = form.run(arguments)) {
                Log::Info("{}", *result);
            }
        } catch (const std::exception& error) {
            Log::Error("{}: {}", name, error.what());
            return false;
        }
        return true;
    }

    if (usages.empty()) {
        Log::Error("There is no command \"{}\"", name);
    } else if (problems.empty()) {
        // Without problems, no form of this name takes that many arguments.
        Log::Error("{} does not take {} argument(s); use {}", name, typed.size(), fmt::join(usages, " or "));
    } else {
        Log::Error("{}", fmt::join(problems, "; "));
    }
    return false;
}

} // namespace fennick::console
