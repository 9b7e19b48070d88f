// A first-generation in-play spot in a screen: two frames after it is enabled it tests whether it
// overlaps any of `overlapChecks`; when it does not, it registers under its name so that the
// mediator of that name can move its ad into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::InPlayAds {

class UIInPlayAdPlacement : public Core::IoC::IoCBehaviour, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIInPlayAdPlacement")

 public:
  // Editor-set.
  std::vector<Engine::RectTransform*> overlapChecks;
  std::string placementName;

  const std::string& PlacementName() const { return placementName; }
  // Empty until the overlap test has run.
  std::optional<bool> IsOverLapOtherUis() const { return _isOverLapOtherUis; }
  void SetIsOverLapOtherUis(std::optional<bool> value) { _isOverLapOtherUis = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Routine CheckOverlap(Engine::Ref<UIInPlayAdPlacement> self);

  std::optional<bool> _isOverLapOtherUis;
  Engine::RoutineHandle _check;
};

}  // namespace Shared::Service::InPlayAds
