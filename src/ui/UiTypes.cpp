#include "ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/dailyreward/RewardUpgrade.h"
#include "ui/dailyreward/StickyFactorPopup.h"
#include "ui/graph/PopupNodes.h"
#include "ui/graph/StateNodes.h"
#include "ui/graph/UIGraphExecutor.h"
#include "ui/popups/BaseScreen.h"
#include "ui/tabs/TabGroup.h"
#include "ui/widgets/Progressbar.h"
#include "ui/windows/Windows.h"

namespace fennick::ui {

void RegisterTypes(TypeRegistry& types) {
    types.Add<BaseScreen, PopupBackground, PopupsConfig>();
    types.Add<Progressbar>();
    types.Add<NodeGraph, StateMachineGraph, PopupsGraph, UIGraphExecutor>();
    types.Add<StartupSceneNode, UIPopupNode, AutoOpenPopup, ConditionState, WaitTime, CustomEventInvokerState,
              GameStatesInvokerState, VoidEventListenerState, GameStatesListenerState, EulaAcceptedCondition>();
    types.Add<StickyFactorConfig, StickyFactorPopup, DailyRewardView, RewardUpgrade>();
    types.Add<TabGroup, TabButton, TabGroupElement, WindowController, WindowObject, FailWindow, WInWindow>();
}

} // namespace fennick::ui
