#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Static.h"
#include "foundation/behaviors/TransformContext.h"
#include "foundation/objects/InterfaceReference.h"
#include "persistence/config/ObjectConfig.h"
#include "ui/views/ViewBase.h"

#include <map>

namespace fennick::ui {

/// A key and the pictures that may show it.
class IEmojiData {
public:
    virtual ~IEmojiData() = default;

    virtual const std::string& Key() const = 0;
    virtual const std::vector<Asset<Sprite>>& Sprites() const = 0;
};

/// One emoji definition as an asset.
class EmojiObject final : public DataAsset, public IEmojiData {
public:
    static void Describe(TypeBuilder<EmojiObject>& type);

    const std::string& Key() const override { return _key; }
    const std::vector<Asset<Sprite>>& Sprites() const override { return _sprites; }

private:
    std::string _key;
    std::vector<Asset<Sprite>> _sprites;
};

/// One emoji definition made by code.
class EmojiEntry final : public IEmojiData {
public:
    EmojiEntry(std::string key, std::vector<Asset<Sprite>> sprites)
        : _key(std::move(key)), _sprites(std::move(sprites)) {}

    const std::string& Key() const override { return _key; }
    const std::vector<Asset<Sprite>>& Sprites() const override { return _sprites; }

private:
    std::string _key;
    std::vector<Asset<Sprite>> _sprites;
};

/// The emoji definitions of the game.
class EmojiConfig final : public persistence::ObjectConfig<EmojiConfig> {
public:
    static void Describe(TypeBuilder<EmojiConfig>& type);

    std::vector<const IEmojiData*> GetAllEmojis() const;

private:
    std::vector<Asset<EmojiObject>> _emojis;
};

/// Looks emoji definitions up by key.
class IEmojiService {
public:
    virtual ~IEmojiService() = default;

    /// A definition of the key, chosen at random; false, with none, for a key that it does not know.
    virtual bool TryGetEmoji(const std::string& key, const IEmojiData*& emoji) = 0;
};

/// Finds the definitions by key, in an index built once, from the configuration as it was then.
class EmojiService final : public IEmojiService {
public:
    /// Throws when the configuration is missing or a definition has no key.
    EmojiService();

    bool TryGetEmoji(const std::string& key, const IEmojiData*& emoji) override;

    /// By the game's random source; none for a key that it does not know.
    const IEmojiData* GetRandomEmoji(const std::string& key) const;

private:
    bool _isInitialized = false;
    /// Several definitions may share a key; keys are compared exactly.
    std::map<std::string, std::vector<const IEmojiData*>, std::less<>> _nameToSpriteList;
};

/// The service of the run, made at its first use.
class EmojiManager {
public:
    EmojiManager() = delete;

    static IEmojiService& Service();
    static bool TryGetEmoji(const std::string& name, const IEmojiData*& emojiData) {
        return Service().TryGetEmoji(name, emojiData);
    }

private:
    static inline Static<std::unique_ptr<IEmojiService>> _service;
};

/// Shows an emoji on request by key.
class EmojiShowerBase : public Component {
public:
    static void Describe(TypeBuilder<EmojiShowerBase>& type);

    virtual void TryShow(const std::string& key) = 0;
};

/// A bubble that shows one emoji.
class EmojiViewBase : public ViewBase {
public:
    static void Describe(TypeBuilder<EmojiViewBase>& type);

    virtual void UpdateEmoji(const IEmojiData& emojiData) = 0;
};

/// Shows one of the emoji's pictures, chosen at random.
class EmojiImageView final : public EmojiViewBase {
public:
    static void Describe(TypeBuilder<EmojiImageView>& type);

    void UpdateEmoji(const IEmojiData& emojiData) override;

private:
    Handle<Image> _image;
};

/// Shows its one bubble through the bubble's root provider, then hides it again.
class EmojiCanvasShower final : public EmojiShowerBase {
public:
    static void Describe(TypeBuilder<EmojiCanvasShower>& type);

    /// While a bubble shows, a new key only changes its picture.
    void TryShow(const std::string& key) override;

private:
    Handle<EmojiViewBase> _view;
    /// Ignores requests while set. Nothing sets it but data; the end of a hide clears it.
    bool _locked = false;
};

/// Makes a new bubble at a spot for each request. The bubbles are the template's to remove.
class EmojiSpawner final : public EmojiShowerBase {
public:
    static void Describe(TypeBuilder<EmojiSpawner>& type);

    void TryShow(const std::string& key) override;

private:
    foundation::InterfaceReference<foundation::ITransformContextProvider, Component> _context;
    Asset<EmojiImageView> _template;
    Handle<Transform> _origin;
};

} // namespace fennick::ui
