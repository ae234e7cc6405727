/*
 * Runs the graph nodes that open popups and turns what happens to a popup into one of the node's
 * named outputs. Opening hooks up two ways out: the close callback and the popup's reported
 * transitions, which are matched against the exit buttons.
 */
#include "ui/graph/PopupNodes.h"

#include "engine/core/Errors.h"
#include "ui/graph/StateMachineGraph.h"
#include "ui/popups/BaseScreen.h"

#include <algorithm>

namespace fennick::ui {

template <std::derived_from<Popup> T>
void UIPopupNodeOf<T>::OpenPopup() {
    // Asked for first, so that a node outside a state machine throws before any popup opens.
    StateMachineGraph& graph = Graph();
    if (!PopupTemplate) {
        throw NullReferenceError("The popup node " + Name() + " has no PopupTemplate");
    }
    const std::uint64_t activation = Activation();
    Callback onClose{&graph, [this, activation] {
                         // The number was captured at opening. If run 1 opened this popup and the
                         // node has since been entered again as run 2, closing it compares 1 with
                         // 2 and completes nothing.
                         if (activation == Activation()) {
                             Complete("OnClose");
                         }
                     }};
    Popup& popup = BaseScreen::Instance()->OpenPopup<T>(*PopupTemplate, {}, std::move(onClose), false, false);
    // Kept in a field because `OnEnded` needs the same handler to remove it from the popup.
    _transitionHandler = {&graph, [this](const std::string& name) { OnTransition(name); }};
    popup.Callbacks().ClosedByCondition.Add(_transitionHandler);
    _instance = popup;
}

template <std::derived_from<Popup> T>
void UIPopupNodeOf<T>::OnTransition(const std::string& name) {
    const auto exit = std::ranges::find(ExitButtons, name, &PopupTransition::Target);
    if (exit == ExitButtons.end()) {
        throw ArgumentError(name);
    }
    // The position in the list names the port: with targets {"Shop", "Rewards"}, the name
    // "Rewards" is at index 1 and completes through "ExitButtons 1".
    Complete(ExitPortName(static_cast<std::size_t>(exit - ExitButtons.begin())));
}

// The member templates are defined only in this source file, so each popup type that a node uses
// needs its instantiation here.
template class UIPopupNodeOf<Popup>;
template class UIPopupNodeOf<PopupWithCondition>;

void UIPopupNode::Describe(TypeBuilder<UIPopupNode>& type) {
    type.Base<UIPopupNodeOf<Popup>>();
}

void AutoOpenPopup::Describe(TypeBuilder<AutoOpenPopup>& type) {
    type.Base<UIPopupNodeOf<PopupWithCondition>>();
}

std::vector<std::string> AutoOpenPopup::OutputNames() const {
    std::vector<std::string> names = UIPopupNodeOf::OutputNames();
    names.emplace_back("DontAutoOpened");
    return names;
}

void AutoOpenPopup::Run() {
    // Checked here as well as in `OpenPopup`, because the template is asked a question before that
    // call.
    if (!PopupTemplate) {
        throw NullReferenceError("The popup node " + Name() + " has no PopupTemplate");
    }
    if (PopupTemplate->IsOpen()) {
        OpenPopup();
    } else {
        Complete("DontAutoOpened");
    }
}

} // namespace fennick::ui
