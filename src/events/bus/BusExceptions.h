/*
 * Gives a bus's registration errors their own exception types. Each is made either from a ready
 * message, with an optional inner exception, or from the objects concerned, in which case it words
 * the message itself and keeps pointers to them for whoever catches it.
 */
#pragma once

#include "foundation/guards/Exceptions.h"

#include "events/bus/Handlers.h"

#include <typeindex>

namespace fennick::events {

/// For a proxy that a bus already has.
class AlreadyRegisteredException : public foundation::ChainedError {
public:
    AlreadyRegisteredException() : ChainedError(Message(nullptr)) {}
    explicit AlreadyRegisteredException(std::string_view message, std::exception_ptr inner = nullptr)
        : ChainedError(message, std::move(inner)) {}
    AlreadyRegisteredException(IEventBus* eventBus, IProxy* eventProxy)
        : ChainedError(Message(eventProxy)), _eventBus(eventBus), _eventProxy(eventProxy) {}

    // Both pointers are null unless the exception was made from a bus and a proxy. They are
    // borrowed, so they hold only while those objects live.
    IEventBus* EventBus() const { return _eventBus; }
    IProxy* EventProxy() const { return _eventProxy; }

private:
    // Static, because it runs to build the base, before this object's members exist.
    static std::string Message(const IProxy* eventProxy) {
        // Names the proxy's dynamic type. The null test comes first, as `typeid` on a dereferenced
        // null pointer would throw `std::bad_typeid`.
        return fmt::format("Event proxy: {} was already registered on this event bus",
                           eventProxy ? ShortName(typeid(*eventProxy)) : std::string());
    }

    IEventBus* _eventBus = nullptr;
    IProxy* _eventProxy = nullptr;
};

/// For a message type that a bus does not know.
class TypeNotRegisteredException : public foundation::ChainedError {
public:
    TypeNotRegisteredException() = default;
    explicit TypeNotRegisteredException(std::string_view message, std::exception_ptr inner = nullptr)
        : ChainedError(message, std::move(inner)) {}
    explicit TypeNotRegisteredException(const std::type_info& nonRegisteredType)
        : ChainedError(fmt::format("Type {} is not registered on this event bus", ShortName(nonRegisteredType))),
          _nonRegisteredType(&nonRegisteredType) {}

    /// Null unless the exception was made for a type.
    const std::type_info* NonRegisteredType() const { return _nonRegisteredType; }

private:
    const std::type_info* _nonRegisteredType = nullptr;
};

} // namespace fennick::events
