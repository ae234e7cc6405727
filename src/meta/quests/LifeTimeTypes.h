#pragma once

#include "engine/data/TypeBuilder.h"

#include <cstdint>

namespace fennick::meta {

/// When a quest runs out.
class ILifeTime {
public:
    static void Describe(TypeBuilder<ILifeTime>& type);

    virtual ~ILifeTime() = default;

    /// 1 or more once the quest has run out.
    virtual float Progress() const = 0;
};

/// A life time of a number of seconds, counted in ticks from a start.
class CountedLifeTime : public ILifeTime {
public:
    static void Describe(TypeBuilder<CountedLifeTime>& type);

    float Progress() const override;

    /// The start that a quest given now gets.
    virtual std::uint64_t InitStartTime() = 0;

    virtual void Tick(float dt) = 0;

    std::uint64_t ElapsedTicks() const { return CurrentTicks - StartTicks; }
    std::uint64_t SecondsInTicks() const;
    std::uint64_t RemainingTicks() const { return SecondsInTicks() - ElapsedTicks(); }

    std::uint32_t Seconds = 0;
    std::uint64_t StartTicks = 0;
    std::uint64_t CurrentTicks = 0;
};

/// Runs by the device's clock, also while the game is closed. A clock set back counts as no time passed.
class RealTime final : public CountedLifeTime {
public:
    static void Describe(TypeBuilder<RealTime>& type);

    std::uint64_t InitStartTime() override;
    void Tick(float dt) override;
};

/// Runs only by the game time that the ticks report, whole seconds at a time.
class InGameTime final : public CountedLifeTime {
public:
    static void Describe(TypeBuilder<InGameTime>& type);

    std::uint64_t InitStartTime() override { return 0; }
    void Tick(float dt) override;

private:
    /// The fraction of a second not counted yet.
    float _time = 0;
};

/// Never runs out.
class Infinity final : public ILifeTime {
public:
    static void Describe(TypeBuilder<Infinity>& type);

    float Progress() const override { return 0; }
};

} // namespace fennick::meta
