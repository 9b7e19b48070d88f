/*
 * Stores shader properties by integer id in unsorted lists of pairs, one list per value type.
 * Setters go through Put and getters through Find, falling back to a default when the id is
 * absent. Colours and floats live in a MaterialPropertyBlock inside the material, the other types
 * in the material itself. The lists are independent, so one id can hold, say, a float and an int
 * at once.
 */
#include "Platform/Engine/Rendering/Material.h"

#include <algorithm>

namespace Engine {

namespace {

template <class V>
void Put(std::vector<std::pair<int, V>>& values, int id, V value) {
  // Overwriting a match keeps each id at most once per list, which is why Find can stop at the
  // first hit.
  auto it = std::find_if(values.begin(), values.end(), [id](const auto& p) { return p.first == id; });
  if (it != values.end())
    it->second = value;
  else
    values.emplace_back(id, value);
}

// The pointer leads into the vector and may dangle after the next Put or Clear, so the getters
// copy the value at once.
template <class V>
const V* Find(const std::vector<std::pair<int, V>>& values, int id) {
  auto it = std::find_if(values.begin(), values.end(), [id](const auto& p) { return p.first == id; });
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace

void MaterialPropertyBlock::SetColor(int id, Color color) { Put(_colors, id, color); }
void MaterialPropertyBlock::SetFloat(int id, float value) { Put(_floats, id, value); }

Color MaterialPropertyBlock::GetColor(int id) const {
  const Color* c = Find(_colors, id);
  // An unset id and a stored clear colour look the same here; HasColor tells them apart.
  return c ? *c : Color::clear();
}

float MaterialPropertyBlock::GetFloat(int id) const {
  const float* f = Find(_floats, id);
  return f ? *f : 0.0f;
}

bool MaterialPropertyBlock::HasColor(int id) const { return Find(_colors, id) != nullptr; }
bool MaterialPropertyBlock::HasFloat(int id) const { return Find(_floats, id) != nullptr; }

void MaterialPropertyBlock::Clear() {
  _colors.clear();
  _floats.clear();
}

Material::Material(std::string name, std::string shader) : _name(std::move(name)), _shader(std::move(shader)) {}

Color Material::color() const {
  constexpr int kColor = Shader::PropertyToID(kColorProperty);
  // Asks HasColor first because GetColor would give clear for an unset id, while a material
  // without a colour reads as white.
  return _properties.HasColor(kColor) ? _properties.GetColor(kColor) : Color::white();
}

void Material::SetVector(int id, Vector4 value) { Put(_vectors, id, value); }

Vector4 Material::GetVector(int id) const {
  const Vector4* v = Find(_vectors, id);
  return v ? *v : Vector4{};
}

// A null texture is still stored as an entry, so HasProperty is true for its id afterwards.
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { Put(_textures, id, std::move(texture)); }

std::shared_ptr<Texture> Material::GetTexture(int id) const {
  const std::shared_ptr<Texture>* t = Find(_textures, id);
  return t ? *t : nullptr;
}

void Material::SetInt(int id, int value) { Put(_ints, id, value); }

int Material::GetInt(int id) const {
  const int* v = Find(_ints, id);
  return v ? *v : 0;
}

void Material::SetTextureOffset(int id, Vector2 offset) { Put(_textureOffsets, id, offset); }

Vector2 Material::GetTextureOffset(int id) const {
  const Vector2* v = Find(_textureOffsets, id);
  return v ? *v : Vector2{};
}

bool Material::HasProperty(int id) const {
  // Texture offsets do not count: an id with only an offset set gives false.
  return _properties.HasColor(id) || _properties.HasFloat(id) || Find(_vectors, id) || Find(_textures, id) ||
         Find(_ints, id);
}

void Material::EnableKeyword(std::string_view keyword) {
  // The check keeps the list free of duplicates when a keyword is enabled twice.
  if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

// Does nothing when the keyword is not enabled.
void Material::DisableKeyword(std::string_view keyword) { std::erase(_keywords, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

}  // namespace Engine
