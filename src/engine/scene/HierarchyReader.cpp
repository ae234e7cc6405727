/*
 * Turns scene or template data into a tree of dormant objects in two passes. Build handles one
 * entry, taking the nested template first and then properties, components and children, so that
 * what an outer file says lands on top of what its template brought. Components are only
 * constructed and recorded on the way; ReadFields later goes through those records in the same
 * order, picking up where its last call stopped. The object count and the records run on over the
 * whole tree, while the depth follows the current branch.
 */
#include "engine/scene/HierarchyReader.h"

#include "engine/data/Assets.h"

#include <fmt/core.h>

namespace fennick::inline engine {
namespace {

// Templates within templates multiply, so a few small files could otherwise exhaust the stack or the memory.
constexpr int DeepestHierarchy = 100;
constexpr std::size_t MostObjects = 100'000;

// The dot product sums the squares, so a single infinity or NaN in any part shows in the result. A
// number so large that its square overflows is refused as well.
template <class T>
T ReadFinite(const DataReader& data) {
    const T value = data.As<T>();
    if (!std::isfinite(glm::dot(value, value))) {
        data.Fail("expected finite numbers");
    }
    return value;
}

// Touches only the members that are present, so an object a template has filled in keeps the rest.
// Other names are passed over, since Build has already refused unknown ones and handles the
// remainder itself.
void ReadProperties(SceneObject& object, const DataReader& data) {
    Transform& transform = object.GetTransform();
    for (const auto& [member, value] : data.Members()) {
        if (member == "name") {
            object.SetName(value.Text());
        } else if (member == "tag") {
            object.SetTag(value.Text());
        } else if (member == "layer") {
            object.SetLayer(ReadLayer(value));
        } else if (member == "active") {
            object.SetActive(value.Bool());
        } else if (member == "position") {
            transform.SetLocalPosition(ReadFinite<Vector3>(value));
        } else if (member == "rotation") {
            transform.SetLocalRotation(ReadFinite<Quaternion>(value));
        } else if (member == "scale") {
            transform.SetLocalScale(ReadFinite<Vector3>(value));
        }
    }
}

/// Takes the first match out of `list`, so that two entries never override the same thing.
template <class T, class Test>
T* TakeFirst(std::vector<T*>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    if (found == list.end()) {
        return nullptr;
    }
    T* taken = *found;
    // Erasing keeps the order, so a second entry of the same type or name gets the second match.
    list.erase(found);
    return taken;
}

// A snapshot that owns nothing. It stays valid while `owned` grows, because the objects themselves
// do not move.
template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers(owned.size());
    std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<T>::get);
    return pointers;
}

} // namespace

std::unique_ptr<SceneObject> HierarchyReader::BuildTemplate(const DataReader& data, std::string name) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    _openFiles = {&data.Source()};
    Build(*root, data, *root, 0);
    return root;
}

std::unique_ptr<SceneObject> HierarchyReader::BuildScene(const DataReader& data) {
    data.AllowOnly({"objects"});
    auto holder = std::make_unique<SceneObject>("");
    // The holder does not go through Build, so it is not counted, and the roots start at depth 1.
    BuildChildren(*holder, data.Require("objects"), *holder, 0);
    return holder;
}

void HierarchyReader::ReadFields(std::size_t count) {
    // Ends early when the records run out: with 10 records, three calls for 4 read 4, 4 and 2.
    for (; count > 0 && _readCount < _records.size(); --count, ++_readCount) {
        const auto& [component, data] = _records[_readCount];
        // The cast to void yields the address of the whole derived object, which need not be that
        // of its Component part.
        component->Type().ReadFields(dynamic_cast<void*>(component), data);
    }
}

void HierarchyReader::Build(SceneObject& object, const DataReader& data, SceneObject& root, int depth) {
    data.AllowOnly(
        {"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    // Depth 100 and the 100,000th call still pass. An object made from a nested template comes
    // through here once for each file, and counts each time.
    if (depth > DeepestHierarchy || ++_objectCount > MostObjects) {
        data.Fail(fmt::format("expected at most {} objects, nested at most {} deep", MostObjects, DeepestHierarchy));
    }
    if (const auto path = data.Find("template")) {
        BuildNested(object, *path, depth);
    }
    ReadProperties(object, data);
    if (const auto components = data.Find("components")) {
        BuildComponents(object, components->Within({&object, &root}));
    }
    if (const auto children = data.Find("children")) {
        BuildChildren(object, *children, root, depth);
    }
}

void HierarchyReader::BuildNested(SceneObject& object, const DataReader& path, int depth) {
    const Document* document = Assets::Get().FindDocument(path.Text());
    if (!document) {
        path.Expected("the path of a template that exists");
    }
    // Only files on the current branch are listed, so a template may appear twice side by side but
    // not inside itself.
    if (std::ranges::count(_openFiles, document) > 0) {
        path.Expected("a template that does not contain itself");
    }
    if (object.Name().empty()) {
        // "props/crate" gives "crate". Without a slash, rfind returns npos, which plus 1 wraps to
        // 0, and the whole path is the name. A name in the template or in the outer entry is read
        // later and replaces this one.
        object.SetName(path.Text().substr(path.Text().rfind('/') + 1));
    }
    _openFiles.push_back(document);
    // The template's top entry is built onto the same object, which is also the root for
    // everything in that file.
    Build(object, DataReader(*document, ReadMode::Authored), object, depth + 1);
    _openFiles.pop_back();
}

void HierarchyReader::BuildComponents(SceneObject& object, const DataReader& list) {
    // An entry of a type that a nested template has already put on the object overrides that component's fields.
    std::vector<Component*> inherited = Pointers(object._components);
    const std::size_t firstRecord = _records.size();
    for (const DataReader& data : list.Items()) {
        const TypeInfo& type = detail::ReadType(data, TypeOf<Component>(), TypeOf<Component>());
        Component* component = TakeFirst(inherited, [&](const Component* each) { return &each->Type() == &type; });
        // An overridden component gets a second record. The template's record came earlier, so the
        // outer fields are read last and win.
        _records.push_back({component ? component : &object.Attach(CreateAs<Component>(type), type), data});
    }
    // Waits until all entries are attached, so that a required component listed further down is
    // not added a second time. Those added here have no record, hence no fields to read.
    for (const auto& [component, data] : std::span(_records).subspan(firstRecord)) {
        try {
            object.AddRequirements(component->Type());
        } catch (const InvalidOperationError& error) {
            data.Fail(error.what());
        }
    }
}

void HierarchyReader::BuildChildren(SceneObject& parent, const DataReader& list, SceneObject& root, int depth) {
    // Likewise, an entry with the name of a child that a nested template has brought overrides that child.
    std::vector<SceneObject*> inherited = Pointers(parent._children);
    for (const DataReader& data : list.Items()) {
        const auto name = data.Find("name");
        SceneObject* child = nullptr;
        // An entry with a template of its own makes a new child, even if the name matches an
        // inherited one.
        if (name && !data.Find("template")) {
            child = TakeFirst(inherited, [&](const SceneObject* each) { return each->Name() == name->Text(); });
        }
        Build(child ? *child : parent.CreateChild(""), data, root, depth + 1);
    }
}

} // namespace fennick::inline engine
