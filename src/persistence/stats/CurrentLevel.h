#pragma once

namespace fennick::persistence {

/// Which framework level is shown now, counted in levels opened. It is not saved: it starts at 0 with each run.
/// The level manager moves it; the attempt counter is kept per value of it.
class CurrentLevel {
public:
    CurrentLevel() = delete;

    static int Index();
    static void SetIndex(int value);
};

} // namespace fennick::persistence
