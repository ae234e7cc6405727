#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fennick::inline engine {

/// Moves, turns and scales are local.
enum class TweenMotion { MoveBy, TurnBy, ScaleTo, Punch, FadeTo, FillTo };

/// `[x, y, z]`, or one number for all three.
struct TweenAmount {
    Vector3 value;
};

template <>
struct Codec<TweenAmount> {
    static void Read(TweenAmount& amount, const DataReader& data) {
        amount.value = data.IsList() || data.IsRecord() ? data.As<Vector3>() : Vector3(data.Float());
    }
    static void Write(const TweenAmount& amount, const DataWriter& data) { data.Write(amount.value); }
};

/// A tween described in data. Like any tween, it goes on while its object is inactive.
class TweenPlayer final : public Component {
public:
    static void Describe(TypeBuilder<TweenPlayer>& type);

    /// Does nothing while it is playing. Throws when the target has nothing to fade or fill.
    void Play();

    /// Leaves the target where it is, and does not raise `Completed`.
    void Stop() { _tween.Kill(); }
    bool IsPlaying() const { return _tween.IsRunning(); }

    WiredEvent<> Completed;

private:
    void OnEnable() override;
    void OnDestroy() override { Stop(); }

    Tween Start(SceneObject& target) const;
    Tween StartFade(SceneObject& target) const;

    /// Empty for its own object.
    Handle<SceneObject> _target;
    TweenMotion _motion = TweenMotion::ScaleTo;
    TweenAmount _amount;
    /// For the motions that end in "To": what `Play` first sets the target to.
    std::optional<TweenAmount> _from;
    float _duration = 1;
    Ease _ease = Ease::OutQuad;
    int _laps = 1;
    TweenLoop _loop = TweenLoop::Restart;
    bool _usesUnscaledTime = false;
    bool _playsOnEnable = false;

    Tween _tween;
};

} // namespace fennick::inline engine
