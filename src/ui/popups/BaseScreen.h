#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Transform.h"
#include "ui/popups/PopupsConfig.h"

namespace fennick::ui {

/// The root of a canvas that opens popups over itself, each over a copy of the shared dimming background, and keeps
/// both on stacks, the latest on top.
class BaseScreen : public Component {
public:
    static void Describe(TypeBuilder<BaseScreen>& type);

    using OpenedCallback = Delegate<void(Popup&)>;

    /// The screen created last, until any screen is destroyed.
    static Handle<BaseScreen> Instance() { return *_instance; }

    /// After every opening, by any screen.
    static Signal<Popup&>& PopupOpened() { return *_popupOpened; }

    /// Made by the latest opening; it stays after that background has gone.
    static Handle<PopupBackground> CurrentBackground() { return *_currentBackground; }

    /// The open popups, the latest last. Those destroyed by other means than closing stay listed until popped.
    const std::vector<Handle<Popup>>& CurrentPopupsP() const { return _currentPopupsP; }
    std::size_t BackgroundCount() const { return _currentPanelsP.size(); }

    // Each opens a copy of a template from `PopupsConfig`, or the one given. `skipBlackButton` leaves the background
    // deaf to taps, and `needFast` plays the popup's animations a hundred times as fast.

    template <std::derived_from<Popup> T>
    T& OpenPopup(Delegate<void(T&)> onOpened = {}, Callback onCloseByDefault = {}, bool skipBlackButton = false,
                 bool needFast = false) {
        const T& original = PopupsConfig::Instance()->GetPopup<T>();
        return Open(original, onOpened, std::move(onCloseByDefault), skipBlackButton, needFast);
    }

    /// Throws before anything is made when the template of that name is not a `T`.
    template <std::derived_from<Popup> T>
    T& OpenPopup(std::string_view popupName, Delegate<void(T&)> onOpened = {}, Callback onCloseByDefault = {},
                 bool skipBlackButton = false, bool needFast = false) {
        const T* original = PopupsConfig::Instance()->GetPopup<T>(popupName);
        if (!original) {
            throw NullReferenceError("Popup With Name " + std::string(popupName) + " is not a " +
                                     TypeOf<T>().FullName());
        }
        return Open(*original, std::move(onOpened), std::move(onCloseByDefault), skipBlackButton, needFast);
    }

    template <std::derived_from<Popup> T>
    T& OpenPopup(const T& popupTemplate, const OpenedCallback& onOpened = {}, Callback onCloseByDefault = {},
                 bool skipBlackButton = false, bool needFast = false) {
        return static_cast<T&>(
            InitAndShowPopup(popupTemplate, onOpened, std::move(onCloseByDefault), skipBlackButton, needFast));
    }

    /// Takes the top popup and the top background off the stacks, and lets the background close itself.
    void ClosePopup();

    /// The same, but destroys the background at once.
    void FastClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Popup;

    template <class T>
    T& Open(const T& original, Delegate<void(T&)> onOpened, Callback onCloseByDefault, bool skipBlackButton,
            bool needFast) {
        OpenedCallback opened;
        if (onOpened) {
            opened = [onOpened = std::move(onOpened)](Popup& popup) { onOpened(static_cast<T&>(popup)); };
        }
        return static_cast<T&>(
            InitAndShowPopup(original, opened, std::move(onCloseByDefault), skipBlackButton, needFast));
    }

    Popup& InitAndShowPopup(const Popup& original, const OpenedCallback& onOpened, Callback onCloseByDefault,
                            bool skipBlackButton, bool needFast);

    void PopTop(bool isFast);

    /// Takes that popup's own entry and background off the stacks, wherever they are.
    void RemovePopup(Popup& popup);

    Handle<Transform> popupsParentToScale;
    std::vector<Handle<Popup>> _currentPopupsP;
    std::vector<Handle<PopupBackground>> _currentPanelsP;

    static inline Static<Handle<BaseScreen>> _instance;
    static inline Static<Signal<Popup&>> _popupOpened;
    static inline Static<Handle<PopupBackground>> _currentBackground;
};

} // namespace fennick::ui
