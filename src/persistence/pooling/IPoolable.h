#pragma once

namespace fennick::persistence {

/// The hooks of an object that a pool service manages. Nothing implements or calls them yet.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnPoolCreate() = 0;
    virtual void OnPoolGet() = 0;
    virtual void OnPoolRelease() = 0;
    virtual void OnPoolReuse() = 0;
};

/// The sizes of a pool service. Nothing implements or reads them yet.
class IPoolServiceConfiguration {
public:
    virtual ~IPoolServiceConfiguration() = default;

    virtual int SizeLimit() const = 0;
    virtual int PreAllocatedElements() const = 0;
};

} // namespace fennick::persistence
