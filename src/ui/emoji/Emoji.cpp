/*
 * Finds emojis by key and shows them, either in one fixed view or as new bubbles. `EmojiService`
 * groups the config's emojis by key, `EmojiManager` creates that service on first use, and both
 * showers ask it for an emoji before they touch the scene. An unknown key ends in a warning, with
 * nothing shown.
 */
#include "ui/emoji/Emoji.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/collections/EnumerableExtensions.h"

namespace fennick::ui {
namespace {

constexpr std::string_view RuntimeNamespace = "Corvane.Modules.Emoji.Runtime";

// `In("Data")` gives "Corvane.Modules.Emoji.Runtime.Data".
std::string In(std::string_view part) {
    return std::string(RuntimeNamespace) + "." + std::string(part);
}

} // namespace

void EmojiObject::Describe(TypeBuilder<EmojiObject>& type) {
    type.Namespace(In("Data")).Field("Key", &EmojiObject::_key).Field("Sprites", &EmojiObject::_sprites);
}

void EmojiConfig::Describe(TypeBuilder<EmojiConfig>& type) {
    type.Namespace(In("Data")).Field("_emojis", &EmojiConfig::_emojis);
}

// An empty place stays in the list as null, which lets the service report it instead of passing
// over it. The pointers lead to the config's own emojis and own nothing.
std::vector<const IEmojiData*> EmojiConfig::GetAllEmojis() const {
    std::vector<const IEmojiData*> emojis;
    emojis.reserve(_emojis.size());
    for (const auto& emoji : _emojis) {
        emojis.push_back(emoji ? static_cast<const IEmojiData*>(&*emoji) : nullptr);
    }
    return emojis;
}

EmojiService::EmojiService() {
    const Asset<EmojiConfig> config = EmojiConfig::Instance();
    for (const IEmojiData* emoji : config->GetAllEmojis()) {
        if (!emoji) {
            throw NullReferenceError("EmojiConfig has an empty place among its emojis");
        }
        if (emoji->Key().empty()) {
            throw ArgumentError("An emoji has no key");
        }
        // Emojis may share a key: they gather in one list, from which `GetRandomEmoji` draws.
        _nameToSpriteList[emoji->Key()].push_back(emoji);
    }
    _isInitialized = true;
}

// `emoji` is null whenever this returns false. A key that is present has at least one emoji,
// because its list is only made by adding one.
bool EmojiService::TryGetEmoji(const std::string& key, const IEmojiData*& emoji) {
    emoji = nullptr;
    if (!_isInitialized || !_nameToSpriteList.contains(key)) {
        return false;
    }
    emoji = GetRandomEmoji(key);
    return true;
}

const IEmojiData* EmojiService::GetRandomEmoji(const std::string& key) const {
    if (!_isInitialized) {
        return nullptr;
    }
    const auto found = _nameToSpriteList.find(key);
    return found == _nameToSpriteList.end() ? nullptr : foundation::RandomElement(found->second);
}

// If the constructor throws, `_service` stays empty and the next call tries again.
IEmojiService& EmojiManager::Service() {
    if (!*_service) {
        *_service = std::make_unique<EmojiService>();
    }
    return **_service;
}

void EmojiShowerBase::Describe(TypeBuilder<EmojiShowerBase>& type) {
    type.Namespace(In("Presentation"))
        .Abstract()
        .Operation<std::string>("TryShow",
                                [](EmojiShowerBase& shower, const std::string& key) { shower.TryShow(key); });
}

void EmojiViewBase::Describe(TypeBuilder<EmojiViewBase>& type) {
    type.Base<ViewBase>().Namespace(In("Presentation")).Abstract();
}

void EmojiImageView::Describe(TypeBuilder<EmojiImageView>& type) {
    type.Base<EmojiViewBase>().Namespace(In("Presentation")).Field("_image", &EmojiImageView::_image);
}

void EmojiImageView::UpdateEmoji(const IEmojiData& emojiData) {
    // The second draw: the emoji was picked among those with its key, and now one of its sprites
    // is picked.
    _image->SetSprite(foundation::RandomElement(emojiData.Sprites()));
}

void EmojiCanvasShower::Describe(TypeBuilder<EmojiCanvasShower>& type) {
    type.Base<EmojiShowerBase>()
        .Namespace(In("Presentation"))
        .Field("_view", &EmojiCanvasShower::_view)
        .Field("_locked", &EmojiCanvasShower::_locked);
}

void EmojiCanvasShower::TryShow(const std::string& key) {
    if (_locked) {
        return;
    }
    const IEmojiData* emoji = nullptr;
    if (!EmojiManager::TryGetEmoji(key, emoji)) {
        Log::Warning("Emoji not found!");
        return;
    }
    // The sprite is set before the root is shown, so the view does not appear with the last emoji.
    _view->UpdateEmoji(*emoji);
    presentation::RootProvider* root = _view->Root();
    if (!root) {
        throw NullReferenceError(_view->Owner().Label() + " has no root provider");
    }
    root->TryShow({this, [this] {
                       // Showing leads straight on to hiding. The view and its root are looked up
                       // again because either may be gone when this callback runs.
                       if (_view && _view->Root()) {
                           _view->Root()->TryHide({this, [this] { _locked = false; }});
                       }
                   }});
}

void EmojiSpawner::Describe(TypeBuilder<EmojiSpawner>& type) {
    type.Base<EmojiShowerBase>()
        .Namespace(In("Presentation"))
        .Field("_context", &EmojiSpawner::_context)
        .Field("_template", &EmojiSpawner::_template)
        .Field("_origin", &EmojiSpawner::_origin);
}

void EmojiSpawner::TryShow(const std::string& key) {
    const IEmojiData* emoji = nullptr;
    if (!EmojiManager::TryGetEmoji(key, emoji)) {
        Log::Warning("Emoji not found!");
        return;
    }
    // Each call makes a bubble of its own, placed at the origin but parented to the context's
    // root. The key has been checked by now, so an unknown one leaves no blank bubble.
    EmojiImageView& bubble = Instantiate(
        *_template,
        {.parent = _context->Root()->Owner(), .position = _origin->Position(), .rotation = _origin->Rotation()});
    bubble.UpdateEmoji(*emoji);
}

} // namespace fennick::ui
