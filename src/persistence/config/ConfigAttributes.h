#pragma once

#include "persistence/config/ObjectConfig.h"

// Labels for `TypeBuilder::Attribute`, by which a tool can order and group configurations. The game reads none.

namespace fennick::persistence {

class ConfigAttribute {
public:
    static constexpr int UndefinedOrderId = -1;

    ConfigAttribute(std::string name, int order) : _name(std::move(name)), _orderId(order) {}

    const std::string& Name() const { return _name; }

    /// By order, then by name. Anything comes before null and before an undefined order, even another undefined
    /// one, so this is no ordering for `std::sort`.
    int CompareTo(const ConfigAttribute* other) const {
        if (!other || other->_orderId == UndefinedOrderId) {
            return -1;
        }
        if (other->_orderId == _orderId) {
            return _name.compare(other->_name);
        }
        return other->_orderId < _orderId ? 1 : -1;
    }

private:
    std::string _name;
    int _orderId;
};

class SubConfigAttribute final : public ConfigAttribute {
public:
    SubConfigAttribute(Asset<ObjectConfig<>> parent, std::string name, int order)
        : ConfigAttribute(std::move(name), order), _parent(parent) {}

    Asset<ObjectConfig<>> Parent() const { return _parent; }

private:
    Asset<ObjectConfig<>> _parent;
};

class ConfigGroupAttribute {
public:
    static constexpr std::string_view DefaultGroup = "Core";

    explicit ConfigGroupAttribute(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace fennick::persistence
