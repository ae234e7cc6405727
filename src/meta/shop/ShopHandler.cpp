#include "meta/shop/ShopHandler.h"

#include "presentation/sound/SoundPlayer.h"

namespace fennick::meta {

bool ShopHandler::TryBuy(ShopItem& item) {
    if (!item.TryBuy()) {
        return false;
    }
    presentation::SoundPlayer::PlaySoundFx("Upgrade_Successful");
    return true;
}

} // namespace fennick::meta
