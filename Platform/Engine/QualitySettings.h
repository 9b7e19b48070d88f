// Rendering and physics quality as the installer and the device guards set it: vsync count (its
// one home), quality level, shadows, texture mipmap limit, LOD bias and maximum LOD, the render
// pipeline (none is the built-in one) and the physics settings. The fixed delta lives in Time.
// Per runtime.
#pragma once

#include <optional>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class ShadowQuality { Disable, HardOnly, All };

struct RenderPipelineSettings {
  float renderScale = 1.0f;
  float shadowDistance = 50.0f;

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("renderScale", &RenderPipelineSettings::renderScale),
                      Json::Field("shadowDistance", &RenderPipelineSettings::shadowDistance)};
  }
};

struct PhysicsSettings {
  int defaultSolverIterations = 6;
  float sleepThreshold = 0.005f;
  float defaultContactOffset = 0.01f;
  bool autoSyncTransforms = false;

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("defaultSolverIterations", &PhysicsSettings::defaultSolverIterations),
                      Json::Field("sleepThreshold", &PhysicsSettings::sleepThreshold),
                      Json::Field("defaultContactOffset", &PhysicsSettings::defaultContactOffset),
                      Json::Field("autoSyncTransforms", &PhysicsSettings::autoSyncTransforms)};
  }
};

struct QualityState {
  int vSyncCount = 1;
  int qualityLevel = 2;
  ShadowQuality shadows = ShadowQuality::All;
  int globalTextureMipmapLimit = 0;
  float lodBias = 1.0f;
  int maximumLODLevel = 0;
  std::optional<RenderPipelineSettings> renderPipeline;
  PhysicsSettings physics;

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("vSyncCount", &QualityState::vSyncCount),
                      Json::Field("qualityLevel", &QualityState::qualityLevel),
                      Json::Field("shadows", &QualityState::shadows),
                      Json::Field("globalTextureMipmapLimit", &QualityState::globalTextureMipmapLimit),
                      Json::Field("lodBias", &QualityState::lodBias),
                      Json::Field("maximumLODLevel", &QualityState::maximumLODLevel),
                      Json::Field("renderPipeline", &QualityState::renderPipeline),
                      Json::Field("physics", &QualityState::physics)};
  }
};

class QualitySettings {
 public:
  static QualityState& state();

  static int vSyncCount();
  static void SetVSyncCount(int count);
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality shadows);
  static int globalTextureMipmapLimit();
  static void SetGlobalTextureMipmapLimit(int limit);
  static float lodBias();
  static void SetLodBias(float bias);
  static int maximumLODLevel();
  static void SetMaximumLODLevel(int level);
  // Null while the built-in pipeline renders.
  static RenderPipelineSettings* renderPipeline();
  static void SetRenderPipeline(std::optional<RenderPipelineSettings> pipeline);
  static PhysicsSettings& physics();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ShadowQuality, Disable, HardOnly, All)
