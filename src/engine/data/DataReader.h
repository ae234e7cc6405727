#pragma once

#include "engine/data/Forward.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fennick::inline engine {

class Document;
class SceneObject;

enum class ReadMode {
    /// Written by a person, so a member that no field takes is a mistake.
    Authored,
    /// Written by some version of the game, so it is passed over.
    Saved
};

/// What the references in a piece of data are relative to.
struct ReferenceScope {
    SceneObject* owner = nullptr;
    SceneObject* root = nullptr;
};

/// A place in a `Document`, which must outlive it. Asking for what is not there throws a `DataError` that names
/// the file, the place and what was expected.
class DataReader {
public:
    struct Member;

    DataReader(const Document& document, ReadMode mode);

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    std::uint64_t Unsigned(std::uint64_t max) const;
    double Number() const;
    float Float() const;
    const std::string& Text() const;

    std::vector<DataReader> Items() const;
    std::vector<Member> Members() const;
    std::optional<DataReader> Find(std::string_view member) const;
    DataReader Require(std::string_view member) const;

    /// Fails on an authored member with any other name.
    void AllowOnly(std::span<const std::string_view> members) const;
    void AllowOnly(std::initializer_list<std::string_view> members) const { AllowOnly(std::span(members)); }

    /// Reads over `value`: what the data leaves out of a record stays as it is.
    template <class T>
    void Read(T& value) const {
        Codec<T>::Read(value, *this);
    }

    /// Reads the member if it is there.
    template <class T>
    void Read(std::string_view member, T& value) const {
        if (const auto found = Find(member)) {
            found->Read(value);
        }
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Fails with "expected <what>, found <what is here>".
    [[noreturn]] void Expected(std::string_view what) const;

    ReadMode Mode() const { return _mode; }
    const ReferenceScope& Scope() const { return _scope; }
    DataReader Within(const ReferenceScope& scope) const;

    const Document& Source() const { return *_document; }
    const Json& Node() const { return *_node; }

private:
    DataReader At(const Json& node) const;

    const Document* _document;
    const Json* _node;
    ReadMode _mode;
    ReferenceScope _scope;
};

struct DataReader::Member {
    std::string_view name;
    DataReader value;
};

} // namespace fennick::inline engine
