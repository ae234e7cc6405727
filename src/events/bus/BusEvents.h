#pragma once

#include "events/channel/EventTable.h"

#include <string>

// The message types that the bus library brings along.

namespace fennick::events {

/// Where the bus's message base types stand in data's full names.
inline constexpr const char* BusEventsNamespace = "EventSystem.Runtime.Core.Events.Base";

/// A message told apart by a text.
class CustomEvent : public IEvent {
public:
    explicit CustomEvent(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

/// A message that carries one value.
template <class TPayload>
class PayloadEvent : public IEvent {
public:
    explicit PayloadEvent(TPayload payload) : _payload(std::move(payload)) {}

    const TPayload& Payload() const { return _payload; }

protected:
    PayloadEvent() = default;

    void SetPayload(TPayload payload) { _payload = std::move(payload); }

private:
    TPayload _payload{};
};

/// A message that a subscriber can mark as cancelled, for the publisher or later subscribers to see. The bus itself
/// delivers it to everyone all the same.
class CancelableEventBase : public IEvent {
public:
    bool Canceled() const { return _canceled; }
    void SetCanceled(bool canceled) { _canceled = canceled; }

    void Cancel() { _canceled = true; }

protected:
    CancelableEventBase() = default;

private:
    bool _canceled = false;
};

} // namespace fennick::events
