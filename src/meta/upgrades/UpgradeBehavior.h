#pragma once

#include "engine/scene/Component.h"
#include "events/actions/ActionBase.h"

namespace fennick::meta {

/// A saved level for a scene component, raised for nothing by `Upgrade`; a price, if any, is the caller's. What a
/// level means is for the subclass.
class UpgradeBehavior : public Component {
public:
    static constexpr std::string_view InternalKey = "upgrades";

    static void Describe(TypeBuilder<UpgradeBehavior>& type);

    /// One level up, then the action, if there is one.
    void Upgrade();

protected:
    virtual std::string KeyPostfix() const = 0;
    virtual void SetLevelInternal(int level) = 0;

    std::string PrefsKey() const { return std::string(InternalKey) + "." + KeyPostfix(); }

    int Level() const;
    void SetLevel(int level);

    void UpgradeInternal();

    /// Hands the subclass the saved level.
    void Init() { SetLevelInternal(Level()); }

private:
    Handle<events::ActionBase> _upgradeAction;
};

} // namespace fennick::meta
