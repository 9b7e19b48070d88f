/*
 * Looks up packed sprites and announces atlases as they are registered. A runtime module holds the
 * registered atlases and the event, so both are separate for each runtime.
 */
#include "Platform/Engine/Rendering/SpriteAtlas.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
struct SpriteAtlasModule final : RuntimeModule {
  explicit SpriteAtlasModule(Runtime&) {}
  std::vector<std::shared_ptr<SpriteAtlas>> atlases;
  Event<const SpriteAtlas&> registered;
};

SpriteAtlasModule& Module() { return Runtime::Current().Module<SpriteAtlasModule>(); }
}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : _name(std::move(name)), _texture(std::move(texture)), _sprites(std::move(sprites)) {
  // Lookups by name dereference every entry, so nulls must not stay in the list.
  std::erase(_sprites, nullptr);
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  // Compares addresses: another sprite with the same name does not match.
  return sprite && std::any_of(_sprites.begin(), _sprites.end(), [sprite](const auto& s) { return s.get() == sprite; });
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = std::find_if(_sprites.begin(), _sprites.end(), [name](const auto& s) { return s->name() == name; });
  return it == _sprites.end() ? nullptr : *it;
}

void SpriteAtlasManager::Register(std::shared_ptr<SpriteAtlas> atlas) {
  if (!atlas) return;
  // Sprites that already have a texture keep it. This loop must precede the event, so that
  // listeners find the textures in place.
  for (const auto& sprite : atlas->sprites())
    if (!sprite->texture()) sprite->SetTexture(atlas->texture());
  SpriteAtlasModule& module = Module();
  module.atlases.push_back(atlas);
  module.registered.Invoke(*atlas);
}

Event<const SpriteAtlas&>& SpriteAtlasManager::atlasRegistered() { return Module().registered; }

}  // namespace Engine
