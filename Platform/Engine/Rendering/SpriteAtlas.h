// Sprite atlases: one texture packing many sprites. An atlas whose texture is loaded late is
// registered at run time; registration gives its texture to the packed sprites still waiting for
// one, then tells the listeners, which ask the atlas whether it supplies their sprites.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

class SpriteAtlas {
 public:
  SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<std::shared_ptr<Sprite>> sprites);

  const std::string& name() const { return _name; }
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  int spriteCount() const { return static_cast<int>(_sprites.size()); }
  // Whether the atlas packs that very sprite.
  bool CanBindTo(const Sprite* sprite) const;
  // The first packed sprite of that name, or null.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return _sprites; }

 private:
  std::string _name;
  std::shared_ptr<Texture> _texture;
  std::vector<std::shared_ptr<Sprite>> _sprites;
};

// Per runtime.
class SpriteAtlasManager {
 public:
  // Keeps the atlas for the runtime's life. A null atlas is ignored.
  static void Register(std::shared_ptr<SpriteAtlas> atlas);
  static Event<const SpriteAtlas&>& atlasRegistered();
};

}  // namespace Engine
