#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace fennick::navigation {

/// What the path followers share: the point they head for, whether they move, loop or have finished, and the
/// callback at the end of a path that does not loop. Each follower registers these fields itself.
class PathFollower : public Component {
public:
    /// Does nothing while moving, not even change the callback. Otherwise heads for the point after the current one.
    void StartMove(Callback _onComplete = {}, bool _isLooped = true);
    void StopMove() { isNeedMove = false; }

    int GetCurrentMoveIndex() const { return curMoveIndex; }
    bool GetIsMoving() const { return isNeedMove; }
    bool GetIsFinishAtLeastOnce() const { return isFinishAtLeastOnce; }

protected:
    virtual void SetNextMovePoint() = 0;

    /// Heads for the point after the current one of `count`, or for the first after the last of a looped path. At
    /// the end of one that is not looped, stops there and calls back.
    void AdvanceAlong(int count);

    int curMoveIndex = 0;
    bool isNeedMove = false;
    bool isMoveLooped = true;
    bool isFinishAtLeastOnce = false;
    Callback onCompleteAction;
};

} // namespace fennick::navigation
