/*
 * Checks sound playback through the static SoundPlayer and the SoundSystem component behind it, as
 * well as the background music and the trigger action. Most tests spawn a system with a small
 * library written for the purpose, play keys, and look at two things: the SoundFx objects in the
 * world and the clips that are sounding. These differ on purpose, because an effect object
 * outlives its clip by a tenth of a second. Expected frame counts follow from the clip lengths at
 * 60 frames a second.
 */
#include "presentation/sound/SoundSystem.h"

#include "engine/device/KeyValueStore.h"
#include "engine/scene/World.h"
#include "events/EventsTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/PlaySoundAction.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundPlayer.h"
#include "support/EngineTest.h"
#include "support/SoundEar.h"

namespace fennick::presentation {
namespace {

using namespace testing;

/// The keys of the game's code, each with clips of a known length: "Sounds/Click" lasts 0.05 s, "Sounds/Thud" 0.1 s
/// and "Sounds/Chime" 0.25 s.
constexpr std::string_view FixtureLibrary = R"([{"Key": "Click", "Volume": 0.3, "Clips": ["Sounds/Click"]},
    {"Key": "Win", "Volume": 0.5, "Clips": ["Sounds/Chime"]}, {"Key": "Lose", "Volume": 0.5, "Clips": ["Sounds/Thud"]},
    {"Key": "Shot", "Volume": 0.3, "Clips": ["Sounds/Thud", "Sounds/Click"]},
    {"Key": "EnemyHit", "Volume": 0.3, "Clips": ["Sounds/Click"]},
    {"Key": "EnemyDie", "Volume": 0.4, "Clips": ["Sounds/Thud"]},
    {"Key": "Upgrade_Successful", "Volume": 0.4, "Clips": ["Sounds/Chime"]}])";

/// With the clips of the test fixtures, in front of the shipped assets.
class SoundSystemTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests/fixtures");
        options.assetFolders.push_back(SourceFolder() / "assets");
    }

    void Install(Engine&, TypeRegistry& types) override {
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        RegisterTypes(types);
    }

    /// A system with `sounds` as its library.
    SoundSystem& System(std::string_view sounds = FixtureLibrary) {
        // `sounds` goes in as it is, so it must be a JSON array. The config has to be written
        // before the spawn, whose `_library` points to it.
        WriteAsset("Configs/TestSounds", fmt::format(R"({{"type": "SoundConfig", "_sounds": {}}})", sounds));
        return Spawn(R"({"components": [{"type": "SoundSystem", "_template": "Templates/Sound/SoundFx",
                                         "_library": {"asset": "Configs/TestSounds"}}]})")
            .Require<SoundSystem>();
    }

    static std::vector<Handle<SoundFx>> Effects() { return World::Get().FindAll<SoundFx>(); }

    /// Steps until no effect is left, and gives the number of frames.
    int FramesUntilGone() {
        // The bound keeps a test from hanging on an effect that does not end. A result of 1000
        // therefore means that something may still be alive.
        int frames = 0;
        for (; !Effects().empty() && frames < 1000; ++frames) {
            Step();
        }
        return frames;
    }
};

TEST_F(SoundSystemTest, EveryKeyPlaysOnAFreshObjectThatGoesWhenItEnds) {
    System();
    for (const std::string key : {"Click", "Win", "Lose", "Shot", "EnemyHit", "EnemyDie", "Upgrade_Successful"}) {
        SoundPlayer::PlaySoundFx(key);
        ASSERT_EQ(Effects().size(), 1u) << key;
        EXPECT_THAT(Sounding(), SizeIs(1)) << key;
        // Clears the world before the next key, so that the count of 1 belongs to that key alone.
        FramesUntilGone();
    }

    // Overlapping plays overlap; each object lasts its clip and a tenth of a second, whatever the time scale.
    Time::Get().SetScale(0.25f);
    SoundPlayer::PlaySoundFx("Win");
    SoundPlayer::PlaySoundFx("Win");
    EXPECT_THAT(Sounding(), ElementsAre("Chime", "Chime"));
    // 0.25 s of clip and 0.1 s after it make 0.35 s, or 21 frames. Measured in scaled time, at a
    // quarter of the speed, it would be 84.
    EXPECT_EQ(FramesUntilGone(), 21);

    SoundPlayer::PlaySoundFx("Nothing");
    SoundPlayer::PlaySoundFx("");
    EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(SoundSystemTest, EntriesOfOneKeyTakeTurnsAtRandomEachWithItsVolume) {
    SoundSystem& system = System(R"([{"Key": "Hit", "Volume": 0.2, "Clips": ["Sounds/Click"]},
                                     {"Key": "Hit", "Volume": 0.8, "Clips": ["Sounds/Thud"]},
                                     {"Key": "Empty", "Clips": []}])");
    std::map<std::pair<std::string, float>, int> counts;
    // Entries are tallied by clip and volume together, so a clip played with the other entry's
    // volume would show up as an extra pair and fail the match. About 20 of each are expected;
    // asking for more than 10 leaves room for chance.
    for (int i = 0; i < 40; ++i) {
        system.PlayFx("Hit");
        const AudioSource& source = *Effects().back()->GetAudioSource();
        ++counts[{source.Clip()->Name(), source.Volume()}];
        // The effect is removed before the next play, so that `back()` refers to the new one.
        Destroy(Effects().back()->Owner());
        Step();
    }
    EXPECT_THAT(counts, ElementsAre(Pair(Pair("Click", 0.2f), Gt(10)), Pair(Pair("Thud", 0.8f), Gt(10))));

    system.PlayFx("Empty");
    EXPECT_THAT(Effects(), IsEmpty());
    // A key without clips still has a container, and its volume falls back to the default because
    // the entry gives none. An unknown key has no container at all.
    EXPECT_FLOAT_EQ(SoundPlayer::GetContainer("Empty")->Volume(), SoundEntry::DefaultVolume);
    EXPECT_FALSE(SoundPlayer::GetContainer("None"));
}

TEST_F(SoundSystemTest, TheNonRepeatingPlayAlternatesAcrossRestarts) {
    const auto library = R"([{"Key": "Two", "Clips": ["Sounds/Click", "Sounds/Thud"]},
                             {"Key": "One", "Clips": ["Sounds/Chime"]},
                             {"Key": "Same", "Clips": ["Sounds/Chime", "Sounds/Chime"]}])";
    std::vector<std::string> played;
    const auto play = [&](const std::string& key) {
        SoundPlayer::PlayNotRepeatSoundFx(key);
        const auto sounding = Sounding();
        // A dash stands for a play that made no sound. Waiting for the effect to go afterwards
        // keeps its clip out of the next reading.
        played.push_back(sounding.empty() ? "-" : sounding.back());
        FramesUntilGone();
    };
    System(library);
    // With two clips, leaving out the last one played forces strict alternation. The first pick is
    // random, so two orders are accepted below.
    for (int i = 0; i < 3; ++i) {
        play("Two");
    }
    // The name of the last clip is kept in the key-value store under the sound's key, so the
    // fourth play must still differ from the third.
    Restart();
    System(library);
    play("Two");
    EXPECT_THAT(played,
                AnyOf(ElementsAre("Click", "Thud", "Click", "Thud"), ElementsAre("Thud", "Click", "Thud", "Click")));
    EXPECT_EQ(KeyValueStore::Get().GetString("OldSoundName_Two"), played.back());

    // One clip plays as usual and is not remembered; clips that all bear the remembered name play nothing.
    played.clear();
    play("One");
    EXPECT_FALSE(KeyValueStore::Get().HasKey("OldSoundName_One"));
    KeyValueStore::Get().SetString("OldSoundName_Same", "Chime");
    play("Same");
    EXPECT_THAT(played, ElementsAre("Chime", "-"));
}

TEST_F(SoundSystemTest, TheUnplayedPlayWaitsForItsClipToEnd) {
    SoundSystem& system = System(R"([{"Key": "Long", "Clips": ["Sounds/Chime"]}])");
    system.PlayUnplayedFx("Long");
    // 5 frames are well within the clip's 15, so the repeated call must add nothing.
    Step(5);
    system.PlayUnplayedFx("Long");
    EXPECT_THAT(Effects(), SizeIs(1));

    // Destroying the effect early frees the key: the next play starts at once, although the first
    // clip would have had 9 frames to go.
    Destroy(Effects().front()->Owner());
    Step();
    system.PlayUnplayedFx("Long");
    EXPECT_THAT(Effects(), SizeIs(1));
    // The clip ends after 15 frames, but its object stays until about the 21st. At 16 the clip is
    // silent and the key must be playable again, so it is the sound that counts and not the
    // object.
    Step(16);
    EXPECT_THAT(Sounding(), IsEmpty());
    system.PlayUnplayedFx("Long");
    EXPECT_THAT(Sounding(), SizeIs(1));
}

TEST_F(SoundSystemTest, AKeyLoopsOnceUntilStopped) {
    System();
    SoundPlayer::PlayLoopFX("Click");
    SoundPlayer::PlayLoopFX("Click");
    // 60 frames are 1 s, twenty times the clip's length, so a play that did not loop would be long
    // gone.
    Step(60);
    ASSERT_THAT(Effects(), SizeIs(1));
    EXPECT_TRUE(Effects().front()->GetAudioSource()->Loops());

    SoundPlayer::StopLoopFX("Click");
    Step();
    EXPECT_THAT(Effects(), IsEmpty());
    // Stopping a key that is not looping must do no harm, and the key can be looped again
    // afterwards.
    SoundPlayer::StopLoopFX("Click");
    SoundPlayer::PlayLoopFX("Click");
    EXPECT_THAT(Sounding(), ElementsAre("Click"));

    // A loop whose object went some other way is started anew.
    Destroy(Effects().front()->Owner());
    Step();
    SoundPlayer::PlayLoopFX("Click");
    EXPECT_THAT(Sounding(), ElementsAre("Click"));
}

TEST_F(SoundSystemTest, TheCompletionFormSoundsOneClipAndCallsBackAtItsEnd) {
    int calls = 0;
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++calls; });
    // With no system to play it, the callback still comes, and at once, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(calls, 1);

    System();
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++calls; });
    EXPECT_THAT(Sounding(), ElementsAre("Chime"));
    int frames = 0;
    for (; calls == 1 && frames < 100; ++frames) {
        Step();
    }
    // 15 frames are the clip's own 0.25 s; the extra tenth that the object lives is not waited
    // for.
    EXPECT_EQ(frames, 15);

    SoundPlayer::PlayCoroSoundFX("Nothing", [&] { ++calls; });
    // An unknown key calls back at once too: one call without a system, one after the clip, one
    // here.
    EXPECT_EQ(calls, 3);
}

TEST_F(SoundSystemTest, WithSoundOffNothingIsMadeAndLivingEffectsFallSilentWhenTold) {
    System();
    SoundPlayer::PlayLoopFX("Click");
    SoundPlayer::SetSoundEnabled(false);
    EXPECT_EQ(KeyValueStore::Get().GetInt("Sound_Enabled", -1), 0);
    // Switching sound off stores the setting but leaves running sources alone. They are muted when
    // InvokeEvents passes the change on.
    EXPECT_FALSE(Effects().front()->GetAudioSource()->IsMuted());
    SoundPlayer::InvokeEvents();
    EXPECT_TRUE(Effects().front()->GetAudioSource()->IsMuted());

    int calls = 0;
    SoundPlayer::PlaySoundFx("Win");
    SoundPlayer::PlayNotPlaying("Win");
    SoundPlayer::PlayNotRepeatSoundFx("Shot");
    SoundPlayer::PlayLoopFX("Lose");
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The one effect left is the loop from before the switch; none of the five calls made another.
    // The form with a callback still ran it.
    EXPECT_THAT(Effects(), SizeIs(1));

    Restart();
    // The setting comes from the store, so it outlasts the restart.
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    SoundPlayer::SetSoundEnabled(true);
    SoundPlayer::InvokeEvents();
    EXPECT_TRUE(SoundPlayer::SoundEnabled());
}

TEST_F(SoundSystemTest, ADestroyedSystemIsNeverUsed) {
    SoundSystem& first = System();
    SoundSystem& second = System();
    Destroy(second.Owner());
    // Played in the same frame as the destruction and again one frame later, since the object may
    // still be around at the first call. Neither may sound or log an error.
    SoundPlayer::PlaySoundFx("Win");
    Step();
    SoundPlayer::PlaySoundFx("Win");
    int calls = 0;
    SoundPlayer::PlayCoroSoundFX("Win", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The first system is still alive, but nothing played through it until now. Initialize is what
    // brings it into use.
    SoundPlayer::Initialize();
    SoundPlayer::PlaySoundFx("Win");
    EXPECT_THAT(Effects(), SizeIs(1));
    EXPECT_TRUE(first.IsInitialized());
}

TEST_F(SoundSystemTest, ALibraryEntryWithoutAKeyLeavesTheSystemIdle) {
    SoundSystem& system = System(R"([{"Key": "Win", "Clips": ["Sounds/Chime"]}, {"Clips": ["Sounds/Thud"]}])");
    // One entry without a key makes the whole library fail, with a single error that names the
    // field. Even the valid "Win" entry before it cannot be played.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key")));
    EXPECT_FALSE(system.IsInitialized());
    SoundPlayer::PlaySoundFx("Win");
    system.PlayFx("Win");
    EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(SoundSystemTest, MusicFollowsItsSwitch) {
    SoundPlayer::SetMusicEnabled(false);
    auto& music = Spawn(R"({"components": [{"type": "BackgroundMusic"}]})").Require<BackgroundMusic>();
    EXPECT_EQ(BackgroundMusic::Instance(), Handle(music));
    // Switched off before the component existed, so it must read the setting as it starts. Later
    // changes reach it directly, without the InvokeEvents that effects need.
    EXPECT_TRUE(music.GetAudioSource()->IsMuted());
    SoundPlayer::SetMusicEnabled(true);
    EXPECT_FALSE(music.GetAudioSource()->IsMuted());
    SoundPlayer::SetMusicEnabled(false);
    Restart();
    auto& later = Spawn(R"({"components": [{"type": "BackgroundMusic"}]})").Require<BackgroundMusic>();
    // A new component in a restarted engine begins muted, as the stored setting demands.
    EXPECT_TRUE(later.GetAudioSource()->IsMuted());
}

TEST_F(SoundSystemTest, TheActionPlaysItsKey) {
    System();
    // Fire is called by hand, as no trigger is set up to do it.
    Spawn(R"({"components": [{"type": "PlaySoundAction", "_clipName": "Win"}]})").Require<PlaySoundAction>().Fire();
    EXPECT_THAT(Sounding(), ElementsAre("Chime"));
    EXPECT_EQ(TypeOf<PlaySoundAction>().FullName(), "Utils.Triggers.Actions.PlaySoundAction");
}

} // namespace
} // namespace fennick::presentation
