/*
 * Prepares the overlay's material once at start, then animates its fill amount with a routine that
 * can be restarted or stopped. The stored material doubles as the ready flag: while it is null,
 * the fill calls do nothing to the picture.
 */
#include "Shared/Core/View/Halo/DimmingEffect.h"

#include <fmt/format.h>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Shared::Core::View::Halo {

void DimmingEffect::Start() {
  if (!mainImage || !targetImage) {
    Engine::Log::Error("Main Image or Target Image is not assigned.");
    return;
  }
  if (!mainImage->material()) {
    Engine::Log::Error("Main Image does not have a material assigned.");
    return;
  }
  _fillMaterial = mainImage->material();
  if (const auto& sprite = targetImage->sprite())
    _fillMaterial->SetTexture(kMaskTexture, sprite->texture());
  else
    Engine::Log::Warning("Target Image does not have a sprite assigned. The mask will not work.");
  _fillMaterial->SetFloat(kFillAmount, 0.0f);
}

void DimmingEffect::StopFill() {
  StopRoutine(_fillRoutine);
  _fillRoutine.Reset();
}

void DimmingEffect::StartFill() {
  // Stopping first keeps two routines from writing the same fill amount.
  StopFill();
  if (_fillMaterial) _fillRoutine = StartRoutine(Fill(this));
}

void DimmingEffect::ResetFill() {
  StopFill();
  if (_fillMaterial) _fillMaterial->SetFloat(kFillAmount, 0.0f);
}

void DimmingEffect::UpdateTargetImage(Engine::Image* newTargetImage) {
  if (!newTargetImage) return;
  targetImage = newTargetImage;
  if (_fillMaterial && newTargetImage->sprite())
    _fillMaterial->SetTexture(kMaskTexture, newTargetImage->sprite()->texture());
}

Engine::Routine DimmingEffect::Fill(Engine::Ref<DimmingEffect> self) {
  float amount = 0.0f;
  while (amount < 1.0f) {
    // At speed 0.5 a frame of 0.1 seconds adds 0.05, so filling takes about 20 such frames. The
    // speed is read anew each frame and must be positive for the loop to end.
    amount += Engine::Time::deltaTime() * self->fillSpeed;
    self->_fillMaterial->SetFloat(kFillAmount, amount);
    Engine::Log::Info(fmt::format("{}", amount));
    co_await Engine::NextFrame{};
  }
  // The last step can overshoot, for example 0.98 + 0.05 = 1.03, so the end value is set exactly.
  self->_fillMaterial->SetFloat(kFillAmount, 1.0f);
}

}  // namespace Shared::Core::View::Halo
