/*
 * Checks that the console level filters what reaches standard error, while a tap hears entries of
 * either level.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace fennick {
namespace {

TEST(LogTest, TheConsoleLevelKeepsLowerEntriesOffStandardErrorButNotFromTaps) {
    std::vector<LogLevel> heard;
    const LogTap tap([&](const LogEntry& entry) { heard.push_back(entry.level); });

    Log::SetConsoleLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Log::Info("quiet line");
    Log::Warning("loud line");
    const std::string written = testing::internal::GetCapturedStderr();
    // The level outlives this test, so it has to be put back; the last lines prove that it was.
    Log::SetConsoleLevel(LogLevel::Info);

    EXPECT_THAT(written, testing::Not(testing::HasSubstr("quiet line")));
    EXPECT_THAT(written, testing::HasSubstr("warning: loud line"));
    // Compared before the next Info(), which the living tap would hear as a third entry.
    EXPECT_THAT(heard, testing::ElementsAre(LogLevel::Info, LogLevel::Warning));

    testing::internal::CaptureStderr();
    Log::Info("back again");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("back again"));
}

} // namespace
} // namespace fennick
