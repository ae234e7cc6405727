#pragma once

#include "engine/data/DataAsset.h"
#include "meta/economic/rewards/IReward.h"
#include "meta/quests/CompletionTypes.h"
#include "meta/quests/LifeTimeTypes.h"

#include <memory>

namespace fennick::meta {

/// A goal on a tracked variable, with a reward and a life time. Its running copies are `QuestData` records, which
/// all share its life time.
class Quest final : public DataAsset {
public:
    static void Describe(TypeBuilder<Quest>& type);

    const std::string& HeaderName() const { return _headerName; }
    const std::string& Description() const { return _description; }
    ICompleteType* CompletionType() const { return _completionType.get(); }
    const persistence::TrackingVariable& AttachedVariable() const { return _attachedVariable; }
    IReward* Reward() const { return _reward.get(); }
    ILifeTime* LifeTime() const { return _lifeTime.get(); }

    /// The life time when it counts ticks, else null.
    CountedLifeTime* CountedTime() const { return dynamic_cast<CountedLifeTime*>(_lifeTime.get()); }

private:
    std::string _headerName;
    std::string _description;
    std::unique_ptr<ICompleteType> _completionType;
    persistence::TrackingVariable _attachedVariable;
    std::unique_ptr<IReward> _reward;
    std::unique_ptr<ILifeTime> _lifeTime;
};

} // namespace fennick::meta
