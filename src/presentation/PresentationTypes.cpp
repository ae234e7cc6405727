/*
 * Registers the components, configs and effects of the presentation layer with the type registry,
 * and queues the one call that has to wait for the first scene. `RegisterTypes` passes the types
 * as template arguments, a related group to a line, and keeps nothing itself. `AddLoadHooks` only
 * appends to a list that the engine holds, so its call is made later, not while hooks are being
 * added. The two functions share no state and change just the object they are given.
 */
#include "presentation/PresentationTypes.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "presentation/animation/AnimationHelpers.h"
#include "presentation/animation/AnimatorManager.h"
#include "presentation/billboards/Billboards.h"
#include "presentation/cameras/CameraShake.h"
#include "presentation/cameras/CameraTweaks.h"
#include "presentation/cameras/CullingMaskSwitcher.h"
#include "presentation/cameras/PlayerDeathCameraShake.h"
#include "presentation/cameras/VirtualCameraBlendModeSwitch.h"
#include "presentation/cameras/VirtualCameraFollowTargetSetter.h"
#include "presentation/cameras/VirtualCameraPositionResetter.h"
#include "presentation/cameras/VirtualCameraSwitcher.h"
#include "presentation/effects/AutoDisabler.h"
#include "presentation/effects/CloudHandler.h"
#include "presentation/effects/Fadeable.h"
#include "presentation/effects/FakeShadow.h"
#include "presentation/effects/ParticleManager.h"
#include "presentation/effects/ParticleWithCooldown.h"
#include "presentation/effects/RubberEffect.h"
#include "presentation/effects/TargetParticles.h"
#include "presentation/effects/TweenAnimationChain.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/haptics/VibrationServices.h"
#include "presentation/roots/AnimatorRoot.h"
#include "presentation/roots/CanvasGroupRoot.h"
#include "presentation/roots/RootBehavior.h"
#include "presentation/roots/TransformRoot.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/PlaySoundAction.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundSystem.h"
#include "presentation/visual/SkyboxHandler.h"
#include "presentation/visual/VisualConfig.h"
#include "presentation/visual/VisualVariant.h"

namespace fennick::presentation {

// A type has to be declared by one of the includes above before it can be listed, so a new one
// needs its header there as well as its place in a group here.
void RegisterTypes(TypeRegistry& types) {
    types.Add<SoundConfig, SoundFx, SoundSystem, BackgroundMusic, PlaySoundAction>();
    types.Add<TransformRoot, CanvasGroupRoot, AnimatorRoot, LocalMoveTransformEffect, ScaleTransformEffect>();
    types.Add<AnimatedActionRouter, DelayedActionRouter, RootBehavior, RootBehaviorRouter>();
    types.Add<VibrationManager, VibrationConfig, SimpleVibrationService, HapticsVibrationService>();
    types.Add<VirtualCameraFollowTargetSetter, VirtualCameraPositionResetter, VirtualCameraSwitcher>();
    types.Add<VirtualCameraPrioritySwitchMode, VirtualCameraActivationSwitchMode, VirtualCameraBlendModeSwitch>();
    types.Add<PlayerDeathCameraShake, CameraShake, ShakeCameraAction, CullingMaskSwitcher, LockCameraY,
              CameraKeyboardMovement>();
    // The singleton template is listed as its instantiation for `ParticleManager`. To the compiler
    // that is a type apart from `ParticleManager` itself, and an instantiation for another class
    // would not be covered by this entry.
    types.Add<ParticleManager, foundation::SceneSingleton<ParticleManager>, ParticleWithCooldown>();
    types.Add<FadeableRenderer, LevelFadeableProvider, FadeableController, FakeShadowConfig, FakeShadow>();
    types.Add<RubberEffect, TargetParticles, CloudHandler, AutoDisabler, TweenAnimationChain>();
    types.Add<AnimatorManager, ForceAnimation, AnimatorBlur, PunchScaler>();
    types.Add<VisualData, UnlockableVisualData, VisualConfig, VisualVariant, VisualSwitcher, SkyboxHandler>();
    types.Add<CameraBillboard, UIBillboard, DirectionBillboard, LookAtCamera>();
}

void AddLoadHooks(Engine& engine) {
    // Only the function's address is stored, with no object bound to it. Hooks that are already in
    // the list stay, and adding these twice would queue `Init` twice.
    engine.AfterFirstScene.emplace_back(&VibrationManager::Init);
}

} // namespace fennick::presentation
