// A light as its settings; nothing is lit.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

// Holds a light's kind, shadow mode, intensity and colour for other code to read back; the setters
// only store, so their order does not matter.
enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
  ENGINE_COMPONENT("Engine.Light")

 public:
  LightType type() const { return _type; }
  void SetType(LightType type) { _type = type; }
  LightShadows shadows() const { return _shadows; }
  void SetShadows(LightShadows shadows) { _shadows = shadows; }
  float intensity() const { return _intensity; }
  // Kept as given, without clamping, so a negative value reads back unchanged.
  void SetIntensity(float intensity) { _intensity = intensity; }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  LightType _type = LightType::Directional;
  LightShadows _shadows = LightShadows::None;
  float _intensity = 1.0f;
  Color _color = Color::white();
};

}  // namespace Engine

// Lists the enumerators a second time, so a new one must be added here as well.
ENGINE_ENUM_NAMES(Engine::LightType, Spot, Directional, Point, Area)
ENGINE_ENUM_NAMES(Engine::LightShadows, None, Hard, Soft)
