/*
 * Turns references in data into object pointers and back. Reading first collects an ordered list
 * of candidates that the reference could mean, then takes the first that passes the caller's type
 * test and fails if none does. Writing chooses between an asset's path, an asset's content in
 * place, and a path from the top of the file. Component selectors are built by one function for
 * both directions, so a change to their form affects reading and writing alike.
 */
#include "engine/data/References.h"

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

namespace fennick::inline engine {
namespace {

std::vector<Object*> CandidatesIn(Object& object) {
    std::vector<Object*> candidates = {&object};
    if (auto* source = dynamic_cast<Template*>(&object)) {
        candidates.push_back(&source->Root());
    }
    // The last candidate is the template's root if one was just added, otherwise the object
    // itself, so one branch lists the components for both.
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(candidates.back())) {
        for (const auto& component : sceneObject->Components()) {
            candidates.push_back(component.get());
        }
    }
    return candidates;
}

Object* First(const std::vector<Object*>& candidates, ObjectTest test) {
    const auto found = std::ranges::find_if(candidates, [&](const Object* each) { return test(*each); });
    return found != candidates.end() ? *found : nullptr;
}

// Needs at least one candidate, as the error message names the first.
Object& Choose(const std::vector<Object*>& candidates, ObjectTest test, const std::type_info& wanted,
               const DataReader& data) {
    Object* chosen = First(candidates, test);
    if (!chosen) {
        data.Fail(fmt::format("expected a {}, but {} is none and has none", ShortName(wanted), candidates[0]->Label()));
    }
    return *chosen;
}

DataAsset& FindAsset(const DataReader& path) {
    const Asset<DataAsset> asset = Assets::Get().Find(path.Text());
    if (!asset) {
        path.Expected("the path of an asset that exists");
    }
    return *asset;
}

// Gives null once a step leads nowhere. An empty path stays at the start, which is how
// "#AudioSource" means a component of the owner.
SceneObject* Walk(std::string_view path, const ReferenceScope& scope) {
    SceneObject* object = path.starts_with('/') ? scope.root : scope.owner;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash; the minimum covers the last step, which has none.
        // "Arm/Hand" loses 4 characters, then the remaining 4 rather than 5.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            // The scope's root is the ceiling: ".." from there ends the walk even if that object
            // has a parent.
            object = object == scope.root ? nullptr : object->Parent().Get();
        } else if (!step.empty() && step != ".") {
            object = object->FindChild(step).Get();
        }
    }
    return object;
}

/// The stand-in parent of a scene's roots while the file is read. A path may pass through it, but it does not last.
bool IsTopOfScene(const SceneObject& object) {
    return !object.Parent() && !object.RootOf() && !object.GetScene();
}

/// How a path names the component: by its type, numbered from the second of that type on.
std::string Selector(const Component& component) {
    int earlier = 0;
    for (const auto& each : component.Owner().Components()) {
        if (each.get() == &component) {
            break;
        }
        earlier += each->Type().name == component.Type().name ? 1 : 0;
    }
    return earlier == 0 ? component.Type().name : fmt::format("{}[{}]", component.Type().name, earlier);
}

/// The asset that `object` is, or is part of.
const DataAsset* AssetOf(const Object& object) {
    // A component has no asset of its own, so its owner is asked instead.
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto* sceneObject = component ? &component->Owner() : dynamic_cast<const SceneObject*>(&object);
    return sceneObject ? sceneObject->RootOf().Get() : dynamic_cast<const DataAsset*>(&object);
}

} // namespace

Object* PickFrom(Object& object, ObjectTest test) {
    return First(CandidatesIn(object), test);
}

std::vector<Object*> detail::ReadCandidates(const DataReader& reference) {
    if (reference.IsRecord()) {
        reference.AllowOnly({"asset"});
        return CandidatesIn(FindAsset(reference.Require("asset")));
    }
    // A path needs an owner to start from. Asset records were handled above because they need
    // none.
    if (!reference.Scope().owner) {
        reference.Expected(R"({"asset": path}, as an asset cannot refer into a scene)");
    }

    const std::string_view text = reference.Text();
    const std::size_t mark = text.find('#');
    // Empty text is refused here, since `Walk` would take it for the owner itself.
    // "Hand#AudioSource" splits at 4 into the path "Hand" and the selector "AudioSource"; without
    // a mark the whole text is the path.
    SceneObject* object = text.empty() ? nullptr : Walk(text.substr(0, mark), reference.Scope());
    if (!object || IsTopOfScene(*object)) {
        reference.Expected("the path of an object in this file");
    }
    if (mark == std::string_view::npos) {
        return CandidatesIn(*object);
    }
    for (const auto& component : object->Components()) {
        // The whole selector must match, so "AudioSource[0]" finds nothing: the first of a type is
        // written without a number.
        if (Selector(*component) == text.substr(mark + 1)) {
            // A lone candidate keeps the type test from settling on another component of the same
            // object.
            return {component.get()};
        }
    }
    reference.Expected("a component that " + object->Label() + " has");
}

Object* detail::ReadReference(const DataReader& data, ObjectTest test, const std::type_info& wanted) {
    return data.IsNull() ? nullptr : &Choose(ReadCandidates(data), test, wanted, data);
}

Object* detail::ReadAsset(const DataReader& data, ObjectTest test, const std::type_info& wanted,
                          const TypeInfo* inPlace) {
    if (data.IsNull()) {
        return nullptr;
    }
    // A save may name an asset, but it does not get to make one.
    if (data.IsRecord() && inPlace && data.Mode() == ReadMode::Authored) {
        return &Assets::Get().LoadInPlace(data, *inPlace);
    }
    // The field may want something inside the asset: for a template's path, the test can pass on
    // its root or on a component of that root.
    return &Choose(CandidatesIn(FindAsset(data)), test, wanted, data);
}

void detail::WriteReference(const Object* object, const DataWriter& data) {
    if (!object) {
        return;
    }
    // This and `WriteAsset` call each other but cannot loop: each hands over just the case that
    // the other finishes itself.
    if (AssetOf(*object)) {
        WriteAsset(object, data.Member("asset"));
    } else if (const auto* component = dynamic_cast<const Component*>(object)) {
        data.Text(fmt::format("/{}#{}", component->Owner().Label(), Selector(*component)));
    } else {
        data.Text("/" + object->Label());
    }
}

void detail::WriteAsset(const Object* object, const DataWriter& data) {
    const DataAsset* asset = object ? AssetOf(*object) : nullptr;
    if (!asset) {
        WriteReference(object, data);
    } else if (asset->Path().empty()) {
        // Without a path there is nothing to look up later, so the content is written out. The
        // cast to `void` gives the start of the whole object, which `TypeInfo` expects.
        WriteTyped(asset->Type(), dynamic_cast<const void*>(asset), data);
    } else {
        data.Text(asset->Path());
    }
}

} // namespace fennick::inline engine
