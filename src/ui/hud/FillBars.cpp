/*
 * Turns ratios into a horizontal image fill, keeps one such bar and its text in step with a
 * currency, and lays marker lines along a bar. The currency bar listens only while enabled and
 * redraws in full on each change. The marker code keeps handles to the lines it made and replaces
 * them all on each call.
 */
#include "ui/hud/FillBars.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace fennick::ui {

void FillBar::Describe(TypeBuilder<FillBar>& type) {
    type.Field("_fill", &FillBar::_fill);
}

void FillBar::OnFirstFrame() {
    _fill->SetFillMethod(FillMethod::Horizontal);
}

void FillBar::UpdateFill(float maxValue, float minValue) {
    // A count of 30 out of 120 fills 0.25; the test for two zeros avoids 0/0, which is not a
    // number.
    _fill->SetFillAmount(maxValue == 0 && minValue == 0 ? 0 : minValue / maxValue);
}

void CurrencyFill::Describe(TypeBuilder<CurrencyFill>& type) {
    type.Base<FillBar>()
        .Namespace("Corvane.Fennick.UI")
        .Field("_limitedCurrency", &CurrencyFill::_limitedCurrency)
        .Field("_currencyField", &CurrencyFill::_currencyField);
}

void CurrencyFill::OnEnable() {
    _limitedCurrency->CountChanged.Add({this, &CurrencyFill::OnCountChanged});
    // Catches up with changes made while the bar was disabled and not listening.
    Refresh();
}

void CurrencyFill::OnDisable() {
    _limitedCurrency->CountChanged.Remove({this, &CurrencyFill::OnCountChanged});
}

void CurrencyFill::Refresh() {
    const int count = _limitedCurrency->Count();
    const int maximum = _limitedCurrency->MaxCount();
    UpdateFill(static_cast<float>(maximum), static_cast<float>(count));
    _currencyField->SetText(fmt::format("{}/{}", count, maximum));
}

void FillingBarZones::Describe(TypeBuilder<FillingBarZones>& type) {
    type.Field("LeftBoard", &FillingBarZones::LeftBoard)
        .Field("RightBoard", &FillingBarZones::RightBoard)
        .Field("templateLine", &FillingBarZones::templateLine)
        .Operation<int>("SetLines", [](FillingBarZones& zones, const int& count) { zones.SetLines(count); });
}

float FillingBarZones::SetLines(int count) {
    for (const auto& line : inGame) {
        Destroy(line->Owner());
    }
    inGame.clear();
    const Vector3 left = LeftBoard->GetTransform().LocalPosition();
    const float distance = glm::distance(left, RightBoard->GetTransform().LocalPosition());
    // Three lines cut the bar into four, so the step is 0.25 and they stand at 0.25, 0.5 and 0.75
    // of the distance; a count of 0 makes no lines and returns 1.
    const float step = 1.0f / static_cast<float>(count + 1);
    for (int i = 1; i <= count; ++i) {
        SceneObject& line = Instantiate(templateLine->Owner(), {.parent = Owner()});
        line.GetTransform().SetLocalPosition({left.x + step * distance * static_cast<float>(i), left.y, 0});
        inGame.push_back(line.Find<AnchoredRect>());
        line.SetActive(true);
    }
    return step;
}

} // namespace fennick::ui
