#include "foundation/routines/Dispatcher.h"

#include "engine/core/Application.h"
#include "engine/core/Static.h"
#include "engine/scene/World.h"

#include <concurrentqueue/concurrentqueue.h>

#include <future>

namespace fennick::foundation {
namespace {

/// Carries the action's exception, if it threw. Destroying it unset also releases whoever waits.
using Completion = std::promise<std::exception_ptr>;

struct Job {
    std::uint64_t ticket = 0;
    Callback action;
    std::optional<Completion> completion;
};

Static<Handle<Dispatcher>> instance;

} // namespace

/// Many threads put jobs in, and the main thread takes them out.
class Dispatcher::Queue {
public:
    void Put(Callback action, std::optional<Completion> completion = {}) {
        if (!_incoming.enqueue(Job{_nextTicket++, std::move(action), std::move(completion)})) {
            throw std::bad_alloc();
        }
    }

    /// The library keeps order only among the jobs of one thread, so all that has come in is sorted by ticket.
    std::optional<Job> TakeOldest() {
        for (Job job; _incoming.try_dequeue(job);) {
            _byTicket.emplace(job.ticket, std::move(job));
        }
        if (_byTicket.empty()) {
            return std::nullopt;
        }
        return std::move(_byTicket.extract(_byTicket.begin()).mapped());
    }

private:
    std::atomic<std::uint64_t> _nextTicket = 0;
    moodycamel::ConcurrentQueue<Job> _incoming;
    std::map<std::uint64_t, Job> _byTicket;
};

std::mutex Dispatcher::_openQueueLock;
std::shared_ptr<Dispatcher::Queue> Dispatcher::_openQueue;

void Dispatcher::Describe(TypeBuilder<Dispatcher>& type) {
    type.Namespace("Corvane.Modules.Utils").Abstract();
}

void Dispatcher::Invoke(Callback action) {
    if (Application::OnMainThread()) {
        InvokeAsync(std::move(action));
        return;
    }
    Completion completion;
    auto outcome = completion.get_future();
    // The queue is let go of before the wait: it is its destruction that releases a caller left over at the end.
    OpenQueue()->Put(std::move(action), std::move(completion));
    std::exception_ptr error;
    try {
        error = outcome.get();
    } catch (const std::future_error&) {
        throw InvalidOperationError("The dispatcher ended before the action could run");
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void Dispatcher::InvokeAsync(Callback action) {
    if (Application::OnMainThread()) {
        EnsureInstance();
        action();
    } else {
        OpenQueue()->Put(std::move(action));
    }
}

void Dispatcher::EnsureInstance() {
    if (!*instance) {
        SceneObject& host = World::Get().Create("Dispatcher");
        World::Get().KeepAcrossLoads(host);
        // One made during a teardown would never be updated, and its queue would hold other threads for good.
        if (!host.IsDoomed()) {
            *instance = host.Add<Dispatcher>();
        }
    }
}

std::shared_ptr<Dispatcher::Queue> Dispatcher::OpenQueue() {
    std::shared_ptr<Queue> queue;
    {
        const std::scoped_lock lock(_openQueueLock);
        queue = _openQueue;
    }
    if (!queue) {
        throw InvalidOperationError("The dispatcher has ended, or has not yet been used on the main thread");
    }
    return queue;
}

void Dispatcher::OnCreate() {
    _queue = std::make_shared<Queue>();
    const std::scoped_lock lock(_openQueueLock);
    _openQueue = _queue;
}

void Dispatcher::OnUpdate() {
    while (std::optional<Job> job = _queue->TakeOldest()) {
        std::exception_ptr error;
        try {
            job->action();
        } catch (...) {
            error = std::current_exception();
        }
        if (job->completion) {
            job->completion->set_value(error);
        }
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

void Dispatcher::Close() {
    {
        const std::scoped_lock lock(_openQueueLock);
        _openQueue.reset();
    }
    _queue.reset();
}

} // namespace fennick::foundation
