#pragma once

#include "ui/popups/Popup.h"

namespace fennick::ui {

class QuestsSection;

/// The daily and weekly quest sets, each refreshed by its own saved timer.
class QuestsPopup final : public Popup {
public:
    static constexpr std::string_view PREFS_KEY_DAILY = "Meta.QuestsRefushTime.Daily";
    static constexpr std::string_view PREFS_KEY_WEEKLY = "Meta.QuestsRefushTime.Weekly";

    static void Describe(TypeBuilder<QuestsPopup>& type);

protected:
    void OnAwake() override;
    void OnStart() override {}

private:
    Handle<QuestsSection> _dailySecton;
    Handle<QuestsSection> _weeklySecton;
};

} // namespace fennick::ui
