#pragma once

namespace fennick::persistence {

/// The player's skin, the level number on show and the attempts at the current framework level, read from and
/// written to the save on every use.
class GlobalParameters {
public:
    GlobalParameters() = delete;

    static int SkinID();
    static void SetSkinID(int id);

    /// 1 until something was saved.
    static double DoubleLevelNumber();
    static void SetDoubleLevelNumber(double number);

    /// Kept for each value of `CurrentLevel::Index`, which is read anew at each use.
    static int AttemptCount();
    static void SetAttemptCount(int count);
};

} // namespace fennick::persistence
