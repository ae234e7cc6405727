#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/ui/UIGroupBehavior.h"
#include "meta/economic/prices/IPrice.h"

namespace fennick::meta {

/// One way of showing a price, for the kinds of price it can show.
class PriceVisualizerBase : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<PriceVisualizerBase>& type);

    /// A price may be none.
    virtual bool CanShowPrice(const IPrice* price) const = 0;
    virtual void Show(const IPrice* price, bool canBuy) = 0;
};

/// A currency price as its bare count and the currency's shop icon, coloured by whether it can be paid.
class CurrencyPriceVisualizer final : public PriceVisualizerBase {
public:
    static void Describe(TypeBuilder<CurrencyPriceVisualizer>& type);

    bool CanShowPrice(const IPrice* price) const override;
    void Show(const IPrice* price, bool canBuy) override;

private:
    Handle<Text> _text;
    Handle<Image> _icon;
    Color _canBuyColor = Color::White();
    Color _cannotBuyColor = {1, 0, 0, 1};
};

/// Stands for no price and for a free one; it shows nothing of its own.
class FreePriceVisualizer final : public PriceVisualizerBase {
public:
    static void Describe(TypeBuilder<FreePriceVisualizer>& type);

    bool CanShowPrice(const IPrice* price) const override;
    void Show(const IPrice* /*price*/, bool /*canBuy*/) override {}
};

/// Shows a price through whichever of its visualizers can, and hides the rest.
class PriceUI final : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<PriceUI>& type);

    void SetPrice(const IPrice* price, bool canBuy);

private:
    std::vector<Handle<PriceVisualizerBase>> _prices;
};

} // namespace fennick::meta
