/*
 * Lays out cities with the game's own generators in a running engine and writes them as level
 * files that refer to templates. A recipe is checked for unknown members, turned into a scratch
 * scene, generated, and read back into ordered JSON; the player's camp goes from its recipe to
 * JSON without the generators. Random choices come from seeds in the recipes and computed
 * positions are rounded, so that a rerun can be compared with the file on disk byte by byte. The
 * engine must have started before assets or types are asked for, and scratch objects must be read
 * before they are discarded.
 */
#include "citygen/Generate.h"

#include "app/Install.h"
#include "engine/core/Errors.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/city/Building.h"
#include "game/city/LevelGenerator.h"
#include "game/city/RoadGenerator.h"
#include "game/flow/Level.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace fennick::citygen {
namespace {

using Json = nlohmann::ordered_json;

/// A scratch folder that the engine starts in, removed at the end.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp fills in the X's of `path` in place. The member is declared last in the struct
        // but is initialised before this body runs, so the pattern is there by now.
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), path);
        }
        // Generate starts the engine on this scene, so it has to be in the folder before that.
        std::ofstream(std::filesystem::path(path) / "Empty.json") << R"({"objects": []})";
    }

    ~ScratchFolder() {
        // A destructor must not throw, so a folder that cannot be removed is left behind without a
        // word.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Folder() const { return path; }

    std::string path = std::filesystem::temp_directory_path() / "citygen-XXXXXX";
};

// Names the file when it cannot be opened; text that is not JSON throws from the parser instead.
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return Json::parse(stream);
}

/// The recipes are written by hand, so a member that nothing here reads is a mistake.
void ExpectMembers(const Json& record, std::initializer_list<std::string_view> members, std::string_view place) {
    if (!record.is_object()) {
        throw std::runtime_error(fmt::format("{}: expected a record", place));
    }
    // Looks for unknown members but not for absent ones. Those show where they are read: `at`
    // throws, and `value` falls back to its default.
    for (const auto& item : record.items()) {
        if (std::ranges::find(members, item.key()) == members.end()) {
            throw std::runtime_error(fmt::format("{}: unknown member \"{}\"; expected one of {}", place, item.key(),
                                                 fmt::join(members, ", ")));
        }
    }
}

// Three decimals keep float noise out of the files: 2.9999998 becomes 3. A small negative such as
// -0.0004 rounds to -0, which compares equal to 0 and is swapped for it, so no -0.0 comes out of
// here.
double Round(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == 0 ? 0 : rounded;
}

Json Vector(const Vector3& value) {
    return Json::array({Round(value.x), Round(value.y), Round(value.z)});
}

/// A template that another part of the game has not finished yet is left out, and written once it loads.
bool HasAsset(std::string_view path) {
    try {
        // An empty result gives false without a message; a template that throws a DataError is
        // reported first. Other exceptions pass through and end the run.
        return static_cast<bool>(Assets::Get().Find<Template>(path));
    } catch (const DataError& error) {
        fmt::print(stderr, "Leaving out {}: {}\n", path, error.what());
        return false;
    }
}

// Gives the first type of that name, or null if there is none; HasField then treats a missing type
// as one without the field.
const TypeInfo* FindType(std::string_view name) {
    const auto types = TypeRegistry::Get().Named(name);
    return types.empty() ? nullptr : types.front();
}

bool HasField(std::string_view type, std::string_view field) {
    const TypeInfo* info = FindType(type);
    return info && info->FindField(field);
}

/// A child that stands for a template, or a plain object until the template exists.
Json TemplateChild(std::string_view name, std::string_view templatePath, const Vector3& position, float angle = 0) {
    Json child = {{"name", name}};
    // Without its template the child still keeps its name, position and angle, so paths to it and
    // the numbering of its neighbours stay the same once the template turns up.
    if (HasAsset(templatePath)) {
        child["template"] = templatePath;
    }
    child["position"] = Vector(position);
    if (angle != 0) {
        child["rotation"] = Vector({0, angle, 0});
    }
    return child;
}

/// The country round a place whose ground reaches `half` each way from its middle, out to where the eye no longer
/// tells it from the far ground: a plate under it all, pieces set along the edges and things scattered about. None of
/// it collides or carries agents.
Json Land(const Json& land, const Vector2& half, Random& random) {
    // Draws from `random` happen in a fixed order, so the same record and generator state give the
    // same land. An added or changed scatter entry therefore also shifts the things of the entries
    // after it.
    Json children = Json::array();
    auto shown = [](std::string_view name, const Json& mesh, const Vector3& position, float angle,
                    const Vector3& scale) {
        Json object = {{"name", name}, {"position", Vector(position)}};
        if (angle != 0) {
            object["rotation"] = Vector({0, angle, 0});
        }
        if (scale != Vector3(1)) {
            object["scale"] = Vector(scale);
        }
        object["components"] = Json::array({{{"type", "MeshRenderer"}, {"mesh", mesh}, {"castsShadow", false}}});
        return object;
    };
    if (land.contains("plate")) {
        const Json& plate = land.at("plate");
        // The plate is scaled to twice the reach, so a mesh one unit wide extends `reach` each way
        // from the middle. By default it lies 0.03 below zero, under the place's own ground, whose
        // top is at 0; at equal heights the two surfaces would flicker.
        const float reach = plate.value("reach", 150.0f);
        children.push_back(
            shown("Plate", plate.at("mesh"), {0, plate.value("height", -0.03f), 0}, 0, {2 * reach, 1, 2 * reach}));
    }
    // Along an edge, a piece's x runs along it and its +z points away from the city.
    const std::map<std::string, std::pair<Vector2, float>> edges = {
        {"South", {{0, -1}, 180}}, {"North", {{0, 1}, 0}}, {"East", {{1, 0}, 90}}, {"West", {{-1, 0}, 270}}};
    int count = 0;
    for (const Json& piece : land.value("pieces", Json::array())) {
        // An edge name other than the four above throws here.
        const auto& [out, angle] = edges.at(piece.at("edge").get<std::string>());
        // A quarter turn of `out`, to match the way a turned piece's x points: North (0, 1) gives
        // (1, 0) and South (0, -1) gives (-1, 0).
        const Vector2 along = {out.y, -out.x};
        const float reach = out.x != 0 ? half.x : half.y;
        const float length = out.x != 0 ? half.y : half.x;
        // `along` is a fraction of half the edge, from -1 at one corner to 1 at the other, while
        // `out` is a distance. With `half` (50, 40), an East piece with along 0.5 and out 2 is
        // offset by 20 and stands at x 52, z -20.
        const float offset = piece.value("along", 0.0f) * length;
        const Vector2 at = out * (reach + piece.value("out", 0.0f)) + along * offset;
        Vector3 scale = Vector3(1);
        if (piece.contains("scale")) {
            scale = {piece.at("scale")[0].get<float>(), piece.at("scale")[1].get<float>(),
                     piece.at("scale")[2].get<float>()};
        }
        // `length` is half the edge, so a mesh one unit wide is stretched over the whole of it.
        // The piece's own x scale still multiplies this: 1.1 reaches a little past both corners.
        if (piece.value("spans", false)) {
            scale.x *= 2 * length;
        }
        children.push_back(shown(fmt::format("Piece{}", ++count), piece.at("mesh"),
                                 {at.x, piece.value("height", 0.0f), at.y}, angle + piece.value("turn", 0.0f), scale));
    }
    count = 0;
    // Shared by the scatter entries, so that things of a later entry also keep clear of those of
    // an earlier one. The pieces along the edges are not in it.
    std::vector<std::pair<Vector2, float>> taken;
    for (const Json& scatter : land.value("scatter", Json::array())) {
        const Json& meshes = scatter.at("meshes");
        const float from = scatter.value("from", 4.0f);
        const float to = scatter.value("to", 60.0f);
        const float spacing = scatter.value("spacing", 3.0f);
        const Json scaleRange = scatter.value("scale", Json::array({1, 1}));
        std::vector<std::string> sides = scatter.value("sides", std::vector<std::string>{});
        const int wanted = scatter.at("count").get<int>();
        // Crowded land may have no room left for the wanted count, so the tries are capped at 40
        // for each thing wanted. When they run out, fewer things are placed and no error is
        // raised.
        for (int placed = 0, tries = 0; placed < wanted && tries < wanted * 40; ++tries) {
            // As many at each distance, so that the land thins out away from the city.
            const float distance = random.Range(from, to);
            const Vector2 ring = half + Vector2(distance);
            // Picks a point by walking round the rectangle that lies `distance` outside the place.
            // Its sides are twice ring.x and twice ring.y long, hence 4 * (x + y) in all, and are
            // passed in the order South, North, East, West. With a ring of (60, 50), a walk of 130
            // passes South's 120 and ends 10 along North, at (-50, 50).
            float walk = random.Range(0.0f, 4 * (ring.x + ring.y));
            Vector2 at;
            std::string side;
            if (walk < 2 * ring.x) {
                at = {walk - ring.x, -ring.y};
                side = "South";
            } else if ((walk -= 2 * ring.x) < 2 * ring.x) {
                at = {walk - ring.x, ring.y};
                side = "North";
            } else if ((walk -= 2 * ring.x) < 2 * ring.y) {
                at = {ring.x, walk - ring.y};
                side = "East";
            } else {
                // The tests above have taken off the two x sides but not East's, so `walk` lies
                // between 2 and 4 times ring.y here. Taking off 3 times ring.y centres it on 0.
                at = {-ring.x, walk - 3 * ring.y};
                side = "West";
            }
            // A point on an unwanted side still uses up a try, so a scatter held to one side has
            // fewer real chances to fill its count.
            if (!sides.empty() && std::ranges::find(sides, side) == sides.end()) {
                continue;
            }
            const float scale = random.Range(scaleRange[0].get<float>(), scaleRange[1].get<float>());
            const float room = spacing * scale;
            // `room` is the width that a thing claims, so two things must be half of each one's
            // room apart. With a spacing of 3, scales of 1.2 and 1 claim 3.6 and 3, and their
            // middles must be at least 3.3 apart.
            if (std::ranges::any_of(taken, [&](const auto& other) {
                    return glm::distance(other.first, at) < (room + other.second) / 2;
                })) {
                continue;
            }
            taken.emplace_back(at, room);
            // The index stays inside the list because Range, for whole numbers, is taken to leave
            // out its upper end; the choice of a car's template in Cars counts on the same.
            const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(meshes.size())));
            const float angle = scatter.value("turn", true) ? std::round(random.Range(0.0f, 360.0f)) : 0;
            children.push_back(shown(fmt::format("Thing{}", ++count), meshes[index],
                                     {at.x, scatter.value("height", 0.0f), at.y}, angle, Vector3(scale)));
            ++placed;
        }
    }
    return {{"name", "Land"}, {"children", std::move(children)}};
}

/// What puts the place's own colours over the scene's while it is shown.
Json Look(const Json& colors) {
    return {{"type", "LevelLook"},
            {"AdditionsData",
             Json::array({{{"ExtensionData", {{"type", "EnvironmentLevelExtension"}, {"_colors", colors}}}}})}};
}

/// Each city template is named after its file.
std::string TemplateOf(const SceneObject& copy) {
    return "Templates/City/" + copy.Name();
}

/// One city, laid out by the generators on scratch objects and written as children with template references.
class City {
public:
    // Keeps references to `cities` and `level`, which must outlive this object; the land and the
    // folder are its own.
    City(const Json& cities, const Json& level, Json land, std::filesystem::path scratch)
        : _cities(cities), _level(level), _land(std::move(land)), _scratch(std::move(scratch)) {}

    Json Write() {
        const auto& config = Assets::Get().Load<game::LevelGenConfig>(_level.at("config").get<std::string>());
        // The sizes come first, as the origin, the margins and the spawns below are worked out
        // from them.
        _size = Vector2(config.GridSize * config.CellSize);
        _cellSize = Vector2(config.CellSize);
        SceneObject& root = Instantiate(MakeScene());
        auto& generator = root.FindChild("Generator")->Require<game::LevelGenerator>();
        generator.GenerateLevel();
        root.FindChild("Generator")->Require<game::RoadGenerator>().GenerateRoads();
        // Cars and land draw from a generator of their own, seeded from the level's seed but apart
        // from the one given to the layout. A seed of 3 gives 3 * 7919 + 1 = 23758.
        _random.Seed(static_cast<std::uint64_t>(_level.at("seed").get<int>()) * 7919 + 1);

        Json city = {
            {"name", "City"},
            {"position", Vector(CityOrigin())},
            {"components", Json::array({Surface("Monster", {"Ground", "Road"}),
                                        Surface("Soldier", {"Ground", "Road", "Building", "KeyBuilding", "Prop"}),
                                        Surface("Helicopter", {"Ground"})})},
            {"children", Json::array()}};
        city["children"].push_back(Ground());
        // The groups below are found by the names that MakeSceneJson gives them and are used
        // without a check, so a renamed group has to change in both places.
        SceneObject& content = *root.FindChild("City");
        for (const char* group : {"Roads", "Buildings", "KeyBuildings", "Traps", "Props"}) {
            city["children"].push_back(Group(*content.FindChild(group), group));
        }
        // Cars draw from the same generator as the land after them, so changing a level's number
        // of cars also changes what is scattered round it.
        city["children"].push_back(Cars(*content.FindChild("Roads")));
        if (!_land.empty()) {
            // The land starts where the ground's margin ends. It is built about its own middle, so
            // it is moved to the city's middle, as the City object itself lies at the grid's first
            // cell.
            Json land = Land(_land, _size / 2.0f + Vector2(Margin), _random);
            land["position"] = Vector(CityMiddle());
            city["children"].push_back(std::move(land));
        }
        // A flat trigger under the middle of the city, centred 8 below the ground and reaching 40
        // past the grid on each side.
        city["children"].push_back(
            {{"name", "Sweeper"},
             {"position", Vector({_size.x / 2 - _cellSize.x / 2, -8, _size.y / 2 - _cellSize.y / 2})},
             {"components",
              Json::array(
                  {{{"type", "BoxCollider"}, {"size", Vector({_size.x + 80, 4, _size.y + 80})}, {"trigger", true}},
                   {{"type", "DestroyAllTrigger"}}})}});
        // CutSceneShots asks for these cells later, when the scratch objects are gone, so they are
        // noted now. Rounding matters: a cell of size 6 that stands at 17.9999 must count as
        // column 3, where cutting off the fraction would give 2.
        for (const char* group : {"Roads", "Props"}) {
            for (const Handle<SceneObject>& cell : content.FindChild(group)->Children()) {
                const Vector3 at = cell->GetTransform().LocalPosition();
                _open.emplace(static_cast<int>(std::lround(at.x / _cellSize.x)),
                              static_cast<int>(std::lround(at.z / _cellSize.y)));
            }
        }
        // The last use of the generated objects. Groups, cars and open cells have to be read
        // before this; LevelRoot works from what was noted.
        Discard(root);
        Json level = LevelRoot(std::move(city));
        SetUpBuildings(level);
        return level;
    }

private:
    // Ground beyond the grid on each side. The monster and the units start in the middle of this
    // strip, 7 outside the grid, and the land begins at its outer edge.
    static constexpr float Margin = 14;

    /// The prefix of the city's own street pieces, such as `Harbour` for `Templates/City/HarbourRoadT`.
    std::string Streets() const { return _level.value("streets", std::string()); }

    /// The grid's first cell lies here, so that the city's middle is the world's origin.
    Vector3 CityOrigin() const { return {-_size.x / 2 + _cellSize.x / 2, 0, -_size.y / 2 + _cellSize.y / 2}; }
    // The middle in the city's own frame. With ten cells of 6 on a side the grid is 60 wide, the
    // origin is (-27, 0, -27) and the middle is (27, 0, 27), so the two cancel out in the world.
    Vector3 CityMiddle() const { return -CityOrigin(); }

    Json MakeSceneJson() const {
        const std::string cells = _cities.at("cells").get<std::string>();
        Json parents = Json::array();
        // Which group the generator fills from which cell type. House and Big share one, and parks
        // go under Props, which is why Write counts the cells of Props as open.
        for (const auto& [type, group] : std::vector<std::pair<std::string, std::string>>{{"Road", "Roads"},
                                                                                          {"House", "Buildings"},
                                                                                          {"Big", "Buildings"},
                                                                                          {"Key", "KeyBuildings"},
                                                                                          {"Trap", "Traps"},
                                                                                          {"Park", "Props"}}) {
            parents.push_back({{"type", cells + type}, {"content", "../City/" + group}});
        }
        Json setups = Json::array();
        // The prefix goes before the piece's name: with Harbour, Straight uses
        // Templates/City/HarbourRoadStraight. Cars looks for straight streets by that same path.
        for (const auto& [piece, path] : std::vector<std::pair<std::string, std::string>>{{"Straight", "RoadStraight"},
                                                                                          {"CrossRoad", "RoadCross"},
                                                                                          {"TRoad", "RoadT"},
                                                                                          {"Ended", "RoadEnded"},
                                                                                          {"Corner", "RoadCorner"}}) {
            setups.push_back({{"Type", piece}, {"Template", "Templates/City/" + Streets() + path}});
        }
        Json children = Json::array();
        for (const char* group : {"Roads", "Buildings", "KeyBuildings", "Traps", "Props"}) {
            children.push_back({{"name", group}});
        }
        // The recipe's seed goes to the generator as its custom seed. Leaving out `banLines` gives
        // 0 and turns `_isBanLines` off, while a value such as 2 both turns it on and is passed
        // along.
        return {
            {"name", "Level"},
            {"children",
             Json::array({{{"name", "City"}, {"children", children}},
                          {{"name", "Generator"},
                           {"components",
                            Json::array({{{"type", "LevelGrid"}},
                                         {{"type", "LevelGenerator"},
                                          {"_levelGenConfig", _level.at("config")},
                                          {"_templatesHolder", _level.at("templates")},
                                          {"_levelGrid", "#LevelGrid"},
                                          {"_generationMethod", _level.value("method", "ChooseNearbyAvailableCell")},
                                          {"_limitIterations", _level.value("limitIterations", 40)},
                                          {"_isBanLines", _level.value("banLines", 0) > 0},
                                          {"_banLines", _level.value("banLines", 0)},
                                          {"_spawnRoadsAfterGen", true},
                                          {"_parentsSetup", parents},
                                          {"_otherTransform", "../City/Props"},
                                          {"_useCustomSeed", true},
                                          {"_customSeed", _level.at("seed")}},
                                         {{"type", "RoadGenerator"},
                                          {"_levelGenerator", "#LevelGenerator"},
                                          {"_roadType", cells + "Road"},
                                          {"_setups", setups}}})}}})}};
    }

    const Template& MakeScene() {
        // The level's name is part of the path, so that several levels in one run do not share a
        // scratch template.
        const std::string path = "CityGen.Scratch." + _level.at("name").get<std::string>();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
        std::ofstream(_scratch / (path + ".json")) << MakeSceneJson().dump(1);
        return Assets::Get().Load<Template>(path);
    }

    static Json Surface(std::string_view kind, std::vector<std::string> layers) {
        return {{"type", "NavSurface"}, {"kind", fmt::format("Game/Agents/{}", kind)}, {"layers", layers}};
    }

    Json Ground() const {
        // The box is 1 high and centred half a unit down, which puts its top at height 0, where
        // streets and buildings stand.
        const Vector3 size = {_size.x + 2 * Margin, 1, _size.y + 2 * Margin};
        Json ground = {
            {"name", "Ground"},
            {"layer", "Ground"},
            {"position", Vector(CityMiddle())},
            {"components",
             Json::array({{{"type", "BoxCollider"}, {"size", Vector(size)}, {"center", Vector({0, -0.5f, 0})}}})},
            {"children", Json::array({{{"name", "Surface"},
                                       {"scale", Vector(size)},
                                       {"components", Json::array({{{"type", "MeshRenderer"},
                                                                    {"mesh", "Models/City/Ground"},
                                                                    {"castsShadow", false}}})}}})}};
        // Reaches into the Surface child's MeshRenderer by index, so it relies on the order in
        // which `ground` is built above.
        if (_land.contains("ground")) {
            ground["children"][0]["components"][0]["tint"] = _land.at("ground");
        }
        return ground;
    }

    /// Each placed object as a reference to the template it is a copy of, under a name of its own.
    Json Group(SceneObject& group, std::string_view name) {
        // A copy of the list, so that the key buildings can be put in order without touching the
        // scratch scene.
        std::vector<Handle<SceneObject>> children = group.Children();
        if (name == "KeyBuildings") {
            children = AttackOrder(std::move(children));
        }
        Json written = {{"name", name}, {"children", Json::array()}};
        for (const Handle<SceneObject>& child : children) {
            const std::string original = TemplateOf(*child);
            // The count runs on across the groups, so that two copies of one template never share
            // a name: House1_1, House1_2 and so on. SetUpBuildings refers to buildings by paths
            // made of these names.
            const std::string childName = fmt::format("{}_{}", child->Name(), ++_counts[child->Name()]);
            const Transform& transform = child->GetTransform();
            // Of the rotation, just the heading is kept; pitch and roll are not written.
            written["children"].push_back(
                TemplateChild(childName, original, transform.LocalPosition(), ToEuler(transform.LocalRotation()).y));
        }
        return written;
    }

    /// The level's own `SetupBuildings` lists them, on a dormant copy of what is written.
    void SetUpBuildings(Json& written) const {
        if (!HasField("Level", "Buildings")) {
            return;
        }
        // The copy alone is made inactive; `written` stays as it was but for the two lists added
        // at the end.
        Json dormant = written;
        dormant["active"] = false;
        const std::string path = "CityGen.Scratch.Written." + _level.at("name").get<std::string>();
        std::ofstream(_scratch / (path + ".json")) << dormant.dump();
        SceneObject& copy = Instantiate(Assets::Get().Load<Template>(path));
        game::Level& level = copy.Require<game::Level>();
        level.SetupBuildings();
        auto paths = [&](const std::vector<Handle<game::Building>>& buildings) {
            Json list = Json::array();
            for (const Handle<game::Building>& building : buildings) {
                // Climbs from the building to the copy's root and puts each parent's name in
                // front, leaving out the root itself. A house comes out as
                // City/Buildings/House1_3, a path from the level's root.
                std::string at;
                for (Handle<SceneObject> object = &building->Owner(); object && object.Get() != &copy;
                     object = object->Parent()) {
                    at = at.empty() ? object->Name() : object->Name() + "/" + at;
                }
                list.push_back(at);
            }
            return list;
        };
        // Index 0 is the Level component, which LevelRoot puts before any look. The check for the
        // field at the top also means that the type exists, and so that the component is there.
        written["components"][0]["Buildings"] = paths(level.Buildings());
        written["components"][0]["KeyBuildings"] = paths(level.KeyBuildings());
        Discard(copy);
    }

    /// From the monster's way in, each next key building is the nearest one left.
    std::vector<Handle<SceneObject>> AttackOrder(std::vector<Handle<SceneObject>> left) const {
        // Distances are taken from the building chosen last, not from the spawn. On a line from 0,
        // buildings at 5, -6 and 12 come in the order 5, 12, -6, since from 5 the one at 12 is
        // nearer. Of two equally near, the one listed first wins.
        std::vector<Handle<SceneObject>> order;
        Vector3 from = MonsterSpawn();
        while (!left.empty()) {
            const auto nearest = std::ranges::min_element(left, {}, [&](const Handle<SceneObject>& building) {
                // The scratch City lies at the world's origin, so the origin that the written city
                // will have is added to compare with the spawn.
                return glm::distance(building->GetTransform().Position() + CityOrigin(), from);
            });
            // Both the position and the handle are taken before the erase, which makes `nearest`
            // invalid.
            from = (*nearest)->GetTransform().Position() + CityOrigin();
            order.push_back(*nearest);
            left.erase(nearest);
        }
        return order;
    }

    /// Parked along some straight streets, facing along them.
    Json Cars(SceneObject& roads) {
        Json cars = {{"name", "Cars"}, {"children", Json::array()}};
        const int count = _level.value("cars", 0);
        std::vector<Handle<SceneObject>> straight;
        for (const Handle<SceneObject>& road : roads.Children()) {
            if (TemplateOf(*road) == "Templates/City/" + Streets() + "RoadStraight") {
                straight.push_back(road);
            }
        }
        const std::array<std::string, 3> kinds = {"Templates/City/Car", "Templates/City/CarBlue",
                                                  "Templates/City/CarRed"};
        // A chosen street leaves the list, so no street gets two cars, and a level with fewer
        // straight streets than `cars` gets one car for each street.
        for (int i = 0; i < count && !straight.empty(); ++i) {
            const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(straight.size())));
            // This refers to the street object's own transform, not to the list's entry, so it
            // stays good after the erase below.
            const Transform& road = straight[index]->GetTransform();
            straight.erase(straight.begin() + static_cast<std::ptrdiff_t>(index));
            const float angle = ToEuler(road.LocalRotation()).y;
            // Either side of the street's middle with equal chance, measured in the street's own
            // frame and then turned with it. The two sides face opposite ways: on a street at 90
            // degrees a car stands at 90 or at 270.
            const float side = _random.Value() < 0.5f ? -0.72f : 0.72f;
            const Vector3 position = road.LocalPosition() + road.LocalRotation() * Vector3(side, 0.06f, 0);
            cars["children"].push_back(TemplateChild(fmt::format("Car{}", i + 1),
                                                     kinds[static_cast<std::size_t>(_random.Range(0, 3))], position,
                                                     side > 0 ? angle : angle + 180));
        }
        return cars;
    }

    // South of the city, in world coordinates. For a grid 60 deep this is z -30 - 7 = -37.
    Vector3 MonsterSpawn() const { return {0, 0, -_size.y / 2 - Margin / 2}; }

    /// The cut scene's shots stand in the city, where a building may stand on them or in their way. Moves each one
    /// sideways to the middle of the nearest column from which it sees the monster's spawn over streets and parks
    /// only, or failing that stands in one, turned to look at the spawn still; the crowd before the first shot goes
    /// with it. Gives what the spawner's copy overrides; nothing where every shot is clear already.
    Json CutSceneShots() const {
        // Reads the template's own objects without making a copy. With no such template, or no
        // CutScene in it, nothing is overridden.
        const Asset<Template> spawner = Assets::Get().Find<Template>("Templates/Game/MonsterSpawner");
        const Handle<SceneObject> scene = spawner ? spawner->Root().FindChild("CutScene") : Handle<SceneObject>();
        if (!scene) {
            return {};
        }
        const Handle<SceneObject> crowd = scene->FindChild("Crowd");
        Json children = Json::array();
        for (const std::string name : {"Cam1", "Cam2"}) {
            const Handle<SceneObject> camera = scene->FindChild(name);
            if (!camera) {
                continue;
            }
            // Read as an offset from the spawn, which holds while CutScene itself stands at the
            // spawner's own position.
            const Vector3 shot = camera->GetTransform().LocalPosition();
            const std::optional<float> sideways = ClearSideways(shot);
            // With no open column at all the shot stays where the template has it, as it does when
            // the move would be too small to see.
            if (!sideways || std::abs(*sideways) < 0.01f) {
                continue;
            }
            // The heading changes by the difference between the directions to the spawn after and
            // before the move, so a shot that was aimed a little off stays off by as much. A shot
            // at x 0, z 20 that moves 20 along x turns by 45 degrees, from 180 to 225. Pitch keeps
            // its value.
            Vector3 turn = ToEuler(camera->GetTransform().LocalRotation());
            turn.y += glm::degrees(std::atan2(-(shot.x + *sideways), -shot.z) - std::atan2(-shot.x, -shot.z));
            // As the template writes them: pitch and roll either side of naught, the heading from naught round.
            turn = glm::mod(turn + Vector3(180, 0, 180), Vector3(360)) - Vector3(180, 0, 180);
            children.push_back(
                {{"name", name}, {"position", Vector(shot + Vector3(*sideways, 0, 0))}, {"rotation", Vector(turn)}});
            // The crowd moves in proportion to its distance from the spawn, which keeps it at the
            // same place between spawn and camera. If the shot at z 20 moves by 6, a crowd at z 10
            // moves by 3.
            if (name == "Cam1" && crowd) {
                const Vector3 crowdAt = crowd->GetTransform().LocalPosition();
                children.push_back(
                    {{"name", "Crowd"}, {"position", Vector(crowdAt + Vector3(*sideways * crowdAt.z / shot.z, 0, 0))}});
            }
        }
        // LevelRoot takes an empty result to mean that the spawner needs no children of its own.
        if (children.empty()) {
            return {};
        }
        return {{"name", "CutScene"}, {"children", std::move(children)}};
    }

    /// How far along x to move a shot at `shot` from the spawn, to the middle of the nearest column from which it
    /// sees the spawn over open cells only; or, if there is none, where at least its own cell is open.
    std::optional<float> ClearSideways(const Vector3& shot) const {
        // From here on, positions are in the grid's frame, where column 0 is centred on x 0. For
        // ten cells of 6, the spawn at (0, -37) becomes (27, -10).
        const Vector3 spawn = MonsterSpawn() - CityOrigin();
        // A shot that already sees the spawn, such as one on the open ground before the city, stays where it is.
        if (IsOpenLine({spawn.x + shot.x, spawn.z + shot.z}, {spawn.x, spawn.z})) {
            return 0.0f;
        }
        const int columns = static_cast<int>(std::lround(_size.x / _cellSize.x));
        // The best move so far for each of the two aims, empty until a column qualifies. Both may
        // stay empty, and then the result is empty too.
        std::optional<float> seeing;
        std::optional<float> standing;
        for (int column = 0; column < columns; ++column) {
            const Vector2 from = {column * _cellSize.x, spawn.z + shot.z};
            const float offset = from.x - (spawn.x + shot.x);
            // Compares distances without their sign, and strictly, so of two equally near columns
            // the lower one wins. With the spawn at 27 and a shot straight before it, the columns
            // at 24 and 30 are both 3 away, and 24 is taken if both are open.
            auto nearer = [&](const std::optional<float>& best) { return !best || std::abs(offset) < std::abs(*best); };
            if (IsOpenLine(from, {spawn.x, spawn.z}) && nearer(seeing)) {
                seeing = offset;
            }
            // A line from a point to itself tests just the cell that the shot would stand in.
            if (IsOpenLine(from, from) && nearer(standing)) {
                standing = offset;
            }
        }
        return seeing ? seeing : standing;
    }

    /// Whether every cell of the grid that the line crosses is a street or a park; the ground round the grid is open.
    bool IsOpenLine(const Vector2& from, const Vector2& to) const {
        // Walks the line in steps of at most half a unit, both ends included: a length of 20 gives
        // 40 steps and 41 points. There is at least one step, so a line of no length does not
        // divide by zero.
        const Vector2Int cells = glm::round(_size / _cellSize);
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / 0.5f)));
        for (int step = 0; step <= steps; ++step) {
            const Vector2 at = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
            // Cells are centred on multiples of their size, so rounding finds the right one: with
            // cells of 6, column 3 runs from 15 to 21.
            const std::pair<int, int> cell = {static_cast<int>(std::lround(at.x / _cellSize.x)),
                                              static_cast<int>(std::lround(at.y / _cellSize.y))};
            const bool isInGrid = cell.first >= 0 && cell.first < cells.x && cell.second >= 0 && cell.second < cells.y;
            // Cells are blocked unless listed, so a cell of the grid that holds neither a street
            // nor a park stops the line, even if nothing stands there.
            if (isInGrid && !_open.contains(cell)) {
                return false;
            }
        }
        return true;
    }

    Json LevelRoot(Json city) const {
        // Two units more than the city's grid on each side. The object has no position of its own,
        // so the node grid is centred on the world's origin, as the city is.
        const Vector2 gridSize = _size + Vector2(4, 4);
        Json children = Json::array();
        children.push_back(
            {{"name", "Grid"},
             {"components", Json::array({{{"type", "AstarGridOfNodes"},
                                          {"gridWorldSize", Json::array({gridSize.x, gridSize.y})},
                                          {"fNodeRadius", 1},
                                          {"obstaclesMask", Json::array({"Building", "KeyBuilding", "Prop"})},
                                          {"spawnZoneMask", Json::array({"Road"})},
                                          {"fDistanceBetweenNodes", 0.1}},
                                         {{"type", "AstarPathFinder"}}})}});
        // The helicopter and the units come in from the north, opposite the monster.
        children.push_back({{"name", "HelicopterSpawn"}, {"position", Vector({0, 14, _size.y / 2 + Margin})}});
        Json spawner = TemplateChild("MonsterSpawner", "Templates/Game/MonsterSpawner", MonsterSpawn());
        // The overrides go in as a child of the spawner's reference, named like the template's own
        // CutScene.
        if (Json shot = CutSceneShots(); !shot.empty()) {
            spawner["children"] = Json::array({std::move(shot)});
        }
        children.push_back(std::move(spawner));
        children.push_back(
            TemplateChild("UnitsSpawner", "Templates/Game/UnitsSpawner", {0, 0, _size.y / 2 + Margin / 2}));
        children.push_back(TemplateChild("Camera", "Templates/Game/LevelCamera", {}));
        children.push_back(TemplateChild("MineSpawner", "Templates/Game/MineSpawner", {}));
        children.push_back(TemplateChild("Energy", "Templates/Game/Energy", {}));
        children.push_back(std::move(city));

        Json root = {{"name", "Level"}};
        if (FindType("Level")) {
            // The fields that the level's own type has so far, each naming a child that is there.
            const std::vector<std::tuple<std::string, Json, std::string>> fields = {
                {"gridOfNodes", "Grid", {}},
                {"pathFinder", "Grid", {}},
                {"helicopterSpawnPosTrans", "HelicopterSpawn", {}},
                {"UnitsSpawner", "UnitsSpawner", "Templates/Game/UnitsSpawner"},
                {"MonsterSpawner", "MonsterSpawner", "Templates/Game/MonsterSpawner"},
                {"CameraFollowSetter", "Camera", "Templates/Game/LevelCamera"}};
            Json level = {{"type", "Level"}};
            for (const auto& [field, value, needs] : fields) {
                // A field that the type lacks is left out. So is one whose template is missing,
                // since its child would then be a plain object without the component that the
                // field needs.
                if (HasField("Level", field) && (needs.empty() || HasAsset(needs))) {
                    level[field] = value;
                }
            }
            root["components"] = Json::array({level});
        }
        if (_level.contains("look")) {
            // Without a Level type there is no list of components yet; push_back on a null value
            // makes one. Otherwise the look comes after Level, which must stay first for
            // SetUpBuildings.
            root["components"].push_back(Look(_level.at("look")));
        }
        // Members are written in the order they are added, so the long list of children goes in
        // last, after the components.
        root["children"] = std::move(children);
        return root;
    }

    const Json& _cities;
    const Json& _level;
    /// What lies round it; empty for bare ground.
    Json _land;
    std::filesystem::path _scratch;
    // Zero until Write sets both; the methods that work out positions must not run before that.
    Vector2 _size{};
    Vector2 _cellSize{};
    Random _random;
    // Never reset, so a second Write on the same City would number its names on from the first.
    std::map<std::string, int> _counts;
    /// The cells that streets and parks take, by column and row, over which the cut scene looks.
    std::set<std::pair<int, int>> _open;
};

/// The player's camp as its configuration lays it out, on ground of its own with land round it, and its camera.
Json PlayerBase(const Json& config, const Json& land) {
    // Used for the land alone; the camp's things stand where the configuration puts them.
    Random random(config.at("seed").get<std::uint64_t>());
    const Vector2 size = {config.at("size")[0].get<float>(), config.at("size")[1].get<float>()};
    const Vector3 box = {size.x, 1, size.y};
    Json children = Json::array();
    children.push_back(
        {{"name", "Ground"},
         {"layer", "Ground"},
         {"components",
          Json::array({{{"type", "BoxCollider"}, {"size", Vector(box)}, {"center", Vector({0, -0.5f, 0})}}})},
         {"children", Json::array({{{"name", "Surface"},
                                    {"scale", Vector(box)},
                                    {"components", Json::array({{{"type", "MeshRenderer"},
                                                                 {"mesh", "Models/City/Ground"},
                                                                 {"tint", config.at("ground")},
                                                                 {"castsShadow", false}}})}}})}});
    std::map<std::string, int> counts;
    for (const Json& thing : config.at("things")) {
        const std::string path = thing.at("template").get<std::string>();
        // The part after the last slash, or the whole path if it has none. Two things of
        // Templates/City/Car become Car1 and Car2.
        const std::string kind = path.substr(path.rfind('/') + 1);
        const Json& at = thing.at("position");
        children.push_back(TemplateChild(fmt::format("{}{}", kind, ++counts[kind]), path,
                                         {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()},
                                         thing.value("angle", 0.0f)));
    }
    if (!land.empty()) {
        // The camp's ground has no margin beyond `size`, so the land begins right at its edge.
        // Both are centred on the origin, and the land needs no position.
        children.push_back(Land(land, size / 2.0f, random));
    }
    const Json& camera = config.at("camera");
    // The camera's numbers are copied from the configuration as they stand, without the rounding
    // that Vector does.
    children.push_back(
        {{"name", "Camera"},
         {"position", camera.at("position")},
         {"rotation", camera.at("rotation")},
         {"components",
          Json::array({{{"type", "VirtualCamera"}, {"priority", 10}, {"fieldOfView", camera.at("fieldOfView")}}})}});
    Json base = {{"name", "PlayerBase"}};
    if (config.contains("look")) {
        base["components"] = Json::array({Look(config.at("look"))});
    }
    base["children"] = std::move(children);
    return base;
}

/// A level's `land`: its record in place, or the name of a file under `CityGen/`.
Json LandOf(const std::filesystem::path& assets, const Json& level, std::string_view place) {
    // An empty object stands for no land: City and PlayerBase then leave out the Land child.
    if (!level.contains("land")) {
        return Json::object();
    }
    const Json& named = level.at("land");
    // An empty name marks a record given in place. Complaints about a record in its own file name
    // that file, and those about one in place name the level.
    const std::string file = named.is_string() ? fmt::format("CityGen/{}.json", named.get<std::string>()) : "";
    const Json land = file.empty() ? named : ReadJson(assets / file);
    const std::string where = file.empty() ? fmt::format("{}: land", place) : file;
    // Land reads many of these members with defaults, so without this check a misspelt `spacing`
    // would quietly be taken as 3.
    ExpectMembers(land, {"plate", "pieces", "scatter", "ground"}, where);
    if (land.contains("plate")) {
        ExpectMembers(land.at("plate"), {"mesh", "reach", "height"}, where + ": plate");
    }
    for (const Json& piece : land.value("pieces", Json::array())) {
        ExpectMembers(piece, {"edge", "mesh", "along", "out", "scale", "spans", "height", "turn"}, where + ": pieces");
    }
    for (const Json& scatter : land.value("scatter", Json::array())) {
        ExpectMembers(scatter, {"meshes", "count", "from", "to", "spacing", "scale", "sides", "turn", "height"},
                      where + ": scatter");
    }
    return land;
}

/// Indented by one space, with lists of plain values on one line.
void Write(std::ostream& stream, const Json& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) + 1, ' ');
    const std::string outer(static_cast<std::size_t>(depth), ' ');
    // Empty records and lists go to the last branch and come out as {} and [] on the same line.
    if (value.is_object() && !value.empty()) {
        stream << "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            // Dumping the key as a JSON value gives it its quotes and escapes.
            stream << (first ? "" : ",\n") << indent << Json(key).dump() << ": ";
            Write(stream, member, depth + 1);
            first = false;
        }
        stream << "\n" << outer << "}";
    } else if (value.is_array() && std::ranges::any_of(value, [](const Json& item) { return item.is_structured(); })) {
        stream << "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            stream << (i == 0 ? "" : ",\n") << indent;
            Write(stream, value[i], depth + 1);
        }
        stream << "\n" << outer << "]";
    } else {
        std::string text = value.dump();
        if (value.is_array()) {
            // Puts a space after each comma, so [1,2,3] becomes [1, 2, 3]. The search goes on at
            // `at + 2`, past the comma and the space just added.
            for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at + 2)) {
                text.insert(at + 1, " ");
            }
        }
        stream << text;
    }
}

/// Writes the level unless it is there already as it would be written; tells whether it was.
bool WriteLevel(const std::filesystem::path& file, const Json& level, bool check) {
    std::ostringstream text;
    Write(text, level, 0);
    text << '\n';
    // Opened as binary, like the stream that writes, so that line ends are compared as they are on
    // disk.
    std::ifstream committed(file, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(committed), std::istreambuf_iterator<char>()};
    // Reading through the buffer's iterators leaves the stream's state alone, so `committed` still
    // tells whether the file could be opened. A missing file therefore never counts as the same,
    // even against empty text.
    if (committed && before == text.str()) {
        return true;
    }
    // A check reports the difference and leaves the file untouched.
    if (check) {
        fmt::print(stderr, "{} differs from what citygen writes\n", file.string());
        return false;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << text.str();
    if (!stream) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    // False even though the file is now right: the caller counts files that were not up to date.
    return false;
}

} // namespace

int Generate(const Options& options) {
    // Declared before the engine and so destroyed after it, which keeps the folder there for as
    // long as the engine runs.
    const ScratchFolder scratch;
    // The scratch folder is among the asset folders, so that the templates City writes into it can
    // be loaded by name like shipped ones.
    Engine engine({.assetFolders = {scratch.Folder(), options.assetFolder}, .dataFolder = scratch.Folder() / "data"});
    app::Install(engine);
    engine.Start("Empty");

    int differing = 0;
    const Json cities = ReadJson(options.assetFolder / "CityGen" / "Cities.json");
    ExpectMembers(cities, {"cells", "levels"}, "CityGen/Cities.json");
    for (const Json& level : cities.at("levels")) {
        const std::string name = level.at("name").get<std::string>();
        const std::string place = "CityGen/Cities.json: " + name;
        // Comes before the filter, so a mistake in any level stops a run that was asked for just
        // one. A land file, by contrast, is read and checked only for a level that is written.
        ExpectMembers(level,
                      {"name", "seed", "config", "method", "limitIterations", "banLines", "cars", "templates",
                       "streets", "land", "look"},
                      place);
        if (!options.only.empty() && options.only != name) {
            continue;
        }
        City city(cities, level, LandOf(options.assetFolder, level, place), scratch.Folder());
        // Adds 1 for a file that was not up to date. In a check that is the number of files that
        // differ, and otherwise the number written.
        differing += !WriteLevel(options.assetFolder / "Levels" / (name + ".json"), city.Write(), options.check);
        fmt::print("{}\n", name);
    }
    // PlayerBase is not listed among the cities, but can be asked for by name like them.
    if (options.only.empty() || options.only == "PlayerBase") {
        const Json base = ReadJson(options.assetFolder / "CityGen" / "PlayerBase.json");
        const std::string place = "CityGen/PlayerBase.json";
        ExpectMembers(base, {"seed", "size", "ground", "land", "things", "camera", "look"}, place);
        for (const Json& thing : base.at("things")) {
            ExpectMembers(thing, {"template", "position", "angle"}, place + ": things");
        }
        ExpectMembers(base.at("camera"), {"position", "rotation", "fieldOfView"}, place + ": camera");
        differing += !WriteLevel(options.assetFolder / "Levels" / "PlayerBase.json",
                                 PlayerBase(base, LandOf(options.assetFolder, base, place)), options.check);
        fmt::print("PlayerBase\n");
    }
    // Zero means that the levels asked for were already as they would be written.
    return differing;
}

} // namespace fennick::citygen
