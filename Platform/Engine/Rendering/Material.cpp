#include "Platform/Engine/Rendering/Material.h"

#include <algorithm>

namespace Engine {

namespace {

template <class V>
void Put(std::vector<std::pair<int, V>>& values, int id, V value) {
  auto it = std::find_if(values.begin(), values.end(), [id](const auto& p) { return p.first == id; });
  if (it != values.end())
    it->second = value;
  else
    values.emplace_back(id, value);
}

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
  return _properties.HasColor(kColor) ? _properties.GetColor(kColor) : Color::white();
}

}  // namespace Engine
