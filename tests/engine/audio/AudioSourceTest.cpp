/*
 * Checks how long sounds play by counting frames until a source falls silent, and checks which WAV
 * data the loader accepts. The playback tests share the half-second clip Tone, which lasts 30
 * frames at normal pitch, while the loading tests write their own files into the asset folder
 * first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/data/Assets.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace std::string_literals;

/// Without a sound device.
class AudioSourceTest : public EngineTest {
protected:
    // Appended, so folders already in the options are kept.
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests/fixtures");
    }

    /// The clip lasts half a second.
    AudioSource& Source(std::string_view fields = R"("volume": 1)") {
        // The fields follow a comma, so they cannot be empty; that is why the default sets a
        // volume.
        return Spawn(fmt::format(R"({{"components": [{{"type": "AudioSource", "clip": "Tone", {}}}]}})", fields))
            .Require<AudioSource>();
    }

    int FramesUntilSilent(const AudioSource& source) {
        int frames = 0;
        // The limit makes a sound that never ends fail its test and not hang it.
        for (; source.IsPlaying() && frames < 1000; ++frames) {
            Step();
        }
        return frames;
    }

    SoundClip& LoadWav(std::string_view bytes) {
        WriteFile(AssetFolder() / "Clip.wav", bytes);
        return Assets::Get().Load<SoundClip>("Clip");
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitchWhateverTheTimeScale) {
    AudioSource& source = Source(R"("mute": true)");
    EXPECT_FALSE(source.IsPlaying());
    Time::Get().SetScale(0);
    source.Play();
    EXPECT_EQ(FramesUntilSilent(source), 30);

    source.Play();
    // Ten of the 30 frames are played. The other 20 take 10 at double pitch.
    Step(10);
    source.SetPitch(2);
    EXPECT_EQ(FramesUntilSilent(source), 10);

    // Switching on looping does not revive a sound that has ended.
    source.SetLoops(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopThatIsSwitchedOffFinishesItsRound) {
    AudioSource& source = Source(R"("loop": true, "playOnEnable": true)");
    // 70 frames are two rounds of 30 and 10 more, which leaves 20 of the third.
    Step(70);
    source.SetLoops(false);
    EXPECT_EQ(FramesUntilSilent(source), 20);
}

TEST_F(AudioSourceTest, OneShotsNeverLoopAndAnInactiveSourceIsSilent) {
    AudioSource& source = Source(R"("loop": true)");
    source.PlayOneShot(source.Clip());
    EXPECT_EQ(FramesUntilSilent(source), 30);

    // Deactivating stops the clip and the one-shot together, and Play does nothing while the owner
    // is inactive.
    source.Play();
    source.PlayOneShot(source.Clip());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

// Stereo at 8000 Hz, with a padded chunk of odd size before the samples.
const std::string Wav = "RIFF\x36\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
                        "note\1\0\0\0x\0"
                        "data\x08\0\0\0\1\0\xff\xff\0\1\0\x80"s;

TEST_F(AudioSourceTest, ReadsWavFiles) {
    const SoundClip& clip = LoadWav(Wav);
    EXPECT_THAT(clip.Samples()->values, testing::ElementsAre(1, -1, 256, -32768));
    // Four values over two channels make two frames of sound.
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f / 8000);
}

TEST_F(AudioSourceTest, RefusesDamagedFiles) {
    // Tries each cut, from an empty file to one byte short. The error has to name the file.
    for (std::size_t size = 0; size < Wav.size(); ++size) {
        EXPECT_THAT([&] { LoadWav(Wav.substr(0, size)); }, ThrowsWith<DataError>("Clip.wav")) << size;
    }
    EXPECT_THAT([&] { LoadWav(std::string(Wav).replace(34, 1, "\x18")); }, ThrowsWith<DataError>("16-bit"));
    // The s suffix matters: a plain "\0" counts as an empty string, so replace would delete the
    // byte and shift the rest.
    EXPECT_THAT([&] { LoadWav(std::string(Wav).replace(22, 1, "\0"s)); }, ThrowsWith<DataError>("channels"));

    WriteFile(AssetFolder() / "Noise.ogg", Wav);
    EXPECT_THAT([] { Assets::Get().Load<SoundClip>("Noise"); }, ThrowsWith<DataError>("Ogg"));
}

} // namespace
} // namespace fennick
