/*
 * Maps three values onto entries of the save: the skin and the attempts as integers, the level
 * number as text through the SavedNumber functions.
 */
#include "persistence/stats/GlobalParameters.h"

#include "persistence/saving/SaveManager.h"
#include "persistence/stats/CurrentLevel.h"
#include "persistence/stats/SavedNumber.h"

namespace fennick::persistence {
namespace {

// Existing saves are found by these exact strings, so a changed key reads as the default.
constexpr std::string_view SkinIdKey = "SkinIDG";
constexpr std::string_view LevelNumberKey = "LEVELNUM";

// Built at each call: at index 3 it gives `ATTEMPT_COUNT_3`, so moving the index switches to
// another counter.
std::string AttemptCountKey() {
    return fmt::format("ATTEMPT_COUNT_{}", CurrentLevel::Index());
}

} // namespace

int GlobalParameters::SkinID() {
    return SaveManager::Load(SkinIdKey, 0);
}

void GlobalParameters::SetSkinID(int id) {
    SaveManager::Save(SkinIdKey, id);
}

double GlobalParameters::DoubleLevelNumber() {
    return LoadNumberFromText(LevelNumberKey, "1");
}

void GlobalParameters::SetDoubleLevelNumber(double number) {
    SaveNumberAsText(LevelNumberKey, number);
}

int GlobalParameters::AttemptCount() {
    return SaveManager::Load(AttemptCountKey(), 0);
}

void GlobalParameters::SetAttemptCount(int count) {
    SaveManager::Save(AttemptCountKey(), count);
}

} // namespace fennick::persistence
