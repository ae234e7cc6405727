/*
 * Renders each chosen recipe into mastered clips and either writes them as WAV files or, in check
 * mode, compares them with the files already there. Each clip gets one row of measurements, and on
 * request a longer description. A last pass over the sound folder adds up the file sizes and, in a
 * full check, finds files that no recipe made. The result counts the differences, so it stays 0
 * when writing.
 */
#include "soundgen/Generate.h"

#include "soundgen/Mastering.h"
#include "soundgen/Wav.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace fennick::soundgen {
namespace {

/// A committed sample may be this far from a fresh one, so that a last-bit difference in the maths library of
/// another machine does not count as a change.
constexpr int MostDifference = 1;

// Returns the words for the table and sets `differs` for the count. The flag is true before
// anything is compared, so that the early returns for a missing file or another rate or length
// count as differences.
std::string Compare(const Clip& clip, const std::filesystem::path& file, bool& differs) {
    const std::optional<WavFile> committed = ReadWav(file);
    differs = true;
    if (!committed) {
        return "missing";
    }
    if (committed->rate != clip.rate || committed->samples.size() != clip.samples.size()) {
        return fmt::format("differs: {} samples at {} Hz", committed->samples.size(), committed->rate);
    }
    int most = 0;
    // The check above has made sure that both lists have the same length, so one index serves
    // both.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        most = std::max(most, std::abs(clip.samples[i] - committed->samples[i]));
    }
    // A largest gap of 1 reads "near by up to 1" and passes, while 2 reads "differs by up to 2"
    // and counts.
    differs = most > MostDifference;
    return most == 0 ? "same" : fmt::format("{} by up to {}", differs ? "differs" : "near", most);
}

/// How loud each instrument of a tune is against the whole, and how bright.
void DescribeInstruments(const Recipe& recipe, const Take& whole) {
    if (!recipe.music) {
        return;
    }
    const bool isMusic = recipe.loudness == "music";
    const double level = Loudness(whole.samples, recipe.rate, isMusic);
    for (const auto& [name, instrument] : recipe.music->instruments) {
        const Take alone = RenderInstrument(recipe, recipe.variants.front(), name);
        const Measures measures = Measure(alone.samples, recipe.rate, false, isMusic);
        // The first figure is one level less the other: an instrument at -26 in a tune at -20
        // shows as -6.
        fmt::print("  {:<10} {:6.1f} dB against the whole, centre {:5.0f} Hz\n", name, measures.loudness - level,
                   measures.centroid);
    }
}

} // namespace

int Generate(const Options& options) {
    std::vector<std::filesystem::path> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(options.recipeFolder)) {
        if (entry.path().extension() == ".json" && (options.only.empty() || entry.path().stem() == options.only)) {
            recipes.push_back(entry.path());
        }
    }
    // A directory is listed in no set order, so sorting keeps the rows in the same order from run
    // to run.
    std::ranges::sort(recipes);
    if (recipes.empty()) {
        throw RecipeError("no recipe in " + options.recipeFolder.string() +
                          (options.only.empty() ? "" : " is called " + options.only));
    }
    if (!options.check) {
        std::filesystem::create_directories(options.soundFolder);
    }

    fmt::print("{:<20} {:>5} {:>6} {:>6} {:>6} {:>11} {:>5} {:>4} {:>4} {:>4} {:>6} {:>6} {:>5} {:>5} {:>6}  {}\n",
               "clip", "Hz", "s", "peak", "rms", "loud/target", "phone", "low", "mid", "high", "centre", "attack",
               "tail", "end", "seam", options.check ? "committed" : "");
    std::set<std::string> made;
    int differing = 0;
    for (const std::filesystem::path& file : recipes) {
        const Recipe recipe = ReadRecipeFile(file);
        for (const Take& take : Render(recipe)) {
            const Clip clip = Master(take);
            made.insert(clip.name + ".wav");
            const std::filesystem::path target = options.soundFolder / (clip.name + ".wav");
            std::string state;
            if (options.check) {
                bool differs = false;
                state = Compare(clip, target, differs);
                differing += differs;
            } else {
                WriteWav(target, {clip.rate, clip.samples});
            }
            const Measures& m = clip.measures;
            // The three bands are multiplied up to percent, so 0.25 prints as 25. The seam stays
            // blank for a clip without one.
            fmt::print("{:<20} {:>5} {:>6.2f} {:>6.1f} {:>6.1f} {:>5.1f}/{:<5.0f} {:>5.1f} {:>4.0f} {:>4.0f} {:>4.0f} "
                       "{:>6.0f} {:>6.2f} "
                       "{:>5.2f} {:>5.0f} {:>6}  {}\n",
                       clip.name, clip.rate, m.seconds, m.peak, m.rms, m.loudness, LoudnessTargets().at(clip.loudness),
                       m.phoneDrop, 100 * m.low, 100 * m.middle, 100 * m.high, m.centroid, m.attack, m.tail, m.end,
                       m.seam ? fmt::format("{:.3f}", *m.seam) : "", state);
            if (options.describe) {
                std::vector<double> values(clip.samples.begin(), clip.samples.end());
                std::ranges::for_each(values, [](double& value) { value /= 32768; });
                fmt::print("{}", Describe(values, clip.rate));
                DescribeInstruments(recipe, take);
            }
        }
    }

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(options.soundFolder)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        bytes += entry.file_size();
        // With a single recipe chosen, the files of the others would look unmade, so only a full
        // check looks for strays.
        if (options.check && options.only.empty() && !made.contains(entry.path().filename().string())) {
            fmt::print("{} is made by no recipe\n", entry.path().filename().string());
            ++differing;
        }
    }
    // The count covers the clips made in this run and the size covers the WAV files in the folder,
    // so the two need not belong together when one recipe is chosen.
    fmt::print("{} clips, {:.2f} MB of WAV files in {}\n", made.size(), static_cast<double>(bytes) / 1e6,
               options.soundFolder.string());
    return differing;
}

} // namespace fennick::soundgen
