/*
 * Plays a half-second tone through the engine into a loopback output and judges the rendered
 * samples by their peak and pitch. Source spawns an object with the tone, the test changes it, and
 * Listen renders a tenth of a second while the game runs for as long. The tone fills five such
 * steps. A step holds 44 whole periods of 440 Hz, so copies started a step apart still add up in
 * phase.
 */
#include "platform/sound/OpenAlOutput.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace fennick::platform {
namespace {

struct Heard {
    float peak = 0;
    double hertz = 0;
};

/// From an Ogg file, through a source, to the samples that a loudspeaker would get.
class OpenAlOutputTest : public EngineTest {
protected:
    static constexpr float Silence = 0.001f;

    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests/fixtures");
        options.devices.sound = _output;
    }

    /// The clip is half a second of 440 Hz, at a quarter of full scale.
    AudioSource& Source() {
        return Spawn(R"({"components": [{"type": "AudioSource", "clip": "Tone"}]})").Require<AudioSource>();
    }

    std::vector<float> Render(double seconds) {
        std::vector<float> stereo(2 * std::lround(seconds * OpenAlOutput::LoopbackRate));
        // Samples are taken before the frames run, so what a frame changes is heard from the next
        // call on.
        _output->Render(stereo);
        RunFor(seconds);
        return stereo;
    }

    /// Takes a tenth of a second, and hears its second half: changes are faded in.
    Heard Listen() {
        Render(0.05);
        const std::vector<float> stereo = Render(0.05);
        Heard heard;
        for (std::size_t left = 2; left < stereo.size(); left += 2) {
            heard.peak = std::max(heard.peak, std::abs(stereo[left]));
            // A tone changes sign twice a period and this half lasts 0.05 seconds, so a change
            // counts for 10 Hz: 440 Hz gives about 44 of them.
            heard.hertz += (stereo[left] < 0) != (stereo[left - 2] < 0) ? 10 : 0;
        }
        return heard;
    }

    std::shared_ptr<OpenAlOutput> _output = OpenAlOutput::OpenLoopback();
};

TEST_F(OpenAlOutputTest, AClipSoundsUntilItEnds) {
    AudioSource& source = Source();
    EXPECT_LT(Listen().peak, Silence);
    source.Play();
    for (int tenth = 0; tenth < 5; ++tenth) {
        EXPECT_TRUE(source.IsPlaying());
        const Heard heard = Listen();
        EXPECT_THAT(heard.peak, testing::AllOf(testing::Gt(0.1), testing::Lt(0.3)));
        EXPECT_NEAR(heard.hertz, 440, 20);
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen().peak, Silence);
}

TEST_F(OpenAlOutputTest, ALoopFollowsItsSourceToTheEnd) {
    AudioSource& source = Source();
    source.SetLoops(true);
    source.Play();
    Render(1.1);
    const float full = Listen().peak;
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen().peak / full, 0.5, 0.05);
    source.SetMuted(true);
    EXPECT_LT(Listen().peak, Silence);
    source.SetMuted(false);
    source.SetPitch(2);
    EXPECT_NEAR(Listen().hertz, 880, 30);
    Destroy(source.Owner());
    Step();
    EXPECT_LT(Listen().peak, Silence);
}

TEST_F(OpenAlOutputTest, OneShotsAddUpWhilePlayStartsOver) {
    AudioSource& source = Source();
    source.Play();
    const float single = Listen().peak;
    source.Play();
    source.PlayOneShot(source.Clip());
    source.PlayOneShot(source.Clip());
    // The restarted voice and two one-shots make three. Had Play left the old voice running, the
    // ratio would be 4.
    EXPECT_NEAR(Listen().peak / single, 3, 0.1);
}

TEST_F(OpenAlOutputTest, APauseKeepsEachVoicesPlace) {
    Source().Play();
    Render(0.3);
    _output->SetPaused(true);
    // The voice has 0.2 seconds left, so it would end in here if it ran on during the pause.
    Render(1);
    EXPECT_LT(Listen().peak, Silence);
    _output->SetPaused(false);
    EXPECT_GT(Listen().peak, 0.1);
    Render(0.1);
    EXPECT_LT(Listen().peak, Silence);
}

TEST_F(OpenAlOutputTest, AFloodOfEffectsSparesTheMusicAndTheNewest) {
    AudioSource& music = Source();
    music.SetLoops(true);
    music.Play();
    const float alone = Listen().peak;

    AudioSource& effects = Source();
    effects.SetMuted(true);
    for (std::size_t i = 0; i < 2 * OpenAlOutput::MostVoices; ++i) {
        effects.PlayOneShot(effects.Clip());
    }
    Source().Play();
    effects.Stop();
    // The muted effects take up voices but add nothing to the peak, so the ratio is 2 only if both
    // the music and the last source still sound.
    EXPECT_NEAR(Listen().peak / alone, 2, 0.1);
}

} // namespace
} // namespace fennick::platform
