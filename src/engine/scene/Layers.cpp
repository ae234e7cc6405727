/*
 * Translates between layer names and numbers, a layer's number being the index of its name in the
 * project settings. Masks are built from the same lookup, and both reading and writing go by name.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Application.h"
#include "engine/data/Codec.h"

#include <fmt/format.h>

namespace fennick::inline engine {
namespace {

const std::vector<std::string>& LayerNames() {
    return Application::Get().Settings().layers;
}

std::optional<int> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    return found != LayerNames().end() ? std::optional<int>(found - LayerNames().begin()) : std::nullopt;
}

} // namespace

int LayerNamed(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) {
        throw ArgumentError(fmt::format("There is no layer named {}", name));
    }
    return *layer;
}

int ReadLayer(const DataReader& data) {
    // Data that is not text takes the same path as an unknown name, to the error that lists the
    // valid ones.
    const auto layer = data.IsText() ? FindLayer(data.Text()) : std::nullopt;
    if (!layer) {
        data.Expected(fmt::format("one of the layers {}", fmt::join(LayerNames(), ", ")));
    }
    return *layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Of(LayerNamed(name));
    }
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const DataReader& data) {
    if (data.IsRecord()) {
        data.AllowOnly({"except"});
        // The inner value may have either form. The complement also sets bits that no layer name
        // stands for: leaving out layer 0 sets bits 1 to 31.
        mask = ~data.Require("except").As<LayerMask>();
        return;
    }
    mask = {};
    for (const DataReader& name : data.Items()) {
        mask = mask | LayerMask::Of(ReadLayer(name));
    }
}

void Codec<LayerMask>::Write(LayerMask mask, const DataWriter& data) {
    data.BeginList();
    // Goes through the names rather than the bits, so bits without a name are dropped. With layers
    // A, B and C, everything except A is written as B and C.
    for (int layer = 0; layer < std::ssize(LayerNames()); ++layer) {
        if (mask.Contains(layer)) {
            data.Item().Text(LayerNames()[layer]);
        }
    }
}

} // namespace fennick::inline engine
