// The base of every in-play ad object: the placement it was made for, its readiness (which the
// provider integration sets), and the object that is moved, shown and hidden (`rootObject` when
// set, else its own).
#pragma once

#include <string>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/InPlayAds/IInPlayAd.h"

namespace Shared::Service::InPlayAds {

class AbstractInPlayAd : public Core::IoC::IoCBehaviour, public IInPlayAd {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.AbstractInPlayAd")

 public:
  // Editor-set; may be empty.
  Engine::Ref<Engine::SceneObject> rootObject;

  std::string ForPlacementName() const override { return _forPlacementName; }
  void SetForPlacementName(std::string name) { _forPlacementName = std::move(name); }
  void ResetReadyState() override { SetIsReady(false); }
  virtual void SetIsReady(bool ready) = 0;

  // The run-time class name (the short type name), read once.
  const std::string& ClassName();
  Engine::Transform& MyTransform();
  // Hiding also takes the readiness away.
  void SetActive(bool active);

 private:
  std::string _className;
  std::string _forPlacementName;
};

}  // namespace Shared::Service::InPlayAds
