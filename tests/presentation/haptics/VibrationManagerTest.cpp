/*
 * Checks the static VibrationManager and the configurable layer in `modules` by giving the engine
 * a recorder in place of the device's haptics and comparing the lines it collects. The fixture
 * owns the recorder and hands over the same object at each start, so the list runs on across a
 * Restart. A test that needs another device, config or scene sets it up first and then restarts.
 */
#include "presentation/haptics/VibrationManager.h"

#include "engine/device/KeyValueStore.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/haptics/VibrationConfig.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;

/// Writes down what it is asked to play.
class RecordingHaptics final : public Haptics {
public:
    // The number is the enum's own value. The tests rely on LightImpact, MediumImpact and
    // HeavyImpact being 4, 5 and 6, so reordering the enum breaks their expected lists.
    void Play(HapticKind kind) override { played.push_back(fmt::format("kind {}", static_cast<int>(kind))); }
    void Vibrate(std::chrono::milliseconds duration) override {
        played.push_back(fmt::format("{} ms", duration.count()));
    }
    void Cancel() override { played.emplace_back("cancel"); }

    std::vector<std::string> played;
};

class OldPhone final : public OperatingSystem {
public:
    std::optional<int> SdkLevel() const override { return 8; }
};

// Global because the engine creates the probe from scene data and the test has no hand in it. It
// must be cleared before each use.
std::vector<std::string> seen;

/// Notes whether vibration is on when it is created and on its first frame.
class SwitchProbe final : public Component {
    void OnCreate() override { seen.push_back(fmt::format("create {}", VibrationManager::IsActive())); }
    void OnFirstFrame() override { seen.push_back(fmt::format("first {}", VibrationManager::IsActive())); }
};

class VibrationManagerTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        options.devices.haptics = _haptics;
        // The flag is read while the engine is being configured, so a test has to set it and then
        // call Restart.
        if (_isOldPhone) {
            options.devices.system = std::make_shared<OldPhone>();
        }
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<SwitchProbe>();
        AddLoadHooks(engine);
    }

    void SpawnManager() { Spawn(R"({"components": [{"type": "VibrationManager"}]})"); }

    std::shared_ptr<RecordingHaptics> _haptics = std::make_shared<RecordingHaptics>();
    bool _isOldPhone = false;
};

TEST_F(VibrationManagerTest, OneHapticAtMostEachCooldown) {
    // Without a manager in the scene the call does nothing.
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    SpawnManager();
    // The cooldown also runs from the manager's start, so this one is dropped. The medium one at
    // 0.17 s plays, the heavy one 0.1 s later is too early, and the heavy one 0.2 s after the
    // medium plays, which gives "kind 5" and then "kind 6".
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    RunFor(0.17);
    VibrationManager::Vibrate(HapticKind::MediumImpact);
    RunFor(0.1);
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    RunFor(0.1);
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    EXPECT_THAT(_haptics->played, ElementsAre("kind 5", "kind 6"));

    // With the cooldown at 0, two calls in the same frame both get through.
    VibrationManager::ChangeTime(0);
    VibrationManager::Vibrate(HapticKind::LightImpact);
    VibrationManager::Vibrate(HapticKind::LightImpact);
    VibrationManager::CancelAll();
    EXPECT_THAT(_haptics->played, ElementsAre("kind 5", "kind 6", "kind 4", "kind 4", "cancel"));
}

TEST_F(VibrationManagerTest, SwitchedOffItIsSilentUntilTheNextStart) {
    EXPECT_TRUE(VibrationManager::IsActive());
    std::vector<bool> updates;
    VibrationManager::StateUpdated().Add([&](bool state) { updates.push_back(state); });
    SpawnManager();
    // Takes the cooldown out of play, so the silence below can come from the switch alone.
    VibrationManager::ChangeTime(0);
    VibrationManager::SetActive(false);
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    EXPECT_THAT(updates, ElementsAre(false));
    EXPECT_THAT(_haptics->played, IsEmpty());
    EXPECT_EQ(VibrationManager::VibrationEnabledPersistent(), 0);

    Restart();
    EXPECT_TRUE(VibrationManager::IsActive());
    // The default of -1 tells a missing key from a stored value. The restart must have replaced
    // the 0 of the switched-off state with 1.
    EXPECT_EQ(KeyValueStore::Get().GetInt(VibrationManager::PrefsKey, -1), 1);
}

TEST_F(VibrationManagerTest, VibrationComesOnBetweenTheFirstScenesCreationAndItsFirstFrame) {
    WriteAsset("HapticsProbeScene", R"({"objects": [{"name": "Probe", "components": [{"type": "SwitchProbe"}]}]})");
    // The list may hold notes from an earlier run of the probe, and the comparison below is exact.
    seen.clear();
    Restart("HapticsProbeScene");
    Step();
    EXPECT_THAT(seen, ElementsAre("create false", "first true"));
}

TEST_F(VibrationManagerTest, AnOldPhoneNeverVibrates) {
    _isOldPhone = true;
    Restart();
    SpawnManager();
    // Again no cooldown, so the silence is down to the device's SDK level.
    VibrationManager::ChangeTime(0);
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    EXPECT_FALSE(VibrationManager::IsVibrationAvailable());
    EXPECT_THAT(_haptics->played, IsEmpty());
}

TEST_F(VibrationManagerTest, TheConfigurableLayerUsesTheServiceConfigured) {
    // No manager is spawned here and three calls in one frame all play, so this layer depends on
    // neither the component nor its cooldown.
    modules::VibrationManager::Vibrate(VibrationType::Light);
    modules::VibrationManager::VibrateMedium();
    modules::VibrationManager::Vibrate(VibrationType::Hard);
    EXPECT_THAT(_haptics->played, ElementsAre("kind 4", "kind 5", "kind 6"));

    WriteAsset("Configs/VibrationConfig", R"({"type": "VibrationConfig", "Service": {"type": "SimpleVibrationService",
                                              "_lightDuration": 5, "_mediumDuration": 15, "_hardDuration": 300}})");
    Restart();
    // The recorder survived the restart with the three earlier lines in it.
    _haptics->played.clear();
    modules::VibrationManager::Vibrate(VibrationType::Light);
    modules::VibrationManager::Vibrate(VibrationType::Medium);
    modules::VibrationManager::VibrateHard();
    modules::VibrationManager::CancelAll();
    EXPECT_THAT(_haptics->played, ElementsAre("5 ms", "15 ms", "300 ms", "cancel"));
}

} // namespace
} // namespace fennick::presentation
