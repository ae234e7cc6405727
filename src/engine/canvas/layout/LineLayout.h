#pragma once

#include "engine/canvas/layout/Layout.h"

namespace fennick::inline engine {

/// Sets children side by side. Each is as long as its "size" says; across the line, one whose anchors stretch fills
/// the layout.
class LineLayout : public Layout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Measure() override { FitTo(_axis, Length()); }
    void Arrange() override;
    float Length() const;

    int _axis;
    float _spacing = 0;
    /// The children share the whole length equally, whatever their sizes.
    bool _sharesEvenly = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace fennick::inline engine
