#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/ListenerMark.h"
#include "engine/core/Static.h"
#include "foundation/singletons/SingletonAttribute.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::persistence {

/// What a `SerializableSingleton` asks the save service for, so that a bad record is the back end's to report.
template <class T>
struct SavedSingleton {
    std::shared_ptr<T> instance;
};

/// One record for the run, loaded from the save service under its class's short name. Nothing here writes it back.
/// A `T` whose constructor is not public makes this class a friend.
template <class T>
class SerializableSingleton {
public:
    using Family = SerializableSingleton;
    using Listener = Delegate<void(T&)>;

    /// An event like a `Signal`, which any thread may join or leave.
    class RegisteredEvent {
    public:
        void Add(Listener listener) const {
            const std::scoped_lock lock(_listenersLock);
            _listeners->push_back({std::move(listener)});
        }

        void Remove(const Listener& listener) const {
            const std::scoped_lock lock(_listenersLock);
            if (const auto found = std::ranges::find(*_listeners, listener, &Entry::listener);
                found != _listeners->end()) {
                _listeners->erase(found);
            }
        }
    };

    static constexpr RegisteredEvent Registered{};

    static void Describe(TypeBuilder<SerializableSingleton>& type) { type.Attribute(foundation::SingletonAttribute()); }

    /// Null while none is registered or saved; the next call looks again.
    static std::shared_ptr<T> Instance() {
        if (!*_internalInstance) {
            *_internalInstance = SaveManager::Load(ClassName(), SavedSingleton<T>()).instance;
        }
        return *_internalInstance;
    }

    /// It does not raise `Registered`.
    static void RegisterInternal(std::shared_ptr<T> instance) {
        *_internalInstance = instance;
        Save(instance);
    }

    static void InvokeRegistrationCallback(T& instance) {
        std::unique_lock lock(_listenersLock);
        const std::vector<Entry> listeners = *_listeners;
        lock.unlock();
        for (const Entry& entry : listeners) {
            entry.listener(instance);
        }
    }

protected:
    SerializableSingleton() = default;

    static const std::string& ClassName() { return TypeOf<T>().name; }

    /// Does nothing: registering an instance never replaces the saved one.
    static void Save(const std::shared_ptr<T>&) {}

    /// A new `T`, or null if one is saved.
    static std::shared_ptr<T> TryCreate() { return SaveManager::HasKey(ClassName()) ? nullptr : Create(); }

private:
    friend Codec<SavedSingleton<T>>;

    static std::shared_ptr<T> Create() { return std::shared_ptr<T>(new T()); }

    static inline Static<std::shared_ptr<T>> _internalInstance;
    struct Entry {
        Listener listener;
        ListenerMark mark;
    };

    static inline Static<std::vector<Entry>> _listeners;
    static inline std::mutex _listenersLock;
};

} // namespace fennick::persistence

namespace fennick::inline engine {

template <class T>
struct Codec<persistence::SavedSingleton<T>> {
    static void Read(persistence::SavedSingleton<T>& saved, const DataReader& data) {
        if (!data.IsNull()) {
            saved.instance = persistence::SerializableSingleton<T>::Create();
            data.Read(*saved.instance);
        }
    }

    static void Write(const persistence::SavedSingleton<T>& saved, const DataWriter& data) {
        if (saved.instance) {
            data.Write(*saved.instance);
        }
    }
};

} // namespace fennick::inline engine
