#pragma once

#include "engine/data/Forward.h"

#include <cstdint>
#include <string_view>

namespace fennick::inline engine {

/// A place in a tree being written. Finish with one item or member before asking for the next.
class DataWriter {
public:
    explicit DataWriter(Json& node) : _node(&node) {}

    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    void Unsigned(std::uint64_t value) const;
    void Number(double value) const;
    void Float(float value) const;
    void Text(std::string_view value) const;
    void Tree(const Json& value) const;

    void BeginList() const;
    DataWriter Item() const;
    void BeginRecord() const;
    DataWriter Member(std::string_view name) const;

    template <class T>
    void Write(const T& value) const {
        Codec<T>::Write(value, *this);
    }

private:
    DataWriter Inside(Json& node) const;

    Json* _node;
    int _depth = 0;
};

} // namespace fennick::inline engine
