#pragma once

#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/economic/currencies/Currency.h"

namespace fennick::ui {

/// An image filled from the left.
class FillBar : public Component {
public:
    static void Describe(TypeBuilder<FillBar>& type);

    /// Fills `minValue` out of `maxValue`; nothing out of nothing is empty.
    void UpdateFill(float maxValue, float minValue);

protected:
    void OnFirstFrame() override;

private:
    Handle<Image> _fill;
};

/// A bar of a limited currency's count against its maximum, with both as text.
class CurrencyFill final : public FillBar {
public:
    static void Describe(TypeBuilder<CurrencyFill>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCountChanged(int) { Refresh(); }
    void Refresh();

    Asset<meta::LimitedRuntimeCurrency> _limitedCurrency;
    Handle<Text> _currencyField;
};

/// Marker lines spread evenly between the two ends of a bar.
class FillingBarZones final : public Component {
public:
    static void Describe(TypeBuilder<FillingBarZones>& type);

    /// Replaces the lines with `count` new ones, and gives the share of the bar between two of them.
    float SetLines(int count);

    const std::vector<Handle<AnchoredRect>>& Lines() const { return inGame; }

private:
    Handle<AnchoredRect> LeftBoard;
    Handle<AnchoredRect> RightBoard;
    Handle<AnchoredRect> templateLine;
    std::vector<Handle<AnchoredRect>> inGame;
};

} // namespace fennick::ui
