/*
 * Checks the shipped sounds at three levels: the keys that the code plays, the samples of the
 * single clips, and the mix of a busy battle. The mix is rendered by an OpenAL loopback output
 * that the fixture gives the engine, so its samples can be measured without hardware. Sounds get
 * their clip and volume from the sound configuration, while the music's come from the scene file.
 */
#include "AssetCheck.h"
#include "app/Install.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "platform/sound/OpenAlOutput.h"
#include "presentation/sound/SoundConfig.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace fennick::app {
namespace {

using namespace testing;
using Json = nlohmann::json;

/// The keys that the game's code plays by name; the data's own are found in the data.
const std::set<std::string> CodeKeys = {"CarHit", "Click", "EnemyDie",   "EnemyHit",           "Lose", "Rotor",
                                        "Scream", "Shot",  "SniperShot", "Upgrade_Successful", "Win"};

/// -1 dBFS.
constexpr int Ceiling = 29204;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The audio source of the scene's background music.
const Json* FindMusic(const Json& json) {
    // `value` throws on anything but an object, so other elements count as having no type.
    const auto typeOf = [](const Json& component) {
        return component.is_object() ? component.value("type", "") : std::string();
    };
    // The music's source is the AudioSource beside a BackgroundMusic on the same object. An object
    // without that pair falls through to the search of its children. The result points into the
    // JSON passed in, which must outlive it.
    if (json.is_object() && json.contains("components") && json.at("components").is_array()) {
        const Json& components = json.at("components");
        if (std::ranges::any_of(components, [&](const Json& c) { return typeOf(c) == "BackgroundMusic"; })) {
            for (const Json& component : components) {
                if (typeOf(component) == "AudioSource") {
                    return &component;
                }
            }
        }
    }
    // Iterating a plain number or string yields that same value once, so without this check the
    // recursion would not end.
    if (json.is_structured()) {
        for (const Json& inner : json) {
            if (const Json* found = FindMusic(inner)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// The whole game as it ships, heard through a loudspeaker that needs no hardware.
class ShippedSoundsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        options.devices.sound = _output;
    }
    void Install(Engine& engine, TypeRegistry&) override { app::Install(engine); }

    static const presentation::SoundEntry* Entry(std::string_view key) {
        for (const presentation::SoundEntry& entry : Library().GetAllSound()) {
            if (entry.Key() == key) {
                return &entry;
            }
        }
        return nullptr;
    }

    static const presentation::SoundConfig& Library() {
        return Assets::Get().Load<presentation::SoundConfig>("Configs/SoundConfig");
    }

    /// A source with the key's first clip at its volume.
    AudioSource& Source(std::string_view key) {
        // Spawns a new source on each call, so the same key can sound several times at once.
        AudioSource& source = Spawn(R"({"components": [{"type": "AudioSource"}]})").Require<AudioSource>();
        const presentation::SoundEntry* entry = Entry(key);
        // A missing key fails the test but still returns a source, without a clip, so the rest of
        // the test goes on.
        EXPECT_TRUE(entry) << key;
        if (entry) {
            source.SetClip(entry->Clips().front());
            source.SetVolume(entry->Volume());
        }
        return source;
    }

    /// Renders that long, and gives the highest sample of either channel.
    float Render(double seconds) {
        // Two floats for each moment, one per channel: at a rate of 1000, 0.04 seconds would be 40
        // moments and 80 floats.
        std::vector<float> stereo(2 * std::lround(seconds * platform::OpenAlOutput::LoopbackRate));
        _output->Render(stereo);
        // Moves the engine on by the same time as the sound just rendered, to keep the two in
        // step.
        RunFor(seconds);
        float peak = 0;
        for (const float sample : stereo) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    std::shared_ptr<platform::OpenAlOutput> _output = platform::OpenAlOutput::OpenLoopback();
};

TEST_F(ShippedSoundsTest, TheCodeKeysAreTheOnesThatTheSourcePlays) {
    const PlayedKeys code = ScanCodeSounds(SourceFolder() / "src");
    // Differences count both ways: a key that the code starts or stops playing has to be entered
    // in `CodeKeys`.
    EXPECT_THAT(code.keys, ContainerEq(CodeKeys));
    EXPECT_THAT(code.loopedKeys, ElementsAre("Rotor"));
}

TEST_F(ShippedSoundsTest, EverySoundIsHeardAndItsClipsStayBelowFullScale) {
    for (const presentation::SoundEntry& entry : Library().GetAllSound()) {
        EXPECT_GT(entry.Volume(), 0) << entry.Key();
        for (const Asset<SoundClip>& clip : entry.Clips()) {
            // Ends the test here, since the clip is dereferenced next.
            ASSERT_TRUE(clip) << entry.Key();
            const SoundSamples& samples = *clip->Samples();
            EXPECT_EQ(samples.channels, 1) << clip->Name();
            EXPECT_GT(samples.Seconds(), 0.02) << clip->Name();
            // The projection picks the value farthest from zero but returns it with its sign,
            // hence the second `abs` below. `abs` works on int here, so -32768 becomes 32768
            // without overflow.
            const auto loudest =
                std::ranges::max(samples.values, {}, [](std::int16_t value) { return std::abs(value); });
            EXPECT_LT(std::abs(loudest), Ceiling) << clip->Name() << " reaches full scale";
        }
    }
}

// A blow lands on a building as the sniper fires and a mine goes off under the monster, while squads shoot, people
// scream, the helicopter hovers and the music plays: the loudspeaker still gets no sample at full scale.
TEST_F(ShippedSoundsTest, TheBusiestMomentOfABattleDoesNotClip) {
    // `Render` dereferences the output, so the test cannot go on without one.
    ASSERT_TRUE(_output);
    const Json scene = Json::parse(ReadText(SourceFolder() / "assets/Scenes/Game.json"));
    const Json* music = FindMusic(scene);
    ASSERT_TRUE(music);
    AudioSource& tune = Spawn(R"({"components": [{"type": "AudioSource"}]})").Require<AudioSource>();
    tune.SetClip(Assets::Get().Find<SoundClip>(music->at("clip").get<std::string>()));
    tune.SetVolume(music->at("volume").get<float>());
    tune.SetLoops(true);
    tune.Play();
    AudioSource& rotor = Source("Rotor");
    rotor.SetLoops(true);
    rotor.Play();
    Source("RoarSeaGiant").Play();
    // Lets the music, rotor and roar sound together before the blows join them.
    float peak = Render(0.4);
    for (const std::string_view key : {"Shot", "MonsterBlow", "Collapse", "Scream", "Shot", "SniperShot", "Blast",
                                       "CarHit", "Shot", "EnemyHit", "Scream"}) {
        Source(key).Play();
        // Each sound starts 0.04 seconds after the last, so the eleven are spread over 0.44
        // seconds and can overlap.
        peak = std::max(peak, Render(0.04));
    }
    // Goes on listening after the last start, for peaks that come late in the sounds.
    peak = std::max(peak, Render(1.5));
    // Without a lower bound, silence would pass the test for clipping.
    EXPECT_GT(peak, 0.3) << "it is heard";
    EXPECT_LT(peak, 1) << "a sample at full scale";
}

} // namespace
} // namespace fennick::app
