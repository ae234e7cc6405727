#pragma once

#include "console/core/CommandRegistry.h"
#include "engine/data/Document.h"
#include "engine/data/TypeInfo.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::console {

/// Lists the configurations, and reads and writes their fields in memory; nothing is saved.
///
/// A configuration's fields are those its type describes to the type registry, in order, and the member index
/// that the commands take counts in that list.
class ObjectConfigConsoleCommands {
public:
    using Config = Asset<persistence::ObjectConfig<>>;

    /// Reads a configuration by its index among all of them, or by its asset's name in any case.
    class ConfigParser final : public CachedParser<Config> {
    public:
        std::string TypeName() const override { return "configuration"; }

    private:
        Config ParseValue(std::string_view text) override;
    };

    static constexpr std::string_view Prefix = "cfg.";

    ObjectConfigConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    static void PrintAllConfigs();
    static void PrintConfigMembers(Config config);
    static Document PrintMemberValue(Config config, const std::string& member);

    // Each stores the value into the field, as a data file would give it; a value the field cannot take throws an
    // `ArgumentError` and leaves the field as it was.
    static void SetBoolMemberValue(Config config, const std::string& member, int value);
    static void SetBoolMemberValue(Config config, const std::string& member, bool value);

    template <class T>
    static void SetMemberValue(Config config, const std::string& member, const T& value) {
        WriteField(*config, FindSettableField(*config, member), Document::From(value));
    }

    static std::vector<const FieldInfo*> GetSerializableFields(const persistence::ObjectConfig<>& config);

    /// A field's name as the console shows it: in lower case, without "_", or the name between "<" and ">".
    static std::string RegexField(std::string_view name);

    /// The short name of a field's type, in lower case: "int", "bool", "vector<asset<currency>>".
    static std::string CleanTypeName(const ValueType& type);

private:
    static const FieldInfo& FindMember(const persistence::ObjectConfig<>& config, std::string_view member,
                                       bool byCleanName);
    static const FieldInfo& FindSettableField(const persistence::ObjectConfig<>& config, std::string_view member) {
        return FindMember(config, member, false);
    }
    static void WriteField(persistence::ObjectConfig<>& config, const FieldInfo& field, const Document& value);
};

} // namespace fennick::console
