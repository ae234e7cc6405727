/*
 * Shows prices and rewards through text, icons and groups that are switched on or off. Both price
 * presenters hand their list of visualizers to one shared routine, which asks each whether it can
 * show the price, then activates and fills it or hides it. A reward takes a shorter path: its view
 * is filled directly, and only for a currency reward. Amounts in both cases pass through the same
 * formatting helper.
 */
#include "ui/presenters/PricePresenters.h"

#include <fmt/format.h>

namespace fennick::ui {
namespace {

void ShowPrice(const std::vector<Handle<PriceVisualizerBase>>& visualizers, const meta::IPrice* price, bool canBuy) {
    // The loop does not stop at the first match, so several visualizers can show the same price
    // together.
    for (const auto& visualizer : visualizers) {
        // This check has to come before Show: a typed visualizer dereferences the price there and
        // casts it by reference, which throws for a price of another kind.
        if (visualizer->CanShowPrice(price)) {
            visualizer->SetActive(true);
            visualizer->Show(price, canBuy);
        } else {
            visualizer->SetActive(false);
        }
    }
}

/// Formats with the text as `{0}`; a format that does not parse is shown as it stands.
std::string FormatCount(const std::string& format, int count) {
    try {
        // The amount is turned into text first, so 50 with the format "x{0}" gives "x50". A number
        // specifier such as "{0:d}" does not fit text and ends in the catch below.
        return fmt::format(fmt::runtime(format), fmt::format("{}", count));
    } catch (const fmt::format_error&) {
        return format;
    }
}

} // namespace

void PriceVisualizerBase::Describe(TypeBuilder<PriceVisualizerBase>& type) {
    type.Base<foundation::UIGroupBehavior>().Abstract();
}

void CurrencyPriceVisualizer::Describe(TypeBuilder<CurrencyPriceVisualizer>& type) {
    type.Base<PriceVisualizer<meta::CurrencyPrice>>()
        .Field("_text", &CurrencyPriceVisualizer::_text)
        .Field("_textFormat", &CurrencyPriceVisualizer::_textFormat)
        .Field("_icon", &CurrencyPriceVisualizer::_icon)
        .Field("_canBuyColor", &CurrencyPriceVisualizer::_canBuyColor)
        .Field("_cannotBuyColor", &CurrencyPriceVisualizer::_cannotBuyColor);
}

void CurrencyPriceVisualizer::Show(const meta::CurrencyPrice& price, bool canBuy) {
    _text->SetText(FormatCount(_textFormat, price.Count()));
    _text->SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
    _icon->SetSprite(price.GetCurrency()->ShopIcon());
}

void FreePriceVisualizer::Describe(TypeBuilder<FreePriceVisualizer>& type) {
    type.Base<PriceVisualizerBase>();
}

bool FreePriceVisualizer::CanShowPrice(const meta::IPrice* price) {
    // No price counts as free. The typed visualizers refuse a null price, because their cast of it
    // yields null, so this is the one here that accepts it.
    return !price || dynamic_cast<const meta::Free*>(price);
}

void PricePresentor::Describe(TypeBuilder<PricePresentor>& type) {
    type.Base<foundation::UIGroupBehavior>().Field("_prices", &PricePresentor::_prices);
}

void PricePresentor::UpdateView(const meta::IPrice* price, bool canBuy) {
    ShowPrice(_prices, price, canBuy);
}

void PriceUI::Describe(TypeBuilder<PriceUI>& type) {
    type.Base<foundation::UIGroupBehavior>().Field("_prices", &PriceUI::_prices);
}

void PriceUI::SetPrice(const meta::IPrice* price, bool canBuy) {
    ShowPrice(_prices, price, canBuy);
}

void RewardPresentor::Describe(TypeBuilder<RewardPresentor>& type) {
    type.Field("_countText", &RewardPresentor::_countText)
        .Field("_currencyIcon", &RewardPresentor::_currencyIcon)
        .Field("_countTextFormat", &RewardPresentor::_countTextFormat);
}

void RewardPresentor::UpdateView(const meta::IReward* reward) {
    const auto* currencyReward = dynamic_cast<const meta::CurrencyReward*>(reward);
    // A cast of null gives null, so this one check covers both a missing reward and one of another
    // kind.
    if (!currencyReward) {
        return;
    }
    _countText->SetText(FormatCount(_countTextFormat, currencyReward->Count()));
    _currencyIcon->SetSprite(currencyReward->GetCurrency()->ShopIcon());
}

} // namespace fennick::ui
