#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Names.h"

#include <memory>

namespace fennick::inline engine {

template <class T>
class Provided;

/// Base of whatever the running engine has exactly one of. Code reaches it as `T::Get()`.
template <class T>
class Service {
public:
    static T& Get() {
        if (!_current) {
            throw InvalidOperationError(ShortName(typeid(T)) + " needs a running engine");
        }
        return *_current;
    }

private:
    friend class Provided<T>;

    static inline T* _current = nullptr;
};

/// Owns a service and makes it the one that `T::Get()` gives.
template <class T>
class Provided {
public:
    Provided() : Provided(std::make_shared<T>()) {}

    explicit Provided(std::shared_ptr<T> service) : _service(std::move(service)) {
        if (!_service || Service<T>::_current) {
            throw InvalidOperationError("There must be exactly one " + ShortName(typeid(T)));
        }
        Service<T>::_current = _service.get();
    }

    ~Provided() {
        _service.reset();
        Service<T>::_current = nullptr;
    }

    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

    T* operator->() const { return _service.get(); }
    T& operator*() const { return *_service; }

private:
    std::shared_ptr<T> _service;
};

} // namespace fennick::inline engine
