// Sprites as resources write them: {"name": "Spin/Coin", "width": 128, "height": 128} is a region
// of that size at the texture's origin (an optional "pixelsPerUnit" as well); null is no sprite.
// Found by argument-dependent lookup, so a record field of type std::shared_ptr<Sprite> reads and
// writes through Engine::Json like any other.
#pragma once

#include <memory>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {

void to_json(JsonValue& j, const std::shared_ptr<Sprite>& sprite);
// Throws JsonError for anything but null or such an object.
void from_json(const JsonValue& j, std::shared_ptr<Sprite>& sprite);

}  // namespace Engine
