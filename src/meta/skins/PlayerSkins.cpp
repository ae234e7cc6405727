/*
 * Steps through a list of skins and shows the selected one by hiding a shared set of objects and
 * then switching on that skin's parts. The first frame turns the saved skin ID into a list
 * position, and from then on each step wraps the position and goes through ShowSelected. That
 * method saves the ID only for an unlocked skin, so a locked one can be looked at without
 * replacing the saved choice.
 */
#include "meta/skins/PlayerSkins.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "persistence/saving/SaveManager.h"
#include "persistence/stats/GlobalParameters.h"

namespace fennick::meta {

using persistence::GlobalParameters;
using persistence::SaveManager;

namespace {

std::string LockedKey(int id) {
    return "SKIN_LOCKED_" + std::to_string(id);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void SkinPartContainer::Describe(TypeBuilder<SkinPartContainer>& type) {
    type.Field("go", &SkinPartContainer::go)
        .Field("renderer", &SkinPartContainer::renderer)
        .Field("material", &SkinPartContainer::material);
}

void SkinContainer::Describe(TypeBuilder<SkinContainer>& type) {
    type.Field("ID", &SkinContainer::ID)
        .Field("skinPack", &SkinContainer::skinPack)
        .Field("isStartLocked", &SkinContainer::isStartLocked)
        .Field("price", &SkinContainer::price)
        .Field("Name", &SkinContainer::Name);
}

bool SkinContainer::isLocked() const {
    // The flag is stored as text, and anything but exactly "True" reads as unlocked.
    return SaveManager::Load(LockedKey(ID), BoolText(isStartLocked)) == "True";
}

void SkinContainer::SetIsLocked(bool isLocked) const {
    SaveManager::Save(LockedKey(ID), std::string(BoolText(isLocked)));
}

void SkinContainer::Activate() const {
    for (const SkinPartContainer& part : skinPack) {
        if (part.go) {
            part.go->SetActive(true);
        }
        if (part.renderer) {
            // The material goes on first, so that OwnMaterial acts on this skin's material and not
            // on the previous one.
            part.renderer->SetMaterial(part.material);
            part.renderer->OwnMaterial();
        }
    }
}

void PlayerSkins::Describe(TypeBuilder<PlayerSkins>& type) {
    type.Field("containers", &PlayerSkins::containers)
        .Field("allDeactivateObjects", &PlayerSkins::allDeactivateObjects)
        .Field("selectedIndex", &PlayerSkins::selectedIndex)
        .Operation("NextSkin", &PlayerSkins::NextSkin)
        .Operation("PreviousSkin", &PlayerSkins::PreviousSkin)
        .Operation("UpdateSelected", &PlayerSkins::UpdateSelected)
        .Operation("SetActiveSkin", &PlayerSkins::SetActiveSkin);
}

void PlayerSkins::OnFirstFrame() {
    if (containers.empty()) {
        throw InvalidOperationError(Label() + " has no skin containers");
    }
    const auto withId = [](int id) { return [id](const SkinContainer& container) { return container.ID == id; }; };
    // A saved ID that no container has is replaced by the first container's, so the search below
    // has a match and the index stays in range.
    if (std::ranges::none_of(containers, withId(GlobalParameters::SkinID()))) {
        selectedIndex = 0;
        GlobalParameters::SetSkinID(containers.front().ID);
    }
    // With IDs 4, 7 and 9 and a saved 7, this gives 1.
    selectedIndex =
        static_cast<int>(std::ranges::find_if(containers, withId(GlobalParameters::SkinID())) - containers.begin());
    // The chosen skin is on show from the start, not only after the first step.
    ShowSelected();
}

void PlayerSkins::NextSkin() {
    selectedIndex = selectedIndex + 1 >= static_cast<int>(containers.size()) ? 0 : selectedIndex + 1;
    ShowSelected();
}

void PlayerSkins::PreviousSkin() {
    selectedIndex = selectedIndex - 1 < 0 ? static_cast<int>(containers.size()) - 1 : selectedIndex - 1;
    ShowSelected();
}

void PlayerSkins::UpdateSelected() {
    ShowSelected();
}

void PlayerSkins::ShowSelected() {
    if (containers.empty()) {
        return;
    }
    // Hiding comes first because a part of the skin may be among the hidden objects, and Activate
    // must have the last word.
    SetActiveSkin();
    const SkinContainer& container = containers[static_cast<std::size_t>(selectedIndex)];
    if (!container.isLocked()) {
        GlobalParameters::SetSkinID(container.ID);
    }
    // A locked one is a preview; an open one is worn. Both are shown.
    container.Activate();
}

void PlayerSkins::SetActiveSkin() {
    for (const Handle<SceneObject>& object : allDeactivateObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

const SkinContainer& PlayerSkins::GetSkinData(int& index) const {
    // Only written, so the caller's value on entry does not matter; `at` throws when the position
    // is outside the list.
    index = selectedIndex;
    return containers.at(static_cast<std::size_t>(selectedIndex));
}

} // namespace fennick::meta
