#pragma once

#include "engine/core/Service.h"

#include <string>
#include <string_view>

namespace fennick::inline engine {

enum class ProgressionStatus { Start, Complete, Fail };

/// The studio's statistics of play. This base only writes a log line.
class Analytics : public Service<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void Initialize();
    virtual void ReportProgression(ProgressionStatus status, std::string_view name, int score);
};

enum class LevelResult { Win, Lose };

struct LevelStartReport {
    std::string levelId;
    bool measuresFrameRate = false;
    std::string skin;
    std::string gameType;
};

struct LevelFinishReport {
    std::string levelId;
    LevelResult result = LevelResult::Win;
    std::string reason;
    std::string enemy;
    std::string gameType;
};

/// What the game's publisher is told of each level. This base only writes a log line.
class Publisher : public Service<Publisher> {
public:
    virtual ~Publisher() = default;

    virtual void ReportLevelStart(const LevelStartReport& report);
    virtual void ReportLevelFinish(const LevelFinishReport& report);
};

} // namespace fennick::inline engine
