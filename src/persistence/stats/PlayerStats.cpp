/*
 * Reads and writes two counters as text entries of the save, through the SavedNumber functions,
 * each starting from 0.
 */
#include "persistence/stats/PlayerStats.h"

#include "persistence/stats/SavedNumber.h"

namespace fennick::persistence {
namespace {

// Existing saves hold the counts under these strings, so a changed key starts from 0 again.
constexpr std::string_view PlaysCountKey = "PlaysCount";
constexpr std::string_view WinsCountKey = "WinsCount";

} // namespace

double PlayerStats::PlaysCount() {
    return LoadNumberFromText(PlaysCountKey, "0");
}

void PlayerStats::SetPlaysCount(double count) {
    SaveNumberAsText(PlaysCountKey, count);
}

double PlayerStats::WinsCount() {
    return LoadNumberFromText(WinsCountKey, "0");
}

void PlayerStats::SetWinsCount(double count) {
    SaveNumberAsText(WinsCountKey, count);
}

} // namespace fennick::persistence
