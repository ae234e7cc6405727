#pragma once

// The keys that the whole game shares. A member's name is the key, so two enums must not share a name by accident.

namespace fennick::events {

enum class MainEnumEvent {
    NextLevel,
    Restart,
    Win,
    Fail,
    Pause,
    Clear,
    PrepareLevel,
    PreparePlayer,
    PrepareGame,
    GeneratePlayer,
    SetFinishPoint
};

enum class GameStatesEM { Paused, EndGame, StartGame, OnWin, OnFail };
enum class PopupsEnum { OpenStartGame, OpenLosePopup, OpenWinPopup };
enum class LevelEnum { BaseLoaded, LevelLoaded, KeyBuildingDestroyed, SquadCountChanged, CutSceneEnded, EndLevel };
enum class SkillEnum { SpawnSquad, SniperShot, Mines, Helicopter };
enum class GenerateEnumEM { Generate, Update, SetPlayer };
enum class CameraEM { StopShake, StartShake };
enum class TutorEnum { TutorBegin, TutorEnd };

/// The session's older keys, which no code raises. The first four are the same keys as `MainEnumEvent`'s.
enum class MainEvents { Clear, PreparePlayer, PrepareLevel, PrepareGame, GameStarted, GameEnded };

} // namespace fennick::events
