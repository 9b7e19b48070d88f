// The fill of a halo's dimming overlay: the main image's material masks by the target image's
// texture ("_MaskTex") and fills in over about two seconds ("_FillAmount" from 0 to 1). Missing
// images or material are logged when the object starts, and the effect then stays inert.
#pragma once

#include <memory>

#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/UI/Image.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::Core::View::Halo {

class DimmingEffect : public IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.Core.View.Halo.DimmingEffect")

 public:
  static constexpr std::string_view kMaskTexture = "_MaskTex";
  static constexpr std::string_view kFillAmount = "_FillAmount";

  // References (editor-set).
  Engine::Ref<Engine::Image> mainImage;
  Engine::Ref<Engine::Image> targetImage;
  // Effect settings: fill per second.
  float fillSpeed = 0.5f;

  void Start() override;
  // Restarts the fill from 0.
  void StartFill();
  // Stops the fill and empties it.
  void ResetFill();
  // A missing image changes nothing.
  void UpdateTargetImage(Engine::Image* newTargetImage);

  const std::shared_ptr<Engine::Material>& fillMaterial() const { return _fillMaterial; }

 private:
  static Engine::Routine Fill(Engine::Ref<DimmingEffect> self);
  void StopFill();

  std::shared_ptr<Engine::Material> _fillMaterial;
  Engine::RoutineHandle _fillRoutine;
};

}  // namespace Shared::Core::View::Halo
