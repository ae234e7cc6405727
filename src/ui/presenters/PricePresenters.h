#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/ui/UIGroupBehavior.h"
#include "meta/economic/prices/Prices.h"
#include "meta/economic/rewards/Rewards.h"

namespace fennick::ui {

/// One way of showing a price. A presenter shows those that can show the price at hand and hides the rest.
class PriceVisualizerBase : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<PriceVisualizerBase>& type);

    /// `price` may be none.
    virtual bool CanShowPrice(const meta::IPrice* price) = 0;
    virtual void Show(const meta::IPrice* price, bool canBuy) = 0;
};

/// Shows prices of one kind.
template <class T>
class PriceVisualizer : public PriceVisualizerBase {
public:
    static void Describe(TypeBuilder<PriceVisualizer>& type) { type.template Base<PriceVisualizerBase>(); }

    bool CanShowPrice(const meta::IPrice* price) final {
        const T* typed = dynamic_cast<const T*>(price);
        return typed && CanShowPrice(*typed);
    }

    void Show(const meta::IPrice* price, bool canBuy) final { Show(dynamic_cast<const T&>(*price), canBuy); }

protected:
    virtual bool CanShowPrice(const T&) { return true; }
    virtual void Show(const T& price, bool canBuy) = 0;
};

/// An amount of a currency, with its icon, in one colour when it can be paid and in another when not.
class CurrencyPriceVisualizer final : public PriceVisualizer<meta::CurrencyPrice> {
public:
    static void Describe(TypeBuilder<CurrencyPriceVisualizer>& type);

protected:
    void Show(const meta::CurrencyPrice& price, bool canBuy) override;

private:
    Handle<Text> _text;
    /// `{0}` stands for the amount.
    std::string _textFormat = "x{0}";
    Handle<Image> _icon;
    Color _canBuyColor = Color::White();
    Color _cannotBuyColor = {1, 0, 0, 1};
};

/// Stands for no price and for a free one; it only has to be seen.
class FreePriceVisualizer final : public PriceVisualizerBase {
public:
    static void Describe(TypeBuilder<FreePriceVisualizer>& type);

    bool CanShowPrice(const meta::IPrice* price) override;
    void Show(const meta::IPrice*, bool) override {}
};

/// Shows a price through those of its visualizers that can.
class PricePresentor final : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<PricePresentor>& type);

    void UpdateView(const meta::IPrice* price) { UpdateView(price, price && price->IsCanBuy()); }
    void UpdateView(const meta::IPrice* price, bool canBuy);

private:
    std::vector<Handle<PriceVisualizerBase>> _prices;
};

/// The same as a price presenter, under another name.
class PriceUI final : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<PriceUI>& type);

    void SetPrice(const meta::IPrice* price, bool canBuy);

private:
    std::vector<Handle<PriceVisualizerBase>> _prices;
};

/// A currency reward as its amount and its currency's icon.
class RewardPresentor final : public Component {
public:
    static void Describe(TypeBuilder<RewardPresentor>& type);

    /// Leaves the view as it was for no reward, and for one that is not of a currency.
    void UpdateView(const meta::IReward* reward);

private:
    Handle<Text> _countText;
    Handle<Image> _currencyIcon;
    /// `{0}` stands for the amount.
    std::string _countTextFormat = "x{0}";
};

} // namespace fennick::ui
