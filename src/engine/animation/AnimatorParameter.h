#pragma once

#include "engine/data/Codec.h"

namespace fennick::inline engine {

/// Identifies a parameter of an animation graph. Code and data both make one from the parameter's name.
class AnimatorParameter {
public:
    AnimatorParameter() = default;
    AnimatorParameter(const char* name) : _name(name) {}
    AnimatorParameter(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

template <>
struct Codec<AnimatorParameter> {
    static void Read(AnimatorParameter& parameter, const DataReader& data) { parameter = data.Text(); }
    static void Write(const AnimatorParameter& parameter, const DataWriter& data) { data.Text(parameter.Name()); }
};

} // namespace fennick::inline engine
