/*
 * Reads and writes shared sprites as JSON through a small field struct, with a null pointer stored
 * as JSON null. Only name, size and scale are kept: position, pivot, borders, padding and texture
 * are not written.
 */
#include "Platform/Engine/Rendering/SpriteJson.h"

#include <string>
#include <tuple>

namespace Engine {

namespace {

struct SpriteFields {
  std::string name;
  float width = 0.0f;
  float height = 0.0f;
  float pixelsPerUnit = 100.0f;

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("name", &SpriteFields::name), Json::Field("width", &SpriteFields::width),
                      Json::Field("height", &SpriteFields::height),
                      Json::Field("pixelsPerUnit", &SpriteFields::pixelsPerUnit)};
  }
};

}  // namespace

void to_json(JsonValue& j, const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) {
    j = nullptr;
    return;
  }
  SpriteFields fields{sprite->name(), sprite->rect().width, sprite->rect().height, sprite->pixelsPerUnit()};
  j = Json::To(fields);
}

void from_json(const JsonValue& j, std::shared_ptr<Sprite>& sprite) {
  if (j.is_null()) {
    sprite.reset();
    return;
  }
  SpriteFields fields;
  Json::Read(j, fields);
  // The rebuilt sprite is a new object with its rect at the origin and a centred pivot; the
  // constructor replaces an unusable scale with 100.
  sprite = std::make_shared<Sprite>(fields.name, Rect(0.0f, 0.0f, fields.width, fields.height), Vector2{0.5f, 0.5f},
                                    fields.pixelsPerUnit);
}

}  // namespace Engine
