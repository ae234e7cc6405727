/*
 * Writes a handful of tiny JSON assets and builds a game scene from them, so that flow tests run
 * on data they control. Configure() writes the files, SpawnGame() spawns the scene and keeps
 * handles to its parts, and Settle() steps frames until loading and the splash are over. `_loop`
 * and `_third` are read only while Configure() runs, so a test that changes them in its body has
 * to call Restart() before the new values reach the progression.
 */
#pragma once

#include "../GameFixture.h"

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"
#include "meta/economic/currencies/Currency.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::game {

/// A small game scene: the game, its levels handler, a splash, and levels of the test's own, with three setups.
class FlowFixture : public GameFixture {
protected:
    // The base call comes first, then each asset is written under the name by which the scene or
    // the progression refers to it.
    void Configure(EngineOptions& options) override {
        GameFixture::Configure(options);
        WriteAsset("Levels/PlayerBase", R"({"name": "PlayerBase"})");
        for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5"}) {
            WriteAsset(std::string("Levels/") + name, fmt::format(R"({{"name": "{}",
                "components": [{{"type": "Level", "helicopterSpawnPosTrans": "HelicopterSpawn"}}],
                "children": [{{"name": "HelicopterSpawn", "position": [4, 6, -2]}}]}})",
                                                                  name));
        }
        WriteAsset("Templates/Test/Helicopter", R"({"name": "Helicopter"})");
        WriteAsset("Currencies/TestCoins", R"({"type": "Currency"})");
        // `_loop` prints as a bare true or false, which is valid JSON. Health is 100 times the
        // place counted from one, so a test can tell from 300 that it got index 2.
        WriteAsset("Game/TestProgression", fmt::format(R"({{"type": "LevelProgressionConfig", "_loop": {},
            "_levelSetups": [{{"levelAssetName": "Level1", "monsterHP": 100}},
                             {{"levelAssetName": "Level2", "monsterHP": 200}},
                             {{"levelAssetName": "{}", "monsterHP": 300}}]}})",
                                                       _loop, _third));
    }

    /// The game scene, with `_loadOnAwake` set so that it starts itself.
    /// More children may be given, and more fields of the game.
    void SpawnGame(std::string_view children = "", std::string_view gameFields = "") {
        // Both insertions stand in front of further entries, so text that is not empty must end
        // with a comma or the JSON will not parse.
        SceneObject& root = Spawn(fmt::format(R"({{"name": "Game",
            "components": [{{"type": "Game", "levelsHandler": "Handler#LevelsHandler", {}
                "helicopter": "Templates/Test/Helicopter", "_globalCurrency": "Currencies/TestCoins",
                "_currencyForWin": 50, "_currencyForLose": 20}}],
            "children": [{}
                {{"name": "Handler", "components": [{{"type": "LevelsHandler", "_loadOnAwake": true,
                    "_levelProgressionConfig": "Game/TestProgression", "_splashPopup": "../Canvas/Splash#SplashPopup"}}]}},
                {{"name": "Canvas", "components": [{{"type": "Canvas", "sortOrder": 10}}], "children": [
                    {{"name": "Splash", "components": [{{"type": "Image"}}, {{"type": "CanvasGroup", "alpha": 0}},
                        {{"type": "SplashPopup", "_canvasGroup": "#CanvasGroup", "_speed": 4}}]}}]}}]}})",
                                              gameFields, children));
        _game = root.Require<Game>();
        _handler = root.FindChild("Handler")->Require<LevelsHandler>();
        _splash = root.FindChild("Canvas")->FindChild("Splash")->Require<CanvasGroup>();
    }

    /// Runs until no load is under way and the splash is gone.
    void Settle() {
        // The splash starts at alpha 0, so a check made before these frames could find nothing
        // under way and end the wait too early.
        Step(2);
        // The cap keeps a stuck load from hanging the run. Reaching it reports nothing, so the
        // caller's own expectations have to catch it.
        for (int frame = 0; frame < 600 && (_handler->IsLoading() || _splash->Alpha() > 0); ++frame) {
            Step();
        }
    }

    // A missing save and a saved 0 both read as 0.
    static int Saved() { return persistence::SaveManager::Load<int>("LevelProgression", 0); }
    static int Coins() { return Assets::Get().Load<meta::Currency>("Currencies/TestCoins").Count(); }

    bool _loop = false;
    std::string _third = "Level3";
    Handle<Game> _game;
    Handle<LevelsHandler> _handler;
    Handle<CanvasGroup> _splash;
};

} // namespace fennick::game
