// Materials as named handles with colour, float, integer, vector and texture properties, texture
// offsets, shader keywords and a render queue, and the property blocks that override them per
// renderer. Properties are keyed by id (Shader::PropertyToID); the name
// overloads hash the name. Materials are shared assets, held by std::shared_ptr.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/NameHash.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Shader {
 public:
  static constexpr int PropertyToID(std::string_view name) { return Detail::HashName(name); }
};

class MaterialPropertyBlock {
 public:
  void SetColor(int id, Color color);
  void SetColor(std::string_view name, Color color) { SetColor(Shader::PropertyToID(name), color); }
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  // Clear colour and 0 when not set.
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  bool HasColor(int id) const;
  bool HasColor(std::string_view name) const { return HasColor(Shader::PropertyToID(name)); }
  bool HasFloat(int id) const;
  bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }

  bool isEmpty() const { return _colors.empty() && _floats.empty(); }
  void Clear();

 private:
  std::vector<std::pair<int, Color>> _colors;
  std::vector<std::pair<int, float>> _floats;
};

class Material {
 public:
  static constexpr std::string_view kColorProperty = "_Color";

  explicit Material(std::string name, std::string shader = "Standard");
  // A copy with the same shader and properties, as `new Material(source)`.
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& shader() const { return _shader; }

  // The main colour ("_Color"); white until set.
  Color color() const;
  void SetColor(Color color) { SetColor(kColorProperty, color); }

  void SetColor(int id, Color color) { _properties.SetColor(id, color); }
  void SetColor(std::string_view name, Color color) { _properties.SetColor(name, color); }
  void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
  void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
  Color GetColor(int id) const { return _properties.GetColor(id); }
  Color GetColor(std::string_view name) const { return _properties.GetColor(name); }
  float GetFloat(int id) const { return _properties.GetFloat(id); }
  float GetFloat(std::string_view name) const { return _properties.GetFloat(name); }
  // Zero when not set.
  void SetVector(int id, Vector4 value);
  void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  // Null when not set.
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }
  std::shared_ptr<Texture> GetTexture(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  // Integers are a kind of their own: a float set under the same name is another property.
  // Zero when not set.
  void SetInt(int id, int value);
  void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
  int GetInt(int id) const;
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  // Where a texture property is sampled from, in texture coordinates; zero when not set.
  void SetTextureOffset(int id, Vector2 offset);
  void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(Shader::PropertyToID(name), offset); }
  Vector2 GetTextureOffset(int id) const;
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
  // Whether a property of any kind was set under the id.
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  // Shader keywords switched on, in the order they were first enabled.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return _keywords; }

  // The order it draws in; -1 (the default) keeps the shader's own.
  int renderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }

 private:
  std::string _name;
  std::string _shader;
  MaterialPropertyBlock _properties;
  std::vector<std::pair<int, Vector4>> _vectors;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> _textures;
  std::vector<std::pair<int, int>> _ints;
  std::vector<std::pair<int, Vector2>> _textureOffsets;
  std::vector<std::string> _keywords;
  int _renderQueue = -1;
};

}  // namespace Engine
