#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Toggle.h"
#include "ui/popups/Popup.h"

namespace fennick::game {

/// The switches for sound and music, and the build's version. The switches are saved, and take effect at once.
class SettingsPopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<SettingsPopup>& type);

    static constexpr std::string_view BuildVersionPrefix = "Build version: ";
    static constexpr std::string_view BundleVersionPrefix = "Bundle version: ";
    static constexpr std::string_view SoundStateKey = "SoundState";
    static constexpr std::string_view MusicStateKey = "MusicState";

    /// The argument is not used: the toggle's own state is what counts.
    void SetSound(bool value);
    void SetMusic(bool value);

private:
    void OnAwake() override;
    void OnStart() override;

    Handle<Toggle> _soundToggle;
    Handle<Toggle> _musicToggle;
    Handle<Text> _scoreText;
    Handle<Text> _buildVersionText;
    Handle<Text> _bundleVersionText;
};

} // namespace fennick::game
