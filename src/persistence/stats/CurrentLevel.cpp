/*
 * Keeps one number behind two static functions; the setter takes any value without a check.
 */
#include "persistence/stats/CurrentLevel.h"

#include "engine/core/Static.h"

namespace fennick::persistence {
namespace {

Static<int> index;

} // namespace

int CurrentLevel::Index() {
    return *index;
}

void CurrentLevel::SetIndex(int value) {
    *index = value;
}

} // namespace fennick::persistence
