#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Forward.h"

namespace fennick::inline engine {

/// Data that belongs to no scene and is shared by all who refer to it. `Assets` owns it.
class DataAsset : public Object {
public:
    using Family = DataAsset;

    /// The last part of the path.
    const std::string& Name() const { return _name; }

    /// Empty for an asset made in code, or written out inside another file.
    const std::string& Path() const { return _path; }

    const TypeInfo& Type() const final { return _type ? *_type : Object::Type(); }
    std::string Label() const final { return Object::Label() + " " + (_path.empty() ? _name : _path); }

protected:
    DataAsset() = default;

private:
    friend class Assets;

    const TypeInfo* _type = nullptr;
    std::string _name;
    std::string _path;
};

/// A handle that data gives as a resource path, or as the asset's record written in place. Where `T` is
/// `SceneObject` or a component, it is the root of the template at that path, or that component on the root.
template <class T>
class Asset : public Handle<T> {
public:
    using Handle<T>::Handle;
    Asset(const Handle<T>& handle) : Handle<T>(handle) {}
};

} // namespace fennick::inline engine
