/*
 * Finds pooled ad views by type name and readiness, and takes views back under the controller. The
 * caller's name order decides first and pool order second; dead objects are skipped but stay in
 * the list.
 */
#include "Shared/Service/InPlayAds/SharedInPlayAdController.h"

namespace Shared::Service::InPlayAds {

Engine::SceneObject* SharedInPlayAdController::Get(const std::string& className, bool requireReady) {
  auto it = _adsDict.find(className);
  if (it == _adsDict.end()) return nullptr;
  for (const auto& ref : it->second) {
    Engine::SceneObject* object = ref.Get();
    if (!object) continue;
    auto* view = object->GetComponent<SharedInPlayAdView>();
    if (view && view->IsReady() == requireReady) return object;
  }
  return nullptr;
}

Engine::SceneObject* SharedInPlayAdController::RequestByClassName(const std::vector<std::string>& classFullNames) {
  for (const std::string& name : classFullNames)
    if (Engine::SceneObject* found = Get(name, true)) return found;
  return nullptr;
}

void SharedInPlayAdController::ReleaseObject(const std::string& key, Engine::SceneObject& object) {
  _adsDict[key].emplace_back(&object);
  // The world pose is kept on reparenting, so the z read below is still the one the view had
  // before its release.
  object.transform().SetParent(&transform(), true);
  const Engine::Vector3 to = transform().position();
  object.transform().SetPosition({to.x, to.y, object.transform().position().z});
}

}  // namespace Shared::Service::InPlayAds
