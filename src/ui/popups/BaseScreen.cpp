/*
 * Opens popups from templates, each paired with its own background, and tracks both on parallel
 * stacks. Opening makes the background, then the popup, links the two, runs the opener's callback
 * and finally announces the popup. Entries leave either from the top, through PopTop, or from any
 * place, when a popup that is closing calls RemovePopup.
 */
#include "ui/popups/BaseScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace fennick::ui {

void BaseScreen::Describe(TypeBuilder<BaseScreen>& type) {
    type.Field("popupsParentToScale", &BaseScreen::popupsParentToScale)
        .Operation("ClosePopup", &BaseScreen::ClosePopup)
        .Operation("FastClose", &BaseScreen::FastClose)
        .Operation<std::string>("OpenPopup",
                                [](BaseScreen& screen, const std::string& name) { screen.OpenPopup<Popup>(name); });
}

void BaseScreen::OnCreate() {
    *_instance = this;
}

void BaseScreen::OnDestroy() {
    *_instance = nullptr;
}

Popup& BaseScreen::InitAndShowPopup(const Popup& original, const OpenedCallback& onOpened, Callback onCloseByDefault,
                                    bool skipBlackButton, bool needFast) {
    const Placement placement{.parent = popupsParentToScale ? popupsParentToScale->Owner() : Owner()};
    auto& background = Instantiate(*PopupsConfig::Instance()->PopupsBackground, placement);
    background.OnOpen();
    *_currentBackground = background;
    _currentPanelsP.emplace_back(background);

    auto& popup = Instantiate(original, placement);
    if (const Handle<Animator> animator = popup.Owner().Find<Animator>()) {
        animator->SetSpeed(needFast ? 100 : 1);
    }
    // Linked before the opener's callback runs, so that it can already read the parent screen.
    popup._parentScreen = this;
    popup._background = background;
    if (onCloseByDefault) {
        popup._callbacks.ClosedByDefault.Add(std::move(onCloseByDefault));
    }
    if (onOpened) {
        onOpened(popup);
    }
    if (!skipBlackButton && background.GetButton()) {
        // A tap counts as a default close, so it raises ClosedByDefault too.
        background.GetButton()->Clicked.Add({&popup, [&popup] { popup.Close(); }});
    }
    _currentPopupsP.emplace_back(popup);
    // Announced after the popup is listed, so listeners find it on top of the stack.
    PopupOpened().Invoke(popup);
    return popup;
}

void BaseScreen::ClosePopup() {
    PopTop(false);
}

void BaseScreen::FastClose() {
    PopTop(true);
}

void BaseScreen::PopTop(bool isFast) {
    if (_currentPopupsP.empty()) {
        return;
    }
    const Handle<Popup> top = _currentPopupsP.back();
    _currentPopupsP.pop_back();
    // The entry is popped even when its popup is already gone or doomed, but then no background is
    // taken.
    if (!top || top->IsDoomed() || _currentPanelsP.empty()) {
        return;
    }
    const Handle<PopupBackground> background = _currentPanelsP.back();
    _currentPanelsP.pop_back();
    if (background && !background->IsDoomed()) {
        isFast ? Destroy(background->Owner()) : background->OnClose();
    }
}

void BaseScreen::RemovePopup(Popup& popup) {
    std::erase(_currentPopupsP, Handle<Popup>(popup));
    // Looked up by the popup's own handle, not by position: with A under B, closing A takes A's
    // background and leaves B's.
    const auto background = std::ranges::find(_currentPanelsP, popup._background);
    // Already taken off, by PopTop or an earlier call, so it is not told to close twice.
    if (background == _currentPanelsP.end()) {
        return;
    }
    _currentPanelsP.erase(background);
    if (popup._background && !popup._background->IsDoomed()) {
        popup._background->OnClose();
    }
}

} // namespace fennick::ui
