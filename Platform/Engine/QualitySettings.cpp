/*
 * Holds the quality state in a module of the current runtime, and the accessors read or write it
 * directly. Setters store values as given, without range checks or notifications, so code using a
 * setting has to read it again to see a change.
 */
#include "Platform/Engine/QualitySettings.h"

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
struct QualityModule final : RuntimeModule {
  explicit QualityModule(Runtime&) {}
  QualityState state;
};
}  // namespace

// The module is looked up on each call, so a reference kept from here stays with the runtime that
// was current then.
QualityState& QualitySettings::state() { return Runtime::Current().Module<QualityModule>().state; }

int QualitySettings::vSyncCount() { return state().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { state().vSyncCount = count; }
int QualitySettings::GetQualityLevel() { return state().qualityLevel; }
void QualitySettings::SetQualityLevel(int level) { state().qualityLevel = level; }
ShadowQuality QualitySettings::shadows() { return state().shadows; }
void QualitySettings::SetShadows(ShadowQuality shadows) { state().shadows = shadows; }
int QualitySettings::globalTextureMipmapLimit() { return state().globalTextureMipmapLimit; }
void QualitySettings::SetGlobalTextureMipmapLimit(int limit) { state().globalTextureMipmapLimit = limit; }
float QualitySettings::lodBias() { return state().lodBias; }
void QualitySettings::SetLodBias(float bias) { state().lodBias = bias; }
int QualitySettings::maximumLODLevel() { return state().maximumLODLevel; }
void QualitySettings::SetMaximumLODLevel(int level) { state().maximumLODLevel = level; }
RenderPipelineSettings* QualitySettings::renderPipeline() {
  auto& pipeline = state().renderPipeline;
  // Points into the stored optional, so it must not be used after SetRenderPipeline empties it.
  return pipeline ? &*pipeline : nullptr;
}
void QualitySettings::SetRenderPipeline(std::optional<RenderPipelineSettings> pipeline) {
  state().renderPipeline = std::move(pipeline);
}
// Callers can change the physics settings through this reference.
PhysicsSettings& QualitySettings::physics() { return state().physics; }

}  // namespace Engine
