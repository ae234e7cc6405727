#pragma once

#include "engine/core/Static.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace fennick::meta {

/// One piece of a skin: an object to show and the material its renderer wears.
struct SkinPartContainer {
    static void Describe(TypeBuilder<SkinPartContainer>& type);

    Handle<SceneObject> go;
    Handle<Renderer> renderer;
    Asset<Material> material;
};

/// A skin of the game's own chooser. Whether it is locked is saved under "SKIN_LOCKED_" and its ID.
struct SkinContainer {
    static void Describe(TypeBuilder<SkinContainer>& type);

    /// `isStartLocked` until something was saved.
    bool isLocked() const;
    void SetIsLocked(bool isLocked) const;

    /// Shows each part with a fresh copy of its material.
    void Activate() const;

    int ID = 0;
    std::vector<SkinPartContainer> skinPack;
    bool isStartLocked = false;
    int price = 0;
    std::string Name;
};

/// The game's skin chooser: it steps through its containers, previews a locked one and keeps the chosen one's ID
/// in the saved game parameters.
class PlayerSkins final : public Component {
public:
    static void Describe(TypeBuilder<PlayerSkins>& type);

    /// The last one created.
    static Handle<PlayerSkins> Instance() { return *_instance; }

    void NextSkin();
    void PreviousSkin();

    /// Shows the selected container again.
    void UpdateSelected();

    /// Hides the objects that make way for a skin.
    void SetActiveSkin();

    const SkinContainer& GetSkinData(int& index) const;

    int SelectedIndex() const { return selectedIndex; }

private:
    void OnCreate() override { *_instance = this; }
    void OnFirstFrame() override;

    void ShowSelected();

    std::vector<SkinContainer> containers;
    std::vector<Handle<SceneObject>> allDeactivateObjects;
    int selectedIndex = 0;

    static inline Static<Handle<PlayerSkins>> _instance;
};

} // namespace fennick::meta
