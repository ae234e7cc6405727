/*
 * Fills the registry it is handed with the engine's own component and asset types, one group for
 * each area of the engine. The canvas types come from a function of their own, called on the same
 * registry. Nothing is kept here, so the registry holds the whole result.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LimbJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisibilityProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"

namespace fennick::inline engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    RegisterCanvasTypes(types);
    types.Add<AudioSource>();
    types.Add<SoundClip>();
    types.Add<Camera, CameraSky, SceneEnvironment, SkyMaterial>();
    types.Add<Material, Mesh, MeshRenderer, Palette, Texture>();
    types.Add<LineRenderer, ParticleSystem, VisibilityProbe>();
    types.Add<BoxCollider, CapsuleCollider, MeshCollider, SphereCollider, LimbJoint, PhysicsMaterial, RigidBody>();
    types.Add<AgentKind, NavAgent, NavSurface>();
    // `AnimationDriver` is abstract and has no entry here; `Animator` brings in its fields through
    // `Base` in its own description. The pieces of a clip, such as `PartMotion` and `ClipEvent`,
    // are likewise reached through the fields that hold them.
    types.Add<AnimationClip, AnimationGraph, Animator, ClipPlayer, TweenPlayer>();
    types.Add<CameraDirector, CameraFraming, CameraNoise, VirtualCamera>();
}

} // namespace fennick::inline engine
