/*
 * Turns anchors into data and back. Reading takes a name or a list of numbers, and tries the fill
 * and edge names before those of `Alignment`. Writing gives four numbers, so a name is not kept.
 */
#include "engine/canvas/Anchors.h"

#include "engine/data/MathCodecs.h"

namespace fennick::inline engine {
namespace {

std::optional<Anchors> FindPreset(std::string_view name) {
    static constexpr std::pair<std::string_view, Anchors> Stretched[] = {
        {"Fill", {{0, 0}, {1, 1}}},     {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
        {"LeftEdge", {{0, 0}, {0, 1}}}, {"RightEdge", {{1, 0}, {1, 1}}},
    };
    for (const auto& [presetName, anchors] : Stretched) {
        if (name == presetName) {
            return anchors;
        }
    }
    if (const auto alignment = ParseEnum<Alignment>(name)) {
        // Both corners get the same point, so nothing stretches: `Right` has the value 5, which is
        // row 1 and column 2, and gives (1, 0.5) twice.
        return Anchors{ToFraction(*alignment), ToFraction(*alignment)};
    }
    return {};
}

} // namespace

void Codec<Anchors>::Read(Anchors& anchors, const DataReader& data) {
    const auto numbers = data.IsList() ? data.As<std::vector<float>>() : std::vector<float>();
    if (const auto preset = data.IsText() ? FindPreset(data.Text()) : std::nullopt) {
        anchors = *preset;
    } else if (numbers.size() == 2 || numbers.size() == 4) {
        // With two numbers the last two are also the first two, so [0.5, 1] puts both corners at
        // (0.5, 1).
        anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
    } else {
        data.Expected("a place such as TopLeft, Center, BottomEdge or Fill, or a list of 2 or 4 numbers");
    }
}

void Codec<Anchors>::Write(const Anchors& anchors, const DataWriter& data) {
    data.Write(std::vector{anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y});
}

} // namespace fennick::inline engine
