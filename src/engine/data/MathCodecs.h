#pragma once

#include "engine/data/Codec.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotations.h"

// Each of these is written as a record of its named parts, and read from that or from a shorter form for people.

namespace fennick::inline engine {

/// `[x, y, z]`.
template <glm::length_t Size, class T>
struct Codec<glm::vec<Size, T>> {
    static constexpr std::array<std::string_view, 4> Names = {"x", "y", "z", "w"};

    static void Read(glm::vec<Size, T>& vector, const DataReader& data) {
        if (data.IsRecord()) {
            data.AllowOnly(std::span(Names).first(Size));
            for (int i = 0; i < Size; ++i) {
                data.Read(Names[i], vector[i]);
            }
            return;
        }
        const auto items = data.IsList() ? data.Items() : std::vector<DataReader>();
        if (items.size() != Size) {
            data.Expected("a list of " + std::to_string(Size) + " numbers");
        }
        for (int i = 0; i < Size; ++i) {
            items[i].Read(vector[i]);
        }
    }

    static void Write(const glm::vec<Size, T>& vector, const DataWriter& data) {
        for (int i = 0; i < Size; ++i) {
            data.Member(Names[i]).Write(vector[i]);
        }
    }
};

/// Euler angles in degrees, `[x, y, z]`.
template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& rotation, const DataReader& data);
    static void Write(const Quaternion& rotation, const DataWriter& data);
};

/// `"#rrggbb"` or `"#rrggbbaa"`.
template <>
struct Codec<Color> {
    static void Read(Color& color, const DataReader& data);
    static void Write(const Color& color, const DataWriter& data);
};

/// A list of keys, or `{"keys": [...], "wrap": "Loop"}`. A key is `[time, value]` for straight lines to its
/// neighbours, `[time, value, slope]`, or `[time, value, inSlope, outSlope]`.
template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const DataReader& data);
    static void Write(const Curve& curve, const DataWriter& data);
};

} // namespace fennick::inline engine
