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
#include <sstream>

namespace fennick::citygen {
namespace {

using Json = nlohmann::ordered_json;

/// A scratch folder that the engine starts in, removed at the end.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), path);
        }
        std::ofstream(std::filesystem::path(path) / "Empty.json") << R"({"objects": []})";
    }

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Folder() const { return path; }

    std::string path = std::filesystem::temp_directory_path() / "citygen-XXXXXX";
};

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return Json::parse(stream);
}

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
        return static_cast<bool>(Assets::Get().Find<Template>(path));
    } catch (const DataError& error) {
        fmt::print(stderr, "Leaving out {}: {}\n", path, error.what());
        return false;
    }
}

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
    if (HasAsset(templatePath)) {
        child["template"] = templatePath;
    }
    child["position"] = Vector(position);
    if (angle != 0) {
        child["rotation"] = Vector({0, angle, 0});
    }
    return child;
}

/// Each city template is named after its file.
std::string TemplateOf(const SceneObject& copy) {
    return "Templates/City/" + copy.Name();
}

/// One city, laid out by the generators on scratch objects and written as children with template references.
class City {
public:
    City(const Json& cities, const Json& level, std::filesystem::path scratch)
        : _cities(cities), _level(level), _scratch(std::move(scratch)) {}

    Json Write() {
        const auto& config = Assets::Get().Load<game::LevelGenConfig>(_level.at("config").get<std::string>());
        _size = Vector2(config.GridSize * config.CellSize);
        _cellSize = Vector2(config.CellSize);
        SceneObject& root = Instantiate(MakeScene());
        auto& generator = root.FindChild("Generator")->Require<game::LevelGenerator>();
        generator.GenerateLevel();
        root.FindChild("Generator")->Require<game::RoadGenerator>().GenerateRoads();
        _random.Seed(static_cast<std::uint64_t>(_level.at("seed").get<int>()) * 7919 + 1);

        Json city = {
            {"name", "City"},
            {"position", Vector(CityOrigin())},
            {"components", Json::array({Surface("Monster", {"Ground", "Road"}),
                                        Surface("Soldier", {"Ground", "Road", "Building", "KeyBuilding", "Prop"}),
                                        Surface("Helicopter", {"Ground"})})},
            {"children", Json::array()}};
        city["children"].push_back(Ground());
        SceneObject& content = *root.FindChild("City");
        for (const char* group : {"Roads", "Buildings", "KeyBuildings", "Traps", "Props"}) {
            city["children"].push_back(Group(*content.FindChild(group), group));
        }
        city["children"].push_back(Cars(*content.FindChild("Roads")));
        city["children"].push_back(
            {{"name", "Sweeper"},
             {"position", Vector({_size.x / 2 - _cellSize.x / 2, -8, _size.y / 2 - _cellSize.y / 2})},
             {"components",
              Json::array(
                  {{{"type", "BoxCollider"}, {"size", Vector({_size.x + 80, 4, _size.y + 80})}, {"trigger", true}},
                   {{"type", "DestroyAllTrigger"}}})}});
        Discard(root);
        Json level = LevelRoot(std::move(city));
        SetUpBuildings(level);
        return level;
    }

private:
    static constexpr float Margin = 14;

    /// The grid's first cell lies here, so that the city's middle is the world's origin.
    Vector3 CityOrigin() const { return {-_size.x / 2 + _cellSize.x / 2, 0, -_size.y / 2 + _cellSize.y / 2}; }
    Vector3 CityMiddle() const { return -CityOrigin(); }

    Json MakeSceneJson() const {
        const std::string cells = _cities.at("cells").get<std::string>();
        Json parents = Json::array();
        for (const auto& [type, group] : std::vector<std::pair<std::string, std::string>>{{"Road", "Roads"},
                                                                                          {"House", "Buildings"},
                                                                                          {"Big", "Buildings"},
                                                                                          {"Key", "KeyBuildings"},
                                                                                          {"Trap", "Traps"},
                                                                                          {"Park", "Props"}}) {
            parents.push_back({{"type", cells + type}, {"content", "../City/" + group}});
        }
        Json setups = Json::array();
        for (const auto& [piece, path] : std::vector<std::pair<std::string, std::string>>{{"Straight", "RoadStraight"},
                                                                                          {"CrossRoad", "RoadCross"},
                                                                                          {"TRoad", "RoadT"},
                                                                                          {"Ended", "RoadEnded"},
                                                                                          {"Corner", "RoadCorner"}}) {
            setups.push_back({{"Type", piece}, {"Template", "Templates/City/" + path}});
        }
        Json children = Json::array();
        for (const char* group : {"Roads", "Buildings", "KeyBuildings", "Traps", "Props"}) {
            children.push_back({{"name", group}});
        }
        return {
            {"name", "Level"},
            {"children",
             Json::array({{{"name", "City"}, {"children", children}},
                          {{"name", "Generator"},
                           {"components",
                            Json::array({{{"type", "LevelGrid"}},
                                         {{"type", "LevelGenerator"},
                                          {"_levelGenConfig", _level.at("config")},
                                          {"_templatesHolder", _cities.at("templates")},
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
        const std::string path = "CityGen.Scratch." + _level.at("name").get<std::string>();
        std::ofstream(_scratch / (path + ".json")) << MakeSceneJson().dump(1);
        return Assets::Get().Load<Template>(path);
    }

    static Json Surface(std::string_view kind, std::vector<std::string> layers) {
        return {{"type", "NavSurface"}, {"kind", fmt::format("Game/Agents/{}", kind)}, {"layers", layers}};
    }

    Json Ground() const {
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
        if (_level.contains("groundTint")) {
            ground["children"][0]["components"][0]["tint"] = _level.at("groundTint");
        }
        return ground;
    }

    /// Each placed object as a reference to the template it is a copy of, under a name of its own.
    Json Group(SceneObject& group, std::string_view name) {
        std::vector<Handle<SceneObject>> children = group.Children();
        if (name == "KeyBuildings") {
            children = AttackOrder(std::move(children));
        }
        Json written = {{"name", name}, {"children", Json::array()}};
        for (const Handle<SceneObject>& child : children) {
            const std::string original = TemplateOf(*child);
            const std::string childName = fmt::format("{}_{}", child->Name(), ++_counts[child->Name()]);
            const Transform& transform = child->GetTransform();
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
                std::string at;
                for (Handle<SceneObject> object = &building->Owner(); object && object.Get() != &copy;
                     object = object->Parent()) {
                    at = at.empty() ? object->Name() : object->Name() + "/" + at;
                }
                list.push_back(at);
            }
            return list;
        };
        written["components"][0]["Buildings"] = paths(level.Buildings());
        written["components"][0]["KeyBuildings"] = paths(level.KeyBuildings());
        Discard(copy);
    }

    /// From the monster's way in, each next key building is the nearest one left.
    std::vector<Handle<SceneObject>> AttackOrder(std::vector<Handle<SceneObject>> left) const {
        std::vector<Handle<SceneObject>> order;
        Vector3 from = MonsterSpawn();
        while (!left.empty()) {
            const auto nearest = std::ranges::min_element(left, {}, [&](const Handle<SceneObject>& building) {
                return glm::distance(building->GetTransform().Position() + CityOrigin(), from);
            });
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
            if (TemplateOf(*road) == "Templates/City/RoadStraight") {
                straight.push_back(road);
            }
        }
        const std::array<std::string, 3> kinds = {"Templates/City/Car", "Templates/City/CarBlue",
                                                  "Templates/City/CarRed"};
        for (int i = 0; i < count && !straight.empty(); ++i) {
            const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(straight.size())));
            const Transform& road = straight[index]->GetTransform();
            straight.erase(straight.begin() + static_cast<std::ptrdiff_t>(index));
            const float angle = ToEuler(road.LocalRotation()).y;
            const float side = _random.Value() < 0.5f ? -1.1f : 1.1f;
            const Vector3 position = road.LocalPosition() + road.LocalRotation() * Vector3(side, 0.06f, 0);
            cars["children"].push_back(TemplateChild(fmt::format("Car{}", i + 1),
                                                     kinds[static_cast<std::size_t>(_random.Range(0, 3))], position,
                                                     side > 0 ? angle : angle + 180));
        }
        return cars;
    }

    Vector3 MonsterSpawn() const { return {0, 0, -_size.y / 2 - Margin / 2}; }

    Json LevelRoot(Json city) const {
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
        children.push_back({{"name", "HelicopterSpawn"}, {"position", Vector({0, 14, _size.y / 2 + Margin})}});
        children.push_back(TemplateChild("MonsterSpawner", "Templates/Game/MonsterSpawner", MonsterSpawn()));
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
                if (HasField("Level", field) && (needs.empty() || HasAsset(needs))) {
                    level[field] = value;
                }
            }
            root["components"] = Json::array({level});
        }
        root["children"] = std::move(children);
        return root;
    }

    const Json& _cities;
    const Json& _level;
    std::filesystem::path _scratch;
    Vector2 _size{};
    Vector2 _cellSize{};
    Random _random;
    std::map<std::string, int> _counts;
};

/// The player's camp: rows of tents round a flag, crates, a helicopter pad, and a camera of its own.
Json PlayerBase(const Json& config) {
    Random random(config.at("seed").get<std::uint64_t>());
    Json children = Json::array();
    children.push_back(
        {{"name", "Ground"},
         {"layer", "Ground"},
         {"components",
          Json::array({{{"type", "BoxCollider"}, {"size", Vector({40, 1, 40})}, {"center", Vector({0, -0.5f, 0})}}})},
         {"children", Json::array({{{"name", "Surface"},
                                    {"scale", Vector({40, 1, 40})},
                                    {"components", Json::array({{{"type", "MeshRenderer"},
                                                                 {"mesh", "Models/City/Ground"},
                                                                 {"tint", "#d8e0b0"},
                                                                 {"castsShadow", false}}})}}})}});
    const int rows = config.at("tentRows").get<int>();
    int tent = 0;
    for (int row = 0; row < rows; ++row) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 position = {side * 6 + random.Range(-0.4f, 0.4f), 0, -6 + row * 5.5f};
            children.push_back(
                TemplateChild(fmt::format("Tent{}", ++tent), "Templates/City/Tent", position, side > 0 ? 270 : 90));
        }
    }
    const int crates = config.at("crates").get<int>();
    for (int crate = 1; crate <= crates; ++crate) {
        const Vector3 position = {random.Range(-3.0f, 3.0f), 0, random.Range(6.0f, 10.0f)};
        children.push_back(
            TemplateChild(fmt::format("Crate{}", crate), "Templates/City/Crate", position, random.Range(0, 4) * 90.0f));
    }
    children.push_back(TemplateChild("Flag", "Templates/City/Flag", {0, 0, 0}));
    children.push_back(TemplateChild("Helipad", "Templates/City/Helipad", {0, 0, -11}));
    children.push_back(
        {{"name", "Camera"},
         {"position", Vector({0, 22, -24})},
         {"rotation", Vector({40, 0, 0})},
         {"components", Json::array({{{"type", "VirtualCamera"}, {"priority", 10}, {"fieldOfView", 45}}})}});
    return {{"name", "PlayerBase"}, {"children", std::move(children)}};
}

/// Indented by one space, with lists of plain values on one line.
void Write(std::ostream& stream, const Json& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) + 1, ' ');
    const std::string outer(static_cast<std::size_t>(depth), ' ');
    if (value.is_object() && !value.empty()) {
        stream << "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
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
    std::ifstream committed(file, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(committed), std::istreambuf_iterator<char>()};
    if (committed && before == text.str()) {
        return true;
    }
    if (check) {
        fmt::print(stderr, "{} differs from what citygen writes\n", file.string());
        return false;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << text.str();
    if (!stream) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    return false;
}

} // namespace

int Generate(const Options& options) {
    const ScratchFolder scratch;
    Engine engine({.assetFolders = {scratch.Folder(), options.assetFolder}, .dataFolder = scratch.Folder() / "data"});
    app::Install(engine);
    engine.Start("Empty");

    int differing = 0;
    const Json cities = ReadJson(options.assetFolder / "CityGen" / "Cities.json");
    for (const Json& level : cities.at("levels")) {
        const std::string name = level.at("name").get<std::string>();
        if (!options.only.empty() && options.only != name) {
            continue;
        }
        City city(cities, level, scratch.Folder());
        differing += !WriteLevel(options.assetFolder / "Levels" / (name + ".json"), city.Write(), options.check);
        fmt::print("{}\n", name);
    }
    if (options.only.empty() || options.only == "PlayerBase") {
        differing +=
            !WriteLevel(options.assetFolder / "Levels" / "PlayerBase.json",
                        PlayerBase(ReadJson(options.assetFolder / "CityGen" / "PlayerBase.json")), options.check);
        fmt::print("PlayerBase\n");
    }
    return differing;
}

} // namespace fennick::citygen
