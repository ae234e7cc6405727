/*
 * Tests the way from a JSON recipe to a finished clip: ReadRecipe parses and refuses faulty text,
 * Render makes the sound, and Master brings it to its level and measures it. The tests look at the
 * messages of refused recipes, at how loops join end to start, and at loudness and peak. Recipes
 * are written inline, so each case shows the whole input behind its result.
 */
#include "soundgen/Mastering.h"

#include <gmock/gmock.h>

#include <cmath>

namespace fennick::soundgen {
namespace {

using namespace testing;

// The root mean square of samples[begin, end), in raw 16-bit units. The range must not be empty,
// as its length is the divisor.
double Rms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

TEST(RecipeTest, AFaultIsRefusedWithWhatAndWhereItIs) {
    struct Case {
        std::string_view recipe;
        std::string_view message;
    };
    // Each recipe holds a fault for which the message must name the cause and, in most cases, the
    // place. "Bad.json" comes from the name given to ReadRecipe, and indices such as layers[1]
    // count from 0. In the last case the dash follows a rest, so there is no note for it to
    // prolong.
    for (const Case& fault : {
             Case{R"({"loudness": "ui", "length": 1, "sead": 3, "layers": [{"wave": "noise"}]})",
                  R"(Bad.json: unknown field "sead")"},
             Case{R"({"loudness": "ui", "length": 1, "layers": [{"wave": "noise"}, {"wave": "noise", "gian": 2}]})",
                  R"(Bad.json: layers[1]: unknown field "gian")"},
             Case{R"({"loudness": "ui", "length": 1, "layers": [{"wave": "noise",
                      "filters": [{"type": "lowpass", "cutoff": 900, "q": 0}]}]})",
                  R"(Bad.json: layers[0].filters[0]: "q" must lie between)"},
             Case{R"({"loudness": "ui", "length": 1, "layers": [{"wave": "saw"}]})", "a tonal layer needs a \"pitch\""},
             Case{R"({"loudness": "deafening", "length": 1, "layers": [{"wave": "noise"}]})", "\"loudness\" must be"},
             Case{R"({"loudness": "music", "music": {"tempo": 120, "instruments": {},
                      "sections": {"A": {"bars": 1, "tracks": {"drums": ["x x x x"]}}}, "order": ["A"]}})",
                  R"(music.sections.A: "drums" is no instrument)"},
             Case{R"({"loudness": "music", "music": {"tempo": 120,
                      "instruments": {"bell": {"layers": [{"wave": "sine"}]}},
                      "sections": {"A": {"bars": 1, "tracks": {"bell": ["C4 H4 - ."]}}}, "order": ["A"]}})",
                  "\"H4\" in \"C4 H4 - .\": a note is a letter from A to G"},
             Case{R"({"loudness": "music", "music": {"tempo": 120,
                      "instruments": {"bell": {"layers": [{"wave": "sine"}]}},
                      "sections": {"A": {"bars": 1, "tracks": {"bell": [". - C4 ."]}}}, "order": ["A"]}})",
                  "ties a step to nothing"},
         }) {
        EXPECT_THAT([&] { ReadRecipe(fault.recipe, "Bad"); }, ThrowsMessage<RecipeError>(HasSubstr(fault.message)))
            << fault.recipe;
    }
}

TEST(RenderTest, ATuneLoopsRoundWhatRingsPastItsEnd) {
    // A low note on the last beat, with a long release and a room, sounds on past the end of the bar.
    const Recipe recipe = ReadRecipe(R"({"loudness": "music", "loop": true, "music": {"tempo": 120,
        "instruments": {"organ": {"layers": [{"wave": "sine", "envelope": {"attack": 0.01, "release": 0.8}}]}},
        "sections": {"bar": {"bars": 1, "tracks": {"organ": [". . . C3"]}}}, "order": ["bar"]},
        "reverb": {"room": 0.6, "mix": 0.5}})",
                                     "Loop");
    const Clip clip = Master(Render(recipe).front());
    // The tail must not make the clip longer: it is mixed into the start, and the length stays
    // that of the bar.
    ASSERT_EQ(clip.samples.size(), 44100u);
    // Has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(clip.measures.seam);
    EXPECT_LT(*clip.measures.seam, 1) << "the last sample leads into the first as any two neighbours do";
    // The first three steps are rests, so sound in the first 2205 samples, a twentieth of the
    // clip, can only be the tail of the last note. It must reach 0.3 times the level of the clip's
    // last twentieth.
    EXPECT_GT(Rms(clip.samples, 0, 2205), 0.3 * Rms(clip.samples, 44100 - 2205, 44100)) << "the start rings on";
}

TEST(RenderTest, ALoopLayerMustFitItsLoop) {
    // The noise restarts every 0.25 s, four times in the 1 s loop, so whether the recipe fits
    // depends on the pitch of the saw.
    const auto recipe = [](double hertz) {
        return ReadRecipe(fmt::format(R"({{"loudness": "combat", "loop": true, "length": 1,
            "layers": [{{"wave": "saw", "pitch": {}, "filters": [{{"type": "lowpass", "cutoff": 2000}}]}},
                       {{"wave": "noise", "every": 0.25, "envelope": [[0, 0], [0.01, 1], [0.2, 0]]}}]}})",
                                      hertz),
                          "Hum");
    };
    // 110 Hz makes 110 whole cycles in 1 s, so the wave ends where it began.
    const Clip clip = Master(Render(recipe(110)).front());
    EXPECT_LT(*clip.measures.seam, 1);
    // 110.5 Hz leaves half a cycle over at the end, so the loop would jump there. Rendering
    // refuses it and names the layer.
    EXPECT_THAT([&] { Render(recipe(110.5)); },
                ThrowsMessage<RecipeError>(HasSubstr("Hum.json: layers[0] does not repeat in the 1 s loop")));
}

TEST(MasteringTest, ClipsMeetTheirClassesLevelWithoutPassingTheCeiling) {
    struct Case {
        std::string_view layers;
        bool reachesTarget;
    };
    // Gains of 0.001 and 40 must end at the same loudness, so mastering has to raise the one and
    // lower the other.
    for (const Case& level : {
             Case{R"({"wave": "sine", "pitch": 1000, "gain": 0.001})", true},
             Case{R"({"wave": "square", "pitch": 300, "gain": 40})", true},
             // A short, hard snap reaches the ceiling long before it could be as loud as a long sound.
             Case{R"({"wave": "noise", "gain": 50, "envelope": [[0, 1], [0.01, 0]]})", false},
         }) {
        const Clip clip = Master(
            Render(ReadRecipe(fmt::format(R"({{"loudness": "combat", "length": 1, "layers": [{}]}})", level.layers),
                              "Level"))
                .front());
        // The small allowance is for the measurement; the ceiling holds for all three cases,
        // whether or not the target is reached.
        EXPECT_LE(clip.measures.peak, Ceiling + 0.01) << level.layers;
        if (level.reachesTarget) {
            EXPECT_NEAR(clip.measures.loudness, LoudnessTargets().at("combat"), 0.2) << level.layers;
        } else {
            // The snap lasts 0.01 s of a 1 s clip. Its peak stops any further gain while it is
            // still more than 3 below the target.
            EXPECT_LT(clip.measures.loudness, LoudnessTargets().at("combat") - 3) << level.layers;
        }
    }
}

} // namespace
} // namespace fennick::soundgen
