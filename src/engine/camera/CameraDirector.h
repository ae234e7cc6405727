#pragma once

#include "engine/camera/VirtualCamera.h"

namespace fennick::inline engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    static void Describe(TypeBuilder<CameraBlend>& type);

    BlendStyle style = BlendStyle::EaseInOut;
    /// In scaled seconds.
    float time = 2;
};

/// Gives the `Camera` on its object the shot of the leading virtual camera. It cuts to its first, and away from one
/// that is destroyed; otherwise it blends. While there is none, it leaves the camera alone.
class CameraDirector final : public Component {
public:
    static void Describe(TypeBuilder<CameraDirector>& type);

    /// A blend under way keeps the one that it began with.
    const CameraBlend& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { _defaultBlend = blend; }

    /// The one being shown or blended to.
    Handle<VirtualCamera> ActiveCamera() const { return _active; }
    bool IsBlending() const { return _transition.has_value(); }

private:
    friend class VirtualCameras;

    struct Transition {
        CameraBlend blend;
        /// The last shot of the camera that is being left, or the point that an interrupted blend had reached.
        CameraState from;
        Handle<VirtualCamera> leaving;
        float elapsed = 0;
    };

    void OnEnable() override;

    void Direct(Handle<VirtualCamera> leader);
    void SwitchTo(Handle<VirtualCamera> camera);
    void AdvanceTransition();
    void Show() const;

    CameraBlend _defaultBlend;

    Handle<VirtualCamera> _active;
    std::optional<Transition> _transition;
    CameraState _shown;
};

} // namespace fennick::inline engine
