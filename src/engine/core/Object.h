#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace fennick::inline engine {

struct TypeInfo;

/// Names one object for good: its slot is reused, but never with the same generation. The default names none.
/// Ids differ from run to run, so nothing a player sees may depend on their order.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

/// Anything a `Handle` can refer to, or that can own a subscription. A plain class gets such a lifetime by
/// deriving from it or holding one. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    virtual const TypeInfo& Type() const;

    /// How the log and error messages speak of this object.
    virtual std::string Label() const;

    /// The object with that id, or null once it is gone.
    static Object* Resolve(ObjectId id) {
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static Slot _noObject;
    static Slot* _slots;

    ObjectId _id;
};

} // namespace fennick::inline engine
