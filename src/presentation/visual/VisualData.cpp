/*
 * Describes the look assets for loading and keeps an unlockable look's progress and lock in the
 * save service. The asset holds just the starting values; what changes in play goes under keys
 * built from `ID`, so two looks with one `ID` would share their state.
 */
#include "presentation/visual/VisualData.h"

#include "persistence/saving/SaveManager.h"

namespace fennick::presentation {

using persistence::SaveManager;

namespace {

constexpr std::string_view DataNamespace = "Corvane.Modules.Visual.Runtime.Data";

// The saved form of a lock. `IsLocked` compares with this exact text, so changing it would make
// locks saved earlier read as open.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void VisualData::Describe(TypeBuilder<VisualData>& type) {
    type.Namespace(std::string(DataNamespace));
}

void UnlockableVisualData::Describe(TypeBuilder<UnlockableVisualData>& type) {
    type.Namespace(std::string(DataNamespace))
        .Base<VisualData>()
        .Field("ID", &UnlockableVisualData::ID)
        .Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart)
        .Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock)
        .Field("Sprite", &UnlockableVisualData::Sprite)
        .Field("SpriteBackground", &UnlockableVisualData::SpriteBackground)
        .AfterRead([](UnlockableVisualData& data) { Expect(data.levelsToUnlock >= 0, "levelsToUnlock of 0 or more"); });
}

std::string UnlockableVisualData::CurrentSelectedID() {
    return SaveManager::Load(CurrentSelectedIDKey, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(const std::string& id) {
    SaveManager::Save(CurrentSelectedIDKey, id);
}

int UnlockableVisualData::Progress() const {
    return SaveManager::Load(ProgressKey(), 0);
}

void UnlockableVisualData::SetProgress(int progress) {
    SaveManager::Save(ProgressKey(), progress);
}

bool UnlockableVisualData::IsLocked() const {
    // With nothing saved, the asset's own flag is turned into text and compared like a saved
    // value; a text other than "True" counts as unlocked.
    return SaveManager::Load(LockedKey(), BoolText(IsLockedAtStart)) == BoolText(true);
}

void UnlockableVisualData::SetIsLocked(bool isLocked) {
    SaveManager::Save(LockedKey(), BoolText(isLocked));
}

} // namespace fennick::presentation
