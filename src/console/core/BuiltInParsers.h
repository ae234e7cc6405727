#pragma once

#include "console/core/ArgumentParser.h"
#include "engine/data/Document.h"

namespace fennick::console {

/// A whole number in decimal, such as -12 or +3, that fits an `int`.
class IntParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "int"; }
    std::any Parse(std::string_view text) override;
};

/// A finite number, such as 0.5, -3 or 1e-3.
class FloatParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "float"; }
    std::any Parse(std::string_view text) override;
};

/// true or false, in any case, or 1 or 0.
class BoolParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "bool"; }
    std::any Parse(std::string_view text) override;
};

/// Any text, as typed.
class TextParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "text"; }
    std::any Parse(std::string_view text) override { return std::string(text); }
};

/// A value of whatever type a field has, to be read into it later: JSON as the data files write it (3, true,
/// [1, 2], "Levels/Level1"), and any other text as that text.
class ValueParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "value"; }
    std::any Parse(std::string_view text) override;
};

} // namespace fennick::console
