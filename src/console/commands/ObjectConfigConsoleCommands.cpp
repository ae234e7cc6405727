/*
 * Lets a developer list the game's configurations and read or change their fields through the type
 * descriptions that loading uses. The parser picks the configuration, `FindMember` picks the field
 * by index or name, and `Document` carries its value in or out. `WriteField` changes the live
 * object, and puts the old value back if the new one is refused. Names and types are simplified
 * for printing, and `members.get` accepts the simplified names.
 */
#include "console/commands/ObjectConfigConsoleCommands.h"

#include "console/core/Words.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/DataReader.h"
#include "persistence/config/ObjectConfigLocator.h"

#include <fmt/format.h>

#include <regex>

namespace fennick::console {

using persistence::ObjectConfig;
using persistence::ObjectConfigLocator;

namespace {

// `dynamic_cast<void*>` gives the address of the complete object, which can differ from that of
// its `ObjectConfig<>` base, and `locate` starts from that address. The `const_cast` lets reading
// and writing share this helper.
void* WholeObject(const ObjectConfig<>& config) {
    return dynamic_cast<void*>(const_cast<ObjectConfig<>*>(&config));
}

// The search goes on behind the inserted text, so a replacement is never searched again. `what`
// must not be empty, or the loop would not end.
void Replace(std::string& text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

/// Takes out each ", <word><...>" whose word is `argument`, such as the allocators of the standard containers.
void EraseArgument(std::string& text, std::string_view argument) {
    const std::string opening = fmt::format(", {}<", argument);
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        std::size_t end = at + opening.size();
        // Counts brackets to find the one that closes the argument. In "vector<int,
        // allocator<pair<int, int> > >" the depth goes 1, 2, 1, 0, which leaves "vector<int >". If
        // the brackets never close, the rest of the text is erased.
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            depth += text[end] == '<' ? 1 : text[end] == '>' ? -1 : 0;
        }
        text.erase(at, end - at);
    }
}

} // namespace

// As with currencies, a whole number is always an index, here into `GetAllConfigs`, the order that
// `PrintAllConfigs` numbers. Names are compared without regard to case, and the first match wins.
ObjectConfigConsoleCommands::Config ObjectConfigConsoleCommands::ConfigParser::ParseValue(std::string_view text) {
    const std::vector<Config> configs = ObjectConfigLocator::GetAllConfigs();
    if (const auto index = ReadInteger(text)) {
        if (*index < 0 || *index >= static_cast<int>(configs.size())) {
            throw ArgumentError(fmt::format("there is no configuration {}; there are {}", *index, configs.size()));
        }
        return configs[*index];
    }
    const std::string name = ToLower(text);
    for (const Config& config : configs) {
        if (ToLower(config->Name()) == name) {
            return config;
        }
    }
    throw ArgumentError(fmt::format("there is no configuration named \"{}\"", text));
}

void ObjectConfigConsoleCommands::Declare(CommandGroup& commands) {
    // "members.set" takes its value as a `Document`, so it is not bound to one type as the int and
    // bool forms are.
    commands.Parser<Config>(std::make_unique<ConfigParser>())
        .Command("printall", &PrintAllConfigs)
        .Command("members.printall", &PrintConfigMembers)
        .Command("members.get", &PrintMemberValue)
        .Command("members.set.int", static_cast<void (*)(Config, const std::string&, int)>(&SetBoolMemberValue))
        .Command("members.set.bool", static_cast<void (*)(Config, const std::string&, bool)>(&SetBoolMemberValue))
        .Command("members.set", &SetMemberValue<Document>);
}

void ObjectConfigConsoleCommands::PrintAllConfigs() {
    const std::vector<Config> configs = ObjectConfigLocator::GetAllConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        Log::Info("{} : {}", i, ToLower(configs[i]->Name()));
    }
}

void ObjectConfigConsoleCommands::PrintConfigMembers(Config config) {
    const std::vector<const FieldInfo*> fields = GetSerializableFields(*config);
    Log::Info("fields: ");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Log::Info("{} : {} {}", i, RegexField(fields[i]->name), CleanTypeName(*fields[i]->type));
    }
}

Document ObjectConfigConsoleCommands::PrintMemberValue(Config config, const std::string& member) {
    // Finds the field by its simplified name, so what `PrintConfigMembers` lists can be typed
    // back.
    const FieldInfo& field = FindMember(*config, member, true);
    Document value = Document::From(*field.type, field.locate(WholeObject(*config)));
    Log::Info("{} : {}", RegexField(field.name), value.Text());
    return value;
}

// Passes the number on as an int; despite the method's name, nothing is made a bool here.
void ObjectConfigConsoleCommands::SetBoolMemberValue(Config config, const std::string& member, int value) {
    SetMemberValue(config, member, value);
}

void ObjectConfigConsoleCommands::SetBoolMemberValue(Config config, const std::string& member, bool value) {
    SetMemberValue(config, member, value);
}

// Keeps the order of the type's description, which gives the indexes that `PrintConfigMembers`
// prints and `FindMember` reads. The pointers lead into that description and are not owned.
std::vector<const FieldInfo*> ObjectConfigConsoleCommands::GetSerializableFields(const ObjectConfig<>& config) {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo& field : config.Type().fields) {
        fields.push_back(&field);
    }
    return fields;
}

// A name with angle brackets is cut down to what stands between the first two:
// "<Speed>k__BackingField" becomes "speed". Any other name loses its underscores, so "_maxCount"
// becomes "maxcount".
std::string ObjectConfigConsoleCommands::RegexField(std::string_view name) {
    std::string cleaned = ToLower(name);
    if (const auto opening = cleaned.find_first_of("<>"); opening != std::string::npos) {
        const auto closing = cleaned.find_first_of("<>", opening + 1);
        return cleaned.substr(opening + 1, closing == std::string::npos ? std::string::npos : closing - opening - 1);
    }
    std::erase(cleaned, '_');
    return cleaned;
}

std::string ObjectConfigConsoleCommands::CleanTypeName(const ValueType& type) {
    std::string name = ShortName(type.id);
    // Must come before the allocators are erased, because the spelling searched for contains one
    // and would no longer match.
    Replace(name, "basic_string<char, char_traits<char>, allocator<char> >", "string");
    EraseArgument(name, "allocator");
    EraseArgument(name, "less");
    EraseArgument(name, "default_delete");
    // Follows the erasures, which leave endings such as "int >" behind.
    Replace(name, " >", ">");
    // The maths types by the names the engine gives them.
    static const std::pair<std::regex, std::string_view> maths[] = {
        {std::regex(R"(vec<(\d), float, \(?qualifier\)0>)"), "vector$1"},
        {std::regex(R"(vec<(\d), int, \(?qualifier\)0>)"), "vector$1int"},
        {std::regex(R"(qua<float, \(?qualifier\)0>)"), "quaternion"},
        {std::regex(R"(mat<4, 4, float, \(?qualifier\)0>)"), "matrix4"},
    };
    // "vec<3, float, (qualifier)0>" becomes "vector3", with the digit taken from the match. The
    // table is static, so its patterns are compiled only once.
    for (const auto& [pattern, replacement] : maths) {
        name = std::regex_replace(name, pattern, std::string(replacement));
    }
    return ToLower(name);
}

// With `byCleanName`, "maxcount" finds "_maxCount"; without it the underscore must be typed and
// only case is ignored. If two fields share a simplified name the first is found, and the other
// can be reached by its index.
const FieldInfo& ObjectConfigConsoleCommands::FindMember(const ObjectConfig<>& config, std::string_view member,
                                                         bool byCleanName) {
    const std::vector<const FieldInfo*> fields = GetSerializableFields(config);
    if (const auto index = ReadInteger(member)) {
        if (*index < 0 || *index >= static_cast<int>(fields.size())) {
            throw ArgumentError(
                fmt::format("{} has no field {}; it has {}", ToLower(config.Name()), *index, fields.size()));
        }
        return *fields[*index];
    }
    const std::string wanted = byCleanName ? RegexField(member) : ToLower(member);
    for (const FieldInfo* field : fields) {
        if ((byCleanName ? RegexField(field->name) : ToLower(field->name)) == wanted) {
            return *field;
        }
    }
    throw ArgumentError(fmt::format("{} has no field \"{}\"", ToLower(config.Name()), member));
}

// Swaps in a new value as a whole or not at all. The value is read into a scratch copy, so a
// failure halfway through reading never touches the live field. The copy starts from the current
// value, so whatever the reader leaves alone is kept.
void ObjectConfigConsoleCommands::WriteField(ObjectConfig<>& config, const FieldInfo& field, const Document& value) {
    void* const place = field.locate(WholeObject(config));
    const std::shared_ptr<void> before = field.type->create();
    field.type->copy(before.get(), place, {});
    try {
        const std::shared_ptr<void> read = field.type->create();
        field.type->copy(read.get(), place, {});
        field.type->read(read.get(), DataReader(value, ReadMode::Authored));
        // The new value must be in place before the checks run, since they look at the whole
        // configuration and not at the scratch copy.
        field.type->copy(place, read.get(), {});
        // What loading would refuse, the console refuses too.
        for (const auto& check : config.Type().afterRead) {
            check(WholeObject(config));
        }
    } catch (const std::exception& error) {
        // Undoes a value that a check refused. If reading failed, the field still holds this value
        // and the copy changes nothing.
        field.type->copy(place, before.get(), {});
        throw ArgumentError(fmt::format("{} cannot take {}: {}", field.name, value.Text(), error.what()));
    }
}

} // namespace fennick::console
