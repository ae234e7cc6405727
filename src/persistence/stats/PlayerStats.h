#pragma once

namespace fennick::persistence {

/// How many games the player has started and won. Each read and write goes to the save; nothing is cached.
class PlayerStats {
public:
    PlayerStats() = delete;

    static double PlaysCount();
    static void SetPlaysCount(double count);
    static double WinsCount();
    static void SetWinsCount(double count);
};

} // namespace fennick::persistence
