/*
 * Writes each report as a single log line and sends nothing; platforms override these methods to
 * pass the reports on.
 */
#include "engine/device/Reports.h"

#include "engine/core/Log.h"

namespace fennick::inline engine {

void Analytics::Initialize() {
    Log::Info("analytics: initialized");
}

void Analytics::ReportProgression(ProgressionStatus status, std::string_view name, int score) {
    // Statuses are logged by their enumerator names, not their numbers.
    Log::Info("analytics: {} \"{}\", score {}", EnumName(status), name, score);
}

void Publisher::ReportLevelStart(const LevelStartReport& report) {
    // A raw string, so the quotes that set off free text need no escapes.
    Log::Info(R"(publisher: {} started, measure frame rate {}, skin "{}", game type "{}")", report.levelId,
              report.measuresFrameRate, report.skin, report.gameType);
}

void Publisher::ReportLevelFinish(const LevelFinishReport& report) {
    Log::Info(R"(publisher: {} finished, {}, reason "{}", enemy "{}", game type "{}")", report.levelId,
              EnumName(report.result), report.reason, report.enemy, report.gameType);
}

} // namespace fennick::inline engine
