#include "engine/core/Object.h"

#include "engine/core/Names.h"
#include "engine/data/TypeBuilder.h"

#include <vector>

namespace fennick::inline engine {

// Slot 0 holds no object, which lets an empty id resolve without a test. It also heads the list of free slots.
constinit Object::Slot Object::_noObject = {};
constinit Object::Slot* Object::_slots = &_noObject;

Object::Object() {
    // Never freed or reset: a handle left over from an earlier run must still read as empty.
    static auto& table = *new std::vector<Slot>(1);

    std::uint32_t index = table[0].nextFree;
    if (index == 0) {
        index = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
    }
    table[0].nextFree = table[index].nextFree;
    table[index].object = this;
    _slots = table.data();
    _id = {index, table[index].generation};
}

Object::~Object() {
    _slots[_id.index] = {nullptr, _id.generation + 1, _slots[0].nextFree};
    _slots[0].nextFree = _id.index;
}

const TypeInfo& Object::Type() const {
    return TypeOf<Object>();
}

std::string Object::Label() const {
    return ShortName(typeid(*this));
}

} // namespace fennick::inline engine
