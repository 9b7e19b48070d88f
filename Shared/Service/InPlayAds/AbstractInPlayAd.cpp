/*
 * Serves ads whose visible part may be a separate root object, falling back to the ad's own
 * object.
 */
#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"

namespace Shared::Service::InPlayAds {

const std::string& AbstractInPlayAd::ClassName() {
  if (_className.empty()) _className = std::string(GetTypeName());
  return _className;
}

Engine::Transform& AbstractInPlayAd::MyTransform() {
  if (Engine::SceneObject* root = rootObject.Get()) return root->transform();
  return transform();
}

void AbstractInPlayAd::SetActive(bool active) {
  // Showing the ad again does not restore readiness; SetIsReady(true) has to be called anew.
  if (!active) SetIsReady(false);
  if (Engine::SceneObject* root = rootObject.Get())
    root->SetActive(active);
  else
    sceneObject().SetActive(active);
}

}  // namespace Shared::Service::InPlayAds
