/*
 * Converts rotations, colours and curves between engine values and JSON. Each reader branches on
 * the shape of the data: a record goes by member names, while other data is taken as a shorter
 * form such as Euler angles, a hex string or a bare list of keys. The writers produce just the
 * record form, so their output comes back through the record branch.
 */
#include "engine/data/MathCodecs.h"

#include <charconv>

namespace fennick::inline engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so comparing the end pointer
    // refuses "#12345g". Eight digits just fill 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    // Six digits carry no alpha, so they move up a byte and an opaque 0xff fills the gap:
    // "#ff8000" becomes 0xff8000ff, whose red is 255 / 255 = 1.
    bits = text.size() == 7 ? bits << 8 | 0xff : bits;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

std::vector<CurveKey> ReadKeys(const DataReader& data) {
    std::vector<CurveKey> keys;
    std::vector<std::size_t> straight;
    for (const DataReader& item : data.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) {
            item.Expected("[time, value] with up to two slopes after them");
        }
        // Equal times pass, and `Slope` gives 0 for them instead of dividing by zero.
        if (!std::isfinite(numbers[0]) || (!keys.empty() && numbers[0] < keys.back().time)) {
            item.Fail("expected keys in order of time");
        }
        if (numbers.size() == 2) {
            straight.push_back(keys.size());
            keys.push_back({numbers[0], numbers[1]});
        } else {
            // `back()` is the third number of three or the fourth of four, so a single slope
            // serves both sides of the key.
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers.back()});
        }
    }
    // An outgoing slope needs the next key, so this waits until the list is complete. For [0, 0],
    // [2, 4], [3, 4] the middle key gets 2 coming in and 0 going out.
    for (const std::size_t i : straight) {
        keys[i].inSlope = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
        keys[i].outSlope = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
    }
    return keys;
}

} // namespace

void Codec<Quaternion>::Read(Quaternion& rotation, const DataReader& data) {
    if (!data.IsRecord()) {
        rotation = FromEuler(data.As<Vector3>());
        return;
    }
    Vector4 parts(rotation.x, rotation.y, rotation.z, rotation.w);
    data.Read(parts);
    // The constructor takes w first, while the vector and the record keep it last.
    rotation = Quaternion(parts.w, parts.x, parts.y, parts.z);
}

void Codec<Quaternion>::Write(const Quaternion& rotation, const DataWriter& data) {
    data.Write(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
}

void Codec<Color>::Read(Color& color, const DataReader& data) {
    if (data.IsRecord()) {
        data.AllowOnly({"r", "g", "b", "a"});
        data.Read("r", color.r);
        data.Read("g", color.g);
        data.Read("b", color.b);
        data.Read("a", color.a);
    } else if (const auto parsed = data.IsText() ? ParseColor(data.Text()) : std::nullopt) {
        color = *parsed;
    } else {
        data.Expected(R"(a colour like "#rrggbb" or "#rrggbbaa")");
    }
}

void Codec<Color>::Write(const Color& color, const DataWriter& data) {
    data.Member("r").Float(color.r);
    data.Member("g").Float(color.g);
    data.Member("b").Float(color.b);
    data.Member("a").Float(color.a);
}

void Codec<Curve>::Read(Curve& curve, const DataReader& data) {
    if (!data.IsRecord()) {
        curve = Curve(ReadKeys(data));
        return;
    }
    data.AllowOnly({"keys", "wrap"});
    // The wrap starts from `Clamp`, not from what `curve` held before, because the curve is
    // rebuilt whole.
    CurveWrap wrap = CurveWrap::Clamp;
    data.Read("wrap", wrap);
    curve = Curve(ReadKeys(data.Require("keys")), wrap);
}

void Codec<Curve>::Write(const Curve& curve, const DataWriter& data) {
    const DataWriter keys = data.Member("keys");
    keys.BeginList();
    for (const CurveKey& key : curve.Keys()) {
        keys.Item().Write(std::vector{key.time, key.value, key.inSlope, key.outSlope});
    }
    data.Member("wrap").Write(curve.Wrap());
}

} // namespace fennick::inline engine
