/*
 * Registers the proxy component under the bus's namespace and answers any request for its
 * subscription by throwing.
 */
#include "events/bus/Handlers.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::events {

void ComponentProxy::Describe(TypeBuilder<ComponentProxy>& type) {
    type.Namespace(BusNamespace);
}

const SubscriptionToken& ComponentProxy::GetSubscription() const {
    throw std::logic_error("ComponentProxy.Subscription is not implemented");
}

} // namespace fennick::events
