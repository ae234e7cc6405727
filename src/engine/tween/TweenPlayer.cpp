/*
 * Plays a tween that is described by data fields. `Play` picks the target, `Start` turns the
 * chosen motion into a tween on it, and the common settings are then chained on. The handle kept
 * in `_tween` is what `IsPlaying` and `Stop` work with.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motions.h"
#include "engine/tween/Opacity.h"

namespace fennick::inline engine {

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type) {
    type.Field("target", &TweenPlayer::_target)
        .Field("motion", &TweenPlayer::_motion)
        .Field("amount", &TweenPlayer::_amount)
        .Field("from", &TweenPlayer::_from)
        .Field("duration", &TweenPlayer::_duration)
        .Field("ease", &TweenPlayer::_ease)
        .Field("laps", &TweenPlayer::_laps)
        .Field("loop", &TweenPlayer::_loop)
        .Field("unscaledTime", &TweenPlayer::_usesUnscaledTime)
        .Field("playOnEnable", &TweenPlayer::_playsOnEnable)
        .Field("Completed", &TweenPlayer::Completed)
        .Operation("Play", &TweenPlayer::Play)
        .Operation("Stop", &TweenPlayer::Stop);
}

void TweenPlayer::OnEnable() {
    if (_playsOnEnable) {
        Play();
    }
}

void TweenPlayer::Play() {
    // A target that was given and is gone must not be taken for the player's own object.
    const bool hasLostTarget = !_target && _target.Id() != ObjectId();
    // Ignoring a second call keeps two tweens of this player from writing to the same target at
    // once.
    if (IsPlaying() || hasLostTarget) {
        return;
    }
    // The settings arrive in time because no step is taken inside `Start`. By the time `Completed`
    // is raised the tween counts as over, so a listener may call `Play` again.
    _tween = Start(_target ? *_target : Owner())
                 .WithEase(_ease)
                 .WithLoops(_laps, _loop)
                 .WithUnscaledTime(_usesUnscaledTime)
                 .Then({this, [this] { Completed.Invoke(); }});
}

Tween TweenPlayer::Start(SceneObject& target) const {
    Transform& transform = target.GetTransform();
    // A copy, so changing `_amount` during the run does not bend a motion that is under way.
    const Vector3 amount = _amount.value;
    switch (_motion) {
    case TweenMotion::MoveBy:
        // The start is read at the first step and kept for all laps. With an amount of (2, 0, 0)
        // and three `Restart` laps, the target ends 2 away from its start, not 6.
        return TweenFrom(transform, _duration, &Transform::LocalPosition,
                         [&transform, amount](const Vector3& from, float progress) {
                             transform.SetLocalPosition(from + amount * progress);
                         });
    case TweenMotion::TurnBy:
        return TweenLocalTurn(transform, amount, _duration);
    case TweenMotion::ScaleTo:
        // Set right away, before the tween's first step reads the scale as its start. Without
        // `_from` the tween begins at the current scale.
        if (_from) {
            transform.SetLocalScale(_from->value);
        }
        return TweenScale(transform, amount, _duration);
    case TweenMotion::Punch:
        return TweenPunchScale(transform, amount, _duration);
    case TweenMotion::FadeTo:
        return StartFade(target);
    case TweenMotion::FillTo:
        // Fill, like fade, is a single number, so only x of the amounts counts.
        if (_from) {
            target.Require<Image>().SetFillAmount(_from->value.x);
        }
        return TweenFill(target.Require<Image>(), amount.x, _duration);
    }
    return {};
}

Tween TweenPlayer::StartFade(SceneObject& target) const {
    const Opacity opacity(target);
    // Checked here because `FadeTo` would otherwise return an empty tween, and `Completed` would
    // silently never come.
    if (!opacity) {
        throw NullReferenceError(target.Label() + " has no canvas group or graphic to fade");
    }
    if (_from) {
        opacity.SetAlpha(_from->value.x);
    }
    return opacity.FadeTo(_amount.value.x, _duration);
}

} // namespace fennick::inline engine
