#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Static.h"
#include "events/channel/EventDisposal.h"

namespace fennick::game {

/// The loading screen: it brings in the game scene beside itself, shows how far the load has come, and runs the
/// initial load of every levels handler at the top of that scene.
class MainLoader final : public Component {
public:
    static void Describe(TypeBuilder<MainLoader>& type);

    static Handle<MainLoader> Instance() { return *_instance; }

    void StartLoadingGameScene();
    void SetParameters() {}

    /// Whether the load, and the levels handlers' initial loads after it, are over.
    bool IsDone() const { return _isDone; }

private:
    void OnCreate() override;
    void OnDisable() override { _eventDisposal.Dispose(); }
    void OnDestroy() override;

    Routine LoadData(std::string sceneName);

    /// Throws the fault of the first configuration that is missing or broken.
    static void LoadConfigurations();

    /// Ends the game, for a reason that names the file to blame.
    void Fail(const std::string& failure);
    void ShowProgress(float progress);

    static inline Static<Handle<MainLoader>> _instance;

    Handle<Image> fillBar;
    Handle<Canvas> _canvas;
    std::vector<Handle<Text>> percents;
    events::EventDisposal _eventDisposal;
    bool _isDone = false;
};

} // namespace fennick::game
