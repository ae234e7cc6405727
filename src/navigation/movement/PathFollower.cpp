/*
 * Starts walks and moves the shared index along; MoveByPositionsPath supplies the point count by
 * calling AdvanceAlong from its SetNextMovePoint.
 */
#include "navigation/movement/PathFollower.h"

#include <utility>

namespace fennick::navigation {

void PathFollower::StartMove(Callback _onComplete, bool _isLooped) {
    if (isNeedMove) {
        return;
    }
    if (!(_onComplete == onCompleteAction)) {
        onCompleteAction = std::move(_onComplete);
    }
    SetNextMovePoint();
    isNeedMove = true;
    isMoveLooped = _isLooped;
}

void PathFollower::AdvanceAlong(int count) {
    // With 3 points, 0 and 1 step up, and 2 either wraps to 0 or ends the walk with the index left
    // at 2.
    if (curMoveIndex + 1 < count) {
        ++curMoveIndex;
    } else if (isMoveLooped) {
        curMoveIndex = 0;
    } else {
        isNeedMove = false;
        isFinishAtLeastOnce = true;
        // Taken first, so that a move started from it keeps its own callback.
        if (const Callback completed = std::exchange(onCompleteAction, {})) {
            completed();
        }
    }
}

} // namespace fennick::navigation
