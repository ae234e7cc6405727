/*
 * Builds the engine's services, starts the first scene, advances everything by one frame at a time
 * and takes it all down again. The services live in one struct whose members are made in the order
 * they are declared, and that order is a rule, because later ones read earlier ones as they are
 * made. Start is to be called before the first RunFrame, since it loads the scene that the frames
 * act on. RunFrame fixes the order in which the systems see each other's changes, from input
 * through physics and updates to drawing and clean-up.
 */
#include "engine/Engine.h"

#include "engine/EngineTypes.h"
#include "engine/animation/Animations.h"
#include "engine/camera/VirtualCameras.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/Screen.h"
#include "engine/input/ColliderPresses.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navmesh/Navigation.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Environment.h"
#include "engine/render/Rendering.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace fennick::inline engine {
namespace {

std::shared_ptr<TypeRegistry> MakeRegistry() {
    auto registry = std::make_shared<TypeRegistry>();
    RegisterEngineTypes(*registry);
    return registry;
}

ProjectSettings ReadSettings() {
    // Looks in the global Assets, so it can run only once that service is provided. A project
    // without the document gets default settings, and Start then decides whether it can do without
    // scenes.
    const Document* document = Assets::Get().FindDocument("Project");
    return document ? document->As<ProjectSettings>(ReadMode::Authored) : ProjectSettings();
}

void RunHooks(const std::vector<Callback>& hooks) {
    for (const Callback& hook : hooks) {
        // Each hook has its own try, so one that throws is logged and the rest still run.
        try {
            hook();
        } catch (...) {
            Log::CurrentException("a load-time hook");
        }
    }
}

} // namespace

/// Made from the top down and destroyed from the bottom up, so each may use those above it.
struct Engine::Services {
    explicit Services(EngineOptions engineOptions) : options(std::move(engineOptions)) {}

    // Stays first, because the initialisers below read their devices, folders and seed from it.
    EngineOptions options;

    Provided<Clock> clock{options.devices.clock};
    Provided<KeyValueStore> store{std::make_shared<KeyValueStore>(options.devices.storage)};
    Provided<SoundOutput> sound{options.devices.sound};
    Provided<Haptics> haptics{options.devices.haptics};
    Provided<OperatingSystem> system{options.devices.system};
    Provided<Notifications> notifications{options.devices.notifications};
    Provided<Browser> browser{options.devices.browser};
    Provided<Analytics> analytics{options.devices.analytics};
    Provided<Publisher> publisher{options.devices.publisher};
    Provided<Screen> screen;
    Provided<Input> input;
    ColliderPresses colliderPresses;
    Provided<Random> random{std::make_shared<Random>(options.seed)};

    Provided<TypeRegistry> types{MakeRegistry()};
    Provided<Assets> assets{std::make_shared<Assets>(options.assetFolders)};
    Provided<Application> application{std::make_shared<Application>(ReadSettings(), options.dataFolder)};
    // Takes its step from the settings, so the application must already exist.
    Provided<Time> time{std::make_shared<Time>(application->Settings().physicsStep)};

    Provided<Fonts> fonts;
    Provided<Canvases> canvases;
    Provided<ParticleSimulation> particles;
    Provided<DebugDraw> debugDraw;
    Provided<Environment> environment;
    Provided<Rendering> rendering{std::make_shared<Rendering>(options.devices.display)};

    Provided<Physics> physics{std::make_shared<Physics>(application->Settings())};
    Provided<Navigation> navigation;
    Provided<Tweens> tweens;
    Provided<Animations> animations;
    Provided<VirtualCameras> cameras;
    Provided<RoutineScheduler> routines;
    Provided<Lifecycle> lifecycle;
    Provided<World> world;
};

Engine::Engine(EngineOptions options) : _services(std::make_unique<Services>(std::move(options))) {}

Engine::~Engine() {
    // The world quits while every service is still there for whatever its objects do on the way
    // out.
    _services->world->Quit();
    // First while the statics' destructors can still reach the services, then for whatever the assets' revived.
    ResetStatics();
    // After the world and the statics are done, so that what they stored last is committed too;
    // the next line destroys the store.
    _services->store->Commit();
    // Done by hand, not left to the member's destructor, because the second reset of the statics
    // must come after it.
    _services.reset();
    ResetStatics();
}

void Engine::Start(std::string_view scene) {
    const auto& scenes = _services->application->Settings().scenes;
    // A scene named by the caller needs no list in the project; without a name, the first in the
    // list is loaded.
    if (scene.empty() && scenes.empty()) {
        throw DataError("Project.json: expected the file, with at least one scene");
    }
    RunHooks(BeforeFirstScene);
    _services->world->Load(scene.empty() ? std::string_view(scenes.front()) : scene);
    RunHooks(AfterFirstScene);
}

void Engine::RunFrame(double seconds) {
    Services& the = *_services;

    the.time->BeginFrame(seconds);
    the.input->BeginFrame();
    // Loads move on before first frames are run, so objects that a load brings in now can have
    // theirs before this frame's updates.
    the.world->AdvanceLoads();
    the.lifecycle->RunFirstFrames();
    the.canvases->RoutePointer();
    the.colliderPresses.Route();

    // Runs as often as the time asks, perhaps not at all, so work in here is paced by the physics
    // step and not by the frame.
    while (the.time->NextPhysicsStep()) {
        the.physics->BeginStep();
        the.lifecycle->Run(FrameHook::PhysicsStep);
        the.tweens->Advance(TweenUpdate::PhysicsStep);
        the.physics->Step(the.time->PhysicsStep());
        the.routines->Resume(RoutinePhase::AfterPhysicsStep);
    }
    // Outside the loop, so that bodies are blended in frames without a step as well.
    the.physics->Interpolate(the.time->PhysicsBlend());

    the.lifecycle->Run(FrameHook::Update);
    the.routines->Resume(RoutinePhase::AfterUpdates);
    the.navigation->Advance();
    the.tweens->Advance(TweenUpdate::Normal);
    the.animations->Advance();
    the.particles->Step();
    // Follows the normal tweens, animations and particles, so late hooks see where those have put
    // things this frame.
    the.lifecycle->Run(FrameHook::LateUpdate);
    the.tweens->Advance(TweenUpdate::Late);
    // Cameras come after the last tweens, to aim at final positions, and the canvases are laid out
    // after the late hooks have changed their contents.
    the.cameras->Advance();
    the.canvases->LayOutAll();

    the.rendering->DrawFrame();

    the.routines->Resume(RoutinePhase::EndOfFrame);
    // Doomed objects last until here, so the hooks and routines above can still reach them during
    // the frame.
    the.lifecycle->DestroyDoomed();
    // Last, so that it takes in what the routines and the destroyed objects stored.
    the.store->CommitFrame();
}

} // namespace fennick::inline engine
