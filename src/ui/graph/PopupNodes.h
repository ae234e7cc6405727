#pragma once

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "ui/graph/State.h"
#include "ui/popups/Popup.h"

#include <fmt/core.h>

namespace fennick::ui {

/// Opens a popup from its template on the current screen, and leads on through "OnClose" when the popup closes, or
/// through "ExitButtons i" when the popup reports the target of exit button i, which leaves the popup open.
template <std::derived_from<Popup> T>
class UIPopupNodeOf : public State {
public:
    static void Describe(TypeBuilder<UIPopupNodeOf>& type) {
        type.template Base<State>()
            .Abstract()
            .Field("PopupTemplate", &UIPopupNodeOf::PopupTemplate)
            .Field("ExitButtons", &UIPopupNodeOf::ExitButtons);
    }

    std::vector<std::string> InputNames() const override { return {"Show"}; }

    std::vector<std::string> OutputNames() const override {
        std::vector<std::string> names{"OnClose"};
        for (std::size_t index = 0; index < ExitButtons.size(); ++index) {
            names.push_back(ExitPortName(index));
        }
        return names;
    }

    void Run() override { OpenPopup(); }

    Handle<Popup> Instance() const { return _instance; }

    static std::string ExitPortName(std::size_t index) { return fmt::format("{} {}", "ExitButtons", index); }

    Asset<T> PopupTemplate;
    std::vector<PopupTransition> ExitButtons;

protected:
    /// Its own part of the run; opening the popup is what `Run` does.
    void OpenPopup();

    void OnEnded() override {
        if (_instance) {
            _instance->Callbacks().ClosedByCondition.Remove(_transitionHandler);
        }
    }

private:
    void OnTransition(const std::string& name);

    Handle<Popup> _instance;
    Delegate<void(const std::string&)> _transitionHandler;
};

/// `UIPopupNodeOf` any popup.
class UIPopupNode final : public UIPopupNodeOf<Popup> {
public:
    static void Describe(TypeBuilder<UIPopupNode>& type);
};

/// Opens its popup only when the template says it should open by itself, and leads on through "DontAutoOpened"
/// when it does not.
class AutoOpenPopup final : public UIPopupNodeOf<PopupWithCondition> {
public:
    static void Describe(TypeBuilder<AutoOpenPopup>& type);

    std::vector<std::string> OutputNames() const override;
    void Run() override;
};

extern template class UIPopupNodeOf<Popup>;
extern template class UIPopupNodeOf<PopupWithCondition>;

} // namespace fennick::ui
