#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <mutex>

namespace fennick::foundation {

/// Runs actions on the main thread: at once when called there, and otherwise in the next update, in the order they
/// were handed in. Other threads get an `InvalidOperationError` until the main thread has used it once, and again
/// from the moment the application quits.
class Dispatcher final : public Component {
public:
    static void Describe(TypeBuilder<Dispatcher>& type);

    /// Returns once the action has run, or throws what it threw. A caller still waiting when the application quits
    /// gets an `InvalidOperationError`.
    static void Invoke(Callback action);

    static void InvokeAsync(Callback action);

    void OnQuit() override { Close(); }

private:
    class Queue;

    /// Puts the host into the scene, unless it is there.
    static void EnsureInstance();

    /// The host's queue, for any thread.
    static std::shared_ptr<Queue> OpenQueue();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { Close(); }
    void Close();

    /// No `Static`, since other threads may look while those are being reset. The host clears it as it goes.
    /// A lock rather than an atomic `shared_ptr`, whose loads in the standard library we build on do not order
    /// themselves before the next store.
    static std::mutex _openQueueLock;
    static std::shared_ptr<Queue> _openQueue;

    std::shared_ptr<Queue> _queue;
};

} // namespace fennick::foundation
