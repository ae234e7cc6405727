/*
 * Shows a price by offering it to a list of visualizers, each of which tells by the price's
 * runtime type whether it can show it. PriceUI switches on those that accept and passes them the
 * price, and switches off the others. A missing price is a valid input throughout and counts as
 * free.
 */
#include "meta/samples/PriceVisuals.h"

#include "meta/economic/prices/Prices.h"

namespace fennick::meta {

namespace {
constexpr const char* PriceVisualsNamespace = "Corvane.Meta.Usage.Shop.Scripts.Shop.PriceVisuals";
}

void PriceVisualizerBase::Describe(TypeBuilder<PriceVisualizerBase>& type) {
    type.Base<foundation::UIGroupBehavior>().Namespace(PriceVisualsNamespace).Abstract();
}

void CurrencyPriceVisualizer::Describe(TypeBuilder<CurrencyPriceVisualizer>& type) {
    type.Base<PriceVisualizerBase>()
        .Namespace(PriceVisualsNamespace)
        .Field("_text", &CurrencyPriceVisualizer::_text)
        .Field("_icon", &CurrencyPriceVisualizer::_icon)
        .Field("_canBuyColor", &CurrencyPriceVisualizer::_canBuyColor)
        .Field("_cannotBuyColor", &CurrencyPriceVisualizer::_cannotBuyColor);
}

bool CurrencyPriceVisualizer::CanShowPrice(const IPrice* price) const {
    // The cast gives null for a null price too, so no price is refused here and left to the free
    // visualizer.
    return dynamic_cast<const CurrencyPrice*>(price) != nullptr;
}

void CurrencyPriceVisualizer::Show(const IPrice* price, bool canBuy) {
    // Cast again, as Show can be called without asking CanShowPrice first; a price of another kind
    // then leaves the view unchanged.
    const auto* currencyPrice = dynamic_cast<const CurrencyPrice*>(price);
    if (!currencyPrice) {
        return;
    }
    if (_text) {
        _text->SetText(std::to_string(currencyPrice->Count()));
        _text->SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
    }
    // A price without a currency leaves the previous icon in place.
    if (_icon && currencyPrice->GetCurrency()) {
        _icon->SetSprite(currencyPrice->GetCurrency()->ShopIcon());
    }
}

void FreePriceVisualizer::Describe(TypeBuilder<FreePriceVisualizer>& type) {
    type.Base<PriceVisualizerBase>().Namespace(PriceVisualsNamespace);
}

bool FreePriceVisualizer::CanShowPrice(const IPrice* price) const {
    return !price || dynamic_cast<const Free*>(price);
}

void PriceUI::Describe(TypeBuilder<PriceUI>& type) {
    type.Base<foundation::UIGroupBehavior>()
        .Namespace("Corvane.Meta.Usage.Shop.Scripts.Shop")
        .Field("_prices", &PriceUI::_prices);
}

// Does not stop at the first match: the rest must still be switched off, or they would go on
// showing an earlier price. If several accept the price, they all show it.
void PriceUI::SetPrice(const IPrice* price, bool canBuy) {
    for (const Handle<PriceVisualizerBase>& visualizer : _prices) {
        if (!visualizer) {
            continue;
        }
        if (visualizer->CanShowPrice(price)) {
            visualizer->SetActive(true);
            visualizer->Show(price, canBuy);
        } else {
            visualizer->SetActive(false);
        }
    }
}

} // namespace fennick::meta
