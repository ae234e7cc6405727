/*
 * Registers the data fields that make up a quest: its texts, how completion is measured and on
 * which variable, its reward and its life time.
 */
#include "meta/quests/Quest.h"

namespace fennick::meta {

void Quest::Describe(TypeBuilder<Quest>& type) {
    type.Namespace("Corvane.Meta.Runtime.Quests")
        .Field("HeaderName", &Quest::_headerName)
        .Field("Description", &Quest::_description)
        .Field("CompletionType", &Quest::_completionType)
        .Field("AttachedVariable", &Quest::_attachedVariable)
        .Field("Reward", &Quest::_reward)
        .Field("LifeTime", &Quest::_lifeTime);
}

} // namespace fennick::meta
