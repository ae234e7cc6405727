#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fennick::app {

/// The sound keys that something plays, and those of them that it loops.
struct PlayedKeys {
    std::set<std::string> keys;
    std::set<std::string> loopedKeys;
};

/// What the data plays: keys, and the clips that its audio sources loop.
struct PlayedSounds : PlayedKeys {
    std::set<std::string> loopedClips;
};

struct AssetReport {
    /// One line each: the file, the place in it, and what is wrong.
    std::vector<std::string> faults;
    int fileCount = 0;
    /// The files that only citygen reads, to write the levels from.
    std::vector<std::string> recipes;
    PlayedSounds played;
};

/// The keys that the source under `folder` plays as text, or through a constant that holds it.
PlayedKeys ScanCodeSounds(const std::filesystem::path& folder);

/// Loads every file under `folder` as the game would, by its kind, and reports every fault that it finds: what the
/// loaders refuse, what no loader reads, and the references that only show when the game plays: sound keys, the
/// parts and operations of clips, events that are listened for, scenes and quests named in text, and configurations
/// without their file. The engine must be running with the game's types, and find `folder`'s paths in `folder`.
AssetReport CheckAssets(const std::filesystem::path& folder, const PlayedKeys& code);

} // namespace fennick::app
