#pragma once

namespace fennick::events {

class IEventBusConfiguration {
public:
    virtual ~IEventBusConfiguration() = default;

    /// Whether a subscriber's exception stops the delivery and reaches the publisher, rather than being dropped.
    virtual bool ThrowSubscriberException() const = 0;
};

class EventBusConfiguration final : public IEventBusConfiguration {
public:
    /// Drops subscribers' exceptions. It lives for the whole run.
    static const EventBusConfiguration& Default();

    bool ThrowSubscriberException() const override { return _throwSubscriberException; }
    void SetThrowSubscriberException(bool throwSubscriberException) {
        _throwSubscriberException = throwSubscriberException;
    }

private:
    bool _throwSubscriberException = false;
};

} // namespace fennick::events
