/*
 * Starts on creation by reading every concrete configuration, then runs a routine that adds the
 * game scene, makes it active and waits for the levels handlers found at its roots. While the
 * scene loads, the bar and percent labels follow its progress under the canvas. Whichever way the
 * load goes, the done flag is set in the end, and a failure also ends the application with its
 * reason.
 */
#include "game/flow/MainLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/flow/LevelsHandler.h"
#include "game/flow/LoadingConfig.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::game {

void MainLoader::Describe(TypeBuilder<MainLoader>& type) {
    type.Namespace("Core.UI")
        .Field("fillBar", &MainLoader::fillBar)
        .Field("_canvas", &MainLoader::_canvas)
        .Field("percents", &MainLoader::percents)
        .Operation("StartLoadingGameScene", &MainLoader::StartLoadingGameScene)
        .Operation("SetParameters", &MainLoader::SetParameters);
}

void MainLoader::OnCreate() {
    *_instance = this;
    StartLoadingGameScene();
}

void MainLoader::OnDestroy() {
    // Clears the shared handle only while it still names this loader, so a later loader that has
    // taken its place stays registered.
    if (_instance->Get() == this) {
        *_instance = {};
    }
}

void MainLoader::StartLoadingGameScene() {
    _isDone = false;
    try {
        // Must come before the routine: the scene name is itself read from a configuration, and a
        // throw here means no load begins.
        LoadConfigurations();
        StartRoutine(LoadData(LoadingConfig::Instance()->GameSceneName()));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void MainLoader::LoadConfigurations() {
    // Each is found by its class where it is first needed, so a broken one would fail wherever that is, half way into
    // play; all are read here instead.
    const TypeInfo& family = TypeOf<persistence::ObjectConfig<>>();
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        // The family type itself and abstract types are passed over, leaving the concrete
        // configurations.
        if (type != &family && type->IsA(family) && !type->IsAbstract()) {
            persistence::ObjectConfig<>::GetConfig(*type);
        }
    }
}

void MainLoader::Fail(const std::string& failure) {
    // The game is nothing without it: the player is told why, rather than left on a bare screen.
    Log::Error("{}", failure);
    Application::Get().Fail(failure);
    _isDone = true;
}

void MainLoader::ShowProgress(float progress) {
    if (fillBar) {
        fillBar->SetFillAmount(progress);
    }
    // Rounded to whole percents, so 0.5 reads "50%" and 0.996 already reads "100%".
    const std::string label = fmt::format("{:.0f}%", progress * 100);
    for (const Handle<Text>& percent : percents) {
        if (percent) {
            percent->SetText(label);
        }
    }
}

Routine MainLoader::LoadData(std::string sceneName) {
    if (_canvas) {
        _canvas->SetEnabled(true);
    }
    Handle<Scene> scene = World::Get().FindScene(sceneName);
    if (!scene) {
        const std::shared_ptr<const SceneLoad> load = World::Get().LoadAsync(sceneName, LoadMode::Add);
        while (!load->IsDone()) {
            ShowProgress(load->Progress());
            co_await NextFrame();
        }
        // The loop ends without drawing the last step, so the full bar is set here.
        ShowProgress(1);
        // The result throws when the load failed. The scene then stays empty, which skips the
        // handlers below but still hides the canvas.
        try {
            scene = load->Result();
        } catch (const std::exception& error) {
            Fail(fmt::format("The game scene {} could not be loaded: {}", sceneName, error.what()));
        }
    }
    if (scene) {
        World::Get().SetActiveScene(*scene);
        for (const Handle<SceneObject>& root : scene->Roots()) {
            if (!root) {
                continue;
            }
            if (const Handle<LevelsHandler> handler = root->Find<LevelsHandler>()) {
                // Handlers are awaited one after another, so the canvas stays up until the last
                // has finished its initial load.
                co_await handler->InitAsync();
            }
        }
    }
    if (_canvas) {
        _canvas->SetEnabled(false);
    }
    _isDone = true;
}

} // namespace fennick::game
