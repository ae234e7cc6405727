/*
 * Adds the interface's types to the type registry, grouped roughly by the feature they belong to.
 * The daily reward and emoji types among them each name their fields and operations in a static
 * `Describe`, which ties them to data.
 */
#include "ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/dailyreward/RewardUpgrade.h"
#include "ui/dailyreward/StickyFactorPopup.h"
#include "ui/emoji/Emoji.h"
#include "ui/graph/PopupNodes.h"
#include "ui/graph/StateNodes.h"
#include "ui/graph/UIGraphExecutor.h"
#include "ui/hud/FPSCounter.h"
#include "ui/hud/FillBars.h"
#include "ui/hud/HudButtons.h"
#include "ui/hud/TextRendererParticleSystem.h"
#include "ui/popups/BaseScreen.h"
#include "ui/presenters/CurrencyPresenters.h"
#include "ui/presenters/PricePresenters.h"
#include "ui/skins/Selection.h"
#include "ui/skins/SkinsPopup.h"
#include "ui/tabs/TabGroup.h"
#include "ui/views/Counters.h"
#include "ui/views/FloatViews.h"
#include "ui/views/RangeViews.h"
#include "ui/widgets/Progressbar.h"
#include "ui/windows/Windows.h"

namespace fennick::ui {

// A new type that data should name belongs in one of these lists, with its header included above.
void RegisterTypes(TypeRegistry& types) {
    types.Add<BaseScreen, PopupBackground, PopupsConfig>();
    types.Add<Progressbar>();
    types.Add<NodeGraph, StateMachineGraph, PopupsGraph, UIGraphExecutor>();
    types.Add<StartupSceneNode, UIPopupNode, AutoOpenPopup, ConditionState, WaitTime, CustomEventInvokerState,
              GameStatesInvokerState, VoidEventListenerState, GameStatesListenerState, EulaAcceptedCondition>();
    types.Add<StickyFactorConfig, StickyFactorPopup, DailyRewardView, RewardUpgrade>();
    types.Add<TabGroup, TabButton, TabGroupElement, WindowController, WindowObject, FailWindow, WInWindow>();
    types.Add<FloatTextView, PercentageView, ImageFillView, CircleFillView, SemicircleFillView, TweenImageFillView>();
    types.Add<SliderView, SemicircleWithArrowView, RangeTextView>();
    types.Add<DirectCounterView, DigitalCounter, FallingCounter, FallingText>();
    types.Add<CurrencyCounterPresenter, CurrencyProgressPresenter>();
    types.Add<CurrencyPriceVisualizer, FreePriceVisualizer, PricePresentor, PriceUI, RewardPresentor>();
    // This `SelectionContext` is a plain class, not the template of the same name in
    // `fennick::session`.
    types.Add<SelectionContext, SelectionItem, SkinElement, SkinSelectionButtonPresentor, SkinsPopup>();
    types.Add<FillBar, CurrencyFill, FillingBarZones, AdsButton, UpgradeButton, UpgradeEffect, UpgradeLabel>();
    types.Add<FPSCounter, TextRendererParticleSystem>();
    // `EmojiShowerBase` and `EmojiViewBase` are not listed. They are abstract, and the types here
    // name them as `Base` in their own `Describe`.
    types.Add<EmojiObject, EmojiConfig, EmojiImageView, EmojiCanvasShower, EmojiSpawner>();
}

} // namespace fennick::ui
