#include "meta/shop/ShopHandler.h"

#include "engine/device/Haptics.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::meta {

namespace {

/// A short pop of the motor, the lightest buzz it gives.
constexpr std::chrono::milliseconds PurchaseVibration{20};

} // namespace

bool ShopHandler::TryBuy(ShopItem& item) {
    if (!item.TryBuy()) {
        return false;
    }
    // The buzz goes straight to the motor, past the game's cooldown, but not past the player's switch.
    if (presentation::VibrationManager::IsActive()) {
        Haptics::Get().Vibrate(PurchaseVibration);
    }
    presentation::SoundPlayer::PlaySoundFx("Upgrade_Successful");
    return true;
}

} // namespace fennick::meta
