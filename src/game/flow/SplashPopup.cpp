/*
 * Runs one fade at a time: each request stops the running fade and starts a routine that moves the
 * group's alpha frame by frame.
 */
#include "game/flow/SplashPopup.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

#include <algorithm>

namespace fennick::game {

void SplashPopup::Describe(TypeBuilder<SplashPopup>& type) {
    // A speed of 0 would keep the fade loop from ever reaching its end.
    type.Field("_canvasGroup", &SplashPopup::_canvasGroup)
        .Field("_speed", &SplashPopup::_speed)
        .Operation("Show", &SplashPopup::Show)
        .Operation("Hide", &SplashPopup::Hide)
        .AfterRead([](const SplashPopup& splash) { Expect(splash._speed > 0, "a _speed above 0"); });
}

void SplashPopup::Show() {
    _fade.Stop();
    _fade = StartRoutine(AnimateSplash(true));
}

Routine SplashPopup::ShowAsync() {
    // Started as a routine of the splash, so that a later `Hide` can cut it short.
    _fade.Stop();
    _fade = StartRoutine(AnimateSplash(true));
    // Waits on a copy, since a later request overwrites the member with its own fade.
    const RoutineHandle fade = _fade;
    co_await Until([fade] { return !fade.IsRunning(); });
}

void SplashPopup::Hide() {
    _fade.Stop();
    _fade = StartRoutine(AnimateSplash(false));
}

Routine SplashPopup::AnimateSplash(bool show) {
    // Switched before the first step, so input is blocked or released at once, not when the fade
    // ends.
    _canvasGroup->SetInteractable(show);
    _canvasGroup->SetBlocksPointer(show);
    float progress = 0;
    while (progress < 1) {
        progress += Time::Get().UnscaledDelta() * _speed;
        const float t = std::clamp(progress, 0.0f, 1.0f);
        _canvasGroup->SetAlpha(show ? t : 1 - t);
        co_await NextFrame();
    }
}

} // namespace fennick::game
