/*
 * Goes through the files of an asset folder, loads them through the engine and gathers the faults
 * as text instead of stopping at the first. ScanCodeSounds takes sound keys out of the source
 * text; CheckAssets hands such keys to Walk. Walk loads the files in sorted order, notes the keys
 * that the data names, and then checks sounds, events, configurations, scenes and quests.
 * FigureCheck holds animation clips against the objects that play them. The checks by key have to
 * follow the whole walk, since a key and its counterpart may be in different files.
 */
#include "AssetCheck.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Names.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/HierarchyReader.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "events/channel/EventKeys.h"
#include "game/flow/LoadingConfig.h"
#include "meta/quests/QuestsConfig.h"
#include "persistence/config/ObjectConfig.h"
#include "presentation/sound/SoundConfig.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fennick::app {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    // A file that is empty or cannot be opened puts nothing in, and the result is an empty string.
    text << stream.rdbuf();
    return text.str();
}

/// The fault that `check` throws, if it does.
template <class Check>
std::optional<std::string> FaultOf(Check&& check) {
    try {
        check();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

/// A key in the data, where it is written.
struct KeyUse {
    std::string key;
    // Kept so that CheckSounds and CheckEvents can fault the exact spot after the files have been
    // walked.
    DataReader place;
};

/// The keys that the data names as text: the sounds that it plays, as `SoundPlayer`'s callers and the sound system's
/// wired operations name them, and the events that it listens for and raises.
struct TextKeys {
    std::vector<KeyUse> sounds;
    std::vector<KeyUse> heardEvents;
    std::set<std::string> raisedEvents;
};

// Walks lists and records to any depth and fills both collections: `keys` is for the checks here,
// while `played` goes out with the report. A node that is neither ends the descent.
void FindKeys(const DataReader& node, TextKeys& keys, PlayedSounds& played) {
    if (node.IsList()) {
        for (const DataReader& item : node.Items()) {
            FindKeys(item, keys, played);
        }
        return;
    }
    if (!node.IsRecord()) {
        return;
    }
    // A member of the right name that is not text counts as absent here, not as a fault.
    const auto text = [&](std::string_view member) -> std::optional<DataReader> {
        const auto found = node.Find(member);
        return found && found->IsText() ? found : std::nullopt;
    };
    if (const auto clip = text("_clipName")) {
        keys.sounds.push_back({clip->Text(), *clip});
    }
    const auto operation = text("operation");
    const auto argument = text("argument");
    if (operation && argument && (operation->Text() == "PlayFx" || operation->Text() == "PlayLoopFx")) {
        keys.sounds.push_back({argument->Text(), *argument});
        // An operation PlayLoopFx with the argument Rain adds Rain to the sounds and to
        // loopedKeys; PlayFx adds it to the sounds alone.
        if (operation->Text() == "PlayLoopFx") {
            played.loopedKeys.insert(argument->Text());
        }
    }
    const std::string type = text("type") ? text("type")->Text() : std::string();
    const auto loop = node.Find("loop");
    // A looping source names its clip directly, not by a sound key, so the clip goes to a set of
    // its own.
    if (type == "AudioSource" && loop && loop->Bool() && text("clip")) {
        played.loopedClips.insert(text("clip")->Text());
    }
    // The type decides what the same member means: a VoidEventListenerState hears the key, a
    // CustomEventInvokerState raises it, and under other types it is left out.
    if (const auto key = text("EventKey"); key && type == "VoidEventListenerState") {
        keys.heardEvents.push_back({key->Text(), *key});
    } else if (key && type == "CustomEventInvokerState") {
        keys.raisedEvents.insert(key->Text());
    }
    if (const auto key = text("_eventKey"); key && type == "CustomEventReward") {
        keys.raisedEvents.insert(key->Text());
    }
    for (const auto& member : node.Members()) {
        FindKeys(member.value, keys, played);
    }
}

/// Whether the code raises the event: the game's shared keys are the names of its events' members.
bool IsRaisedByCode(std::string_view key) {
    using namespace events;
    // One enumeration with a member of that name is enough. A new enumeration of shared keys has
    // to be added here, or CheckEvents faults the listeners to it whose keys the data does not
    // raise.
    return ParseEnum<MainEnumEvent>(key) || ParseEnum<GameStatesEM>(key) || ParseEnum<PopupsEnum>(key) ||
           ParseEnum<LevelEnum>(key) || ParseEnum<SkillEnum>(key) || ParseEnum<GenerateEnumEM>(key) ||
           ParseEnum<CameraEM>(key) || ParseEnum<TutorEnum>(key) || ParseEnum<MainEvents>(key);
}

/// What the game's clips key and call, checked against each figure that plays them.
class FigureCheck {
public:
    explicit FigureCheck(std::function<void(std::string)> fault) : _fault(std::move(fault)) {}

    void Visit(SceneObject& object, std::string_view file) {
        // Part paths in a clip are looked up from the object that holds the playing component, so
        // each object is checked with its own clips before the walk goes down to its children.
        for (const auto& component : object.Components()) {
            for (const auto& [clip, name] : ClipsOf(*component)) {
                Check(object, *clip, fmt::format("{}: at {}: {}", file, object.Label(), name));
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            Visit(object.Child(i), file);
        }
    }

private:
    using NamedClip = std::pair<const AnimationClip*, std::string>;

    static std::vector<NamedClip> ClipsOf(Component& component) {
        std::vector<NamedClip> clips;
        const auto field = [&](std::string_view name) {
            // The field is located from the start of the complete object, which dynamic_cast to
            // void* gives even where the Component base lies elsewhere in it. The casts below have
            // to name the type that the field was declared with, since the located address carries
            // none.
            return component.Type().FindField(name)->locate(dynamic_cast<void*>(&component));
        };
        const auto add = [&](const AnimationClip* clip, std::string name) {
            if (clip) {
                clips.emplace_back(clip, clip->Path().empty() ? std::move(name) : clip->Path());
            }
        };
        if (IsInstance<Animator>(component)) {
            if (const auto& graph = *static_cast<Asset<AnimationGraph>*>(field("graph"))) {
                for (int layer = 0; layer < graph->LayerCount(); ++layer) {
                    for (const auto& [state, each] : graph->Layer(layer).states) {
                        add(each.clip.Get(), fmt::format("the state {} of {}", state, graph->Path()));
                    }
                }
            }
        } else if (IsInstance<ClipPlayer>(component)) {
            add(static_cast<Asset<AnimationClip>*>(field("clip"))->Get(), "its ClipPlayer's clip");
            for (const auto& [name, clip] :
                 *static_cast<std::map<std::string, Asset<AnimationClip>, std::less<>>*>(field("clips"))) {
                add(clip.Get(), fmt::format("its ClipPlayer's clip {}", name));
            }
        }
        return clips;
    }

    void Check(SceneObject& figure, const AnimationClip& clip, std::string_view where) {
        for (const auto& [path, motion] : clip.Parts()) {
            if (!FindPart(figure, path)) {
                _fault(fmt::format("{} keys the part \"{}\", which is not there", where, path));
            }
        }
        for (const ClipEvent& event : clip.Events()) {
            const Handle<SceneObject> target = FindPart(figure, event.target);
            // An operation that takes a parameter does not count. A missing target ends the test
            // at once and gets the same fault as a missing operation.
            const bool isHeard = target && std::ranges::any_of(target->Components(), [&](const auto& component) {
                                     return std::ranges::any_of(component->Type().operations, [&](const auto& each) {
                                         return each.name == event.operation && !each.parameter;
                                     });
                                 });
            if (!isHeard) {
                _fault(fmt::format("{} calls {} on \"{}\", where no component has it", where, event.operation,
                                   event.target));
            }
        }
    }

    std::function<void(std::string)> _fault;
};

/// Walks the files and keeps the faults, each once: a file that another loads fails in both.
class Walk {
public:
    // Keeps a reference to `code`, which must outlive the walk, but its own copy of the folder.
    Walk(const fs::path& folder, const PlayedKeys& code) : _folder(folder), _code(code) {}

    AssetReport Run() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order. Sorting keeps the report stable and settles
        // which of two files with one path is faulted: A/b.json comes before A/b.png, so the path
        // A/b belongs to the first and the second is reported as hidden.
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            Load(file);
        }
        CheckSounds();
        CheckEvents();
        CheckConfigurations();
        // Their configurations may be the broken ones, found already.
        FaultIf(FaultOf([&] { CheckNamedScenes(); }));
        FaultIf(FaultOf([&] { CheckQuests(); }));
        _report.fileCount = static_cast<int>(files.size());
        // Without the move a returned member would be copied. It leaves _report moved from, so Run
        // is for one call per Walk.
        return std::move(_report);
    }

private:
    void Fault(std::string fault) {
        if (std::ranges::find(_report.faults, fault) == _report.faults.end()) {
            _report.faults.push_back(std::move(fault));
        }
    }

    void FaultIf(const std::optional<std::string>& fault) {
        if (fault) {
            Fault(*fault);
        }
    }

    void Load(const fs::path& file) {
        const fs::path relative = file.lexically_relative(_folder);
        const std::string extension = relative.extension().string();
        // Assets are addressed without extension and with forward slashes: UI/Star.png becomes
        // UI/Star, and Project.json at the top becomes Project.
        const std::string path = (relative.parent_path() / relative.stem()).generic_string();
        if (const auto shown = _pathsSeen.emplace(path, relative.generic_string()); !shown.second) {
            Fault(fmt::format("{}: the path {} is {} already, which hides this file", relative.generic_string(), path,
                              shown.first->second));
            return;
        }
        if (extension == ".json") {
            LoadData(path);
        } else if (IsImported(extension)) {
            // Loading may throw or may find nothing; throwing in the second case too sends both
            // through FaultOf.
            FaultIf(FaultOf([&] {
                if (!Assets::Get().Find(path)) {
                    throw DataError(relative.generic_string() + ": its path finds nothing");
                }
            }));
        } else {
            Fault(fmt::format("{}: nothing loads a {} file", relative.generic_string(),
                              extension.empty() ? "nameless" : extension));
        }
    }

    static bool IsImported(std::string_view extension) {
        // Extensions are compared with their dot, as std::filesystem gives them, so an importer
        // has to be registered with it.
        return std::ranges::any_of(TypeRegistry::Get().All(), [&](const TypeInfo* type) {
            return std::ranges::any_of(type->importers,
                                       [&](const Importer& each) { return each.extension == extension; });
        });
    }

    void LoadData(const std::string& path) {
        const Document* document = nullptr;
        if (const auto fault = FaultOf([&] { document = Assets::Get().FindDocument(path); }); fault || !document) {
            Fault(fault.value_or(path + ".json: its path finds nothing"));
            return;
        }
        const DataReader data(*document, ReadMode::Authored);
        // Comes before the special cases below, so keys in recipes and project settings count as
        // well. A fault here keeps the keys found so far and does not stop the load.
        FaultIf(FaultOf([&] { FindKeys(data, _keys, _report.played); }));
        // Citygen's own recipes, which it reads as strictly as the engine reads the rest.
        if (path.starts_with("CityGen/") && data.IsRecord() && !data.Find("type")) {
            _report.recipes.push_back(path);
            return;
        }
        if (path == "Project") {
            FaultIf(FaultOf([&] { data.As<ProjectSettings>(); }));
            return;
        }
        FigureCheck figures([this](std::string fault) { Fault(std::move(fault)); });
        if (data.IsRecord() && data.Find("objects")) {
            FaultIf(FaultOf([&] {
                HierarchyReader reader;
                const std::unique_ptr<SceneObject> holder = reader.BuildScene(data);
                reader.ReadFields();
                // ClipsOf reads the clips out of component fields, so the visit has to follow
                // ReadFields.
                figures.Visit(*holder, document->Name());
            }));
            return;
        }
        FaultIf(FaultOf([&] {
            if (const Asset<Template> loaded = Assets::Get().Find<Template>(path)) {
                figures.Visit(loaded->Root(), document->Name());
            } else {
                // Data that is not a template is still loaded, so that its own faults come out.
                Assets::Get().Find(path);
            }
        }));
    }

    /// Every key that is played has an entry with a clip, and every entry has a clip.
    void CheckSounds() {
        const auto library = [&]() -> const presentation::SoundConfig* {
            try {
                return Assets::Get().Find<presentation::SoundConfig>("Configs/SoundConfig").Get();
            } catch (const DataError&) {
                // LoadData has met the same file during the walk and reported its fault there.
                return nullptr;
            }
        }();
        // Stays empty without a library, so each key that is played is then faulted below as well.
        std::set<std::string> sounding;
        if (library) {
            const Document* document = Assets::Get().FindDocument("Configs/SoundConfig");
            const auto entries = DataReader(*document, ReadMode::Authored).Find("_sounds");
            const auto& all = library->GetAllSound();
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (!all[i].Clips().empty()) {
                    sounding.insert(all[i].Key());
                } else {
                    // The entry's place in the file is found by index, so GetAllSound has to keep
                    // the order of `_sounds`. An index past the end throws from at() and becomes a
                    // fault too.
                    FaultIf(FaultOf([&] { entries->Items().at(i).Fail("expected at least one of \"Clips\""); }));
                }
            }
        } else if (!_keys.sounds.empty() || !_code.keys.empty()) {
            Fault("Configs/SoundConfig.json: expected the sounds that the game plays by key");
        }
        for (const KeyUse& use : _keys.sounds) {
            // The report takes the data's keys whether or not they are faulted; the keys that came
            // from the code are not added.
            _report.played.keys.insert(use.key);
            if (!sounding.contains(use.key)) {
                FaultIf(FaultOf([&] { use.place.Expected("the key of a sound in Configs/SoundConfig"); }));
            }
        }
        for (const std::string& key : _code.keys) {
            if (!sounding.contains(key)) {
                Fault(fmt::format("src: the code plays \"{}\", which no sound in Configs/SoundConfig has", key));
            }
        }
    }

    /// A listener waits for ever on an event that nothing raises.
    void CheckEvents() {
        for (const KeyUse& use : _keys.heardEvents) {
            // An event raised by either side will do. raisedEvents holds the keys of the entire
            // walk, so a listener in the first file can be answered by an invoker in the last.
            if (!IsRaisedByCode(use.key) && !_keys.raisedEvents.contains(use.key)) {
                FaultIf(FaultOf([&] { use.place.Expected("an event that the game or its data raises"); }));
            }
        }
    }

    /// A configuration is found by its class, so each that the game has must have its file.
    void CheckConfigurations() {
        for (const TypeInfo* type : TypeRegistry::Get().All()) {
            if (type != &TypeOf<persistence::ObjectConfig<>>() && type->IsA(TypeOf<persistence::ObjectConfig<>>()) &&
                !type->IsAbstract()) {
                FaultIf(FaultOf([&] { persistence::ObjectConfig<>::GetConfig(*type); }));
            }
        }
    }

    /// Scenes are named by text, in the project and in the loading screen's configuration.
    void CheckNamedScenes() {
        if (const Document* project = Assets::Get().FindDocument("Project")) {
            const auto scenes = DataReader(*project, ReadMode::Authored).Find("scenes");
            for (const DataReader& scene : scenes ? scenes->Items() : std::vector<DataReader>()) {
                if (scene.IsText() && !World::Get().CanLoad(scene.Text())) {
                    FaultIf(FaultOf([&] { scene.Expected("the path of a scene"); }));
                }
            }
        }
        const auto loading = game::LoadingConfig::Instance();
        if (loading && !World::Get().CanLoad(loading->GameSceneName())) {
            Fault(fmt::format("{}.json: at GameSceneName: expected a scene that the project lists, found \"{}\"",
                              loading->Path(), loading->GameSceneName()));
        }
    }

    /// A saved quest is found again by its name in the quests' folder.
    void CheckQuests() {
        const auto config = meta::QuestsConfig::Instance();
        if (!config) {
            return;
        }
        for (const auto* kind : {&config->DailyQuests, &config->WeeklyQuests}) {
            for (const Asset<meta::Quest>& quest : kind->Quests) {
                const std::string path = quest ? config->ScriptablesResourcesPath + "/" + quest->Name() : "";
                // Compares the assets themselves, so finding nothing and finding another quest of
                // the same name both fail. With the folder Quests, a quest named Win is looked up
                // as Quests/Win; one that is kept as Quests/Daily/Win is faulted.
                if (quest && Assets::Get().Find<meta::Quest>(path) != quest) {
                    Fault(fmt::format("{}.json: at ScriptablesResourcesPath: {} is not {}, so a saved quest is lost",
                                      config->Path(), path, quest->Path()));
                }
            }
        }
    }

    fs::path _folder;
    const PlayedKeys& _code;
    AssetReport _report;
    std::map<std::string, std::string> _pathsSeen;
    TextKeys _keys;
};

} // namespace

PlayedKeys ScanCodeSounds(const fs::path& folder) {
    // Group 1 is the function, group 2 the whole first argument, and group 3 its text without the
    // quotes. PlaySoundFx("Click") gives Click in group 3; PlaySoundFx(Hit, 1) leaves group 3
    // unmatched and Hit in group 2. An argument built by an expression does not match.
    const std::regex call(
        R"call((PlaySoundFx|PlayLoopFX|StopLoopFX|PlayCoroSoundFX|PlayNotRepeatSoundFx|PlayNotPlaying)\(\s*("([^"]+)"|\w+)\s*[,)])call");
    // Any name set to quoted text counts: Hit = "HitSound" gives Hit the value HitSound.
    const std::regex constant(R"re(\b(\w+)\s*=\s*"([^"]*)")re");
    std::map<fs::path, std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            // The texts are all read before the search begins, as a source needs its header's
            // text, which may come later in the map.
            texts[entry.path()] = ReadText(entry.path());
        }
    }
    PlayedKeys played;
    for (const auto& [file, text] : texts) {
        // A constant is declared in the file or in its header.
        std::map<std::string, std::string> constants;
        fs::path header = file;
        header.replace_extension(".h");
        // The file's own text comes first and emplace keeps the first value, so a constant in
        // Foo.cpp wins over one of the same name in Foo.h. A header is its own header here, and
        // its second pass adds nothing.
        for (const std::string* source : {&text, texts.contains(header) ? &texts[header] : &text}) {
            for (auto match = std::sregex_iterator(source->begin(), source->end(), constant);
                 match != std::sregex_iterator(); ++match) {
                constants.emplace((*match)[1], (*match)[2]);
            }
        }
        for (auto match = std::sregex_iterator(text.begin(), text.end(), call); match != std::sregex_iterator();
             ++match) {
            std::string key = (*match)[3].matched ? (*match)[3].str() : std::string();
            if (!(*match)[3].matched) {
                const auto named = constants.find((*match)[2]);
                if (named == constants.end()) {
                    // A name without a known value, such as a parameter passed on, gives no key to
                    // check.
                    continue;
                }
                key = named->second;
            }
            played.keys.insert(key);
            if ((*match)[1] == "PlayLoopFX") {
                played.loopedKeys.insert(key);
            }
        }
    }
    return played;
}

AssetReport CheckAssets(const fs::path& folder, const PlayedKeys& code) {
    // The walk is a temporary that ends with this statement, so its reference to `code` holds
    // throughout.
    return Walk(folder, code).Run();
}

} // namespace fennick::app
