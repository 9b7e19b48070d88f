// The first in-play generation's pool of ad views, kept per full type name under the controller:
// views are made from their shared-feature templates, handed out when ready and given back.
// Abstract: a provider integration would derive from it and fill the pool in its start routine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Core/View/UISceneExtensions.h"
#include "Shared/Service/InPlayAds/SharedInPlayAdView.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::InPlayAds {

class ISharedInPlayAdController {
 public:
  virtual ~ISharedInPlayAdController() = default;
  // The first ready view of the first of the names that has one.
  virtual Engine::SceneObject* RequestByClassName(const std::vector<std::string>& classFullNames) = 0;
};

class SharedInPlayAdController : public Core::IoC::IoCBehaviour,
                                 public ISharedInPlayAdController,
                                 public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.SharedInPlayAdController")

 public:
  void Start() override { StartRoutine(Init()); }

  // A new view from T's template under the controller, pooled and named after T.
  template <class T>
  T* InitInPlayAdView() {
    const std::string key(T::kFullName);
    if (key.empty()) return nullptr;
    auto& list = _adsDict[key];
    T* view = Core::View::UISceneExtensions::InstantiateSharedFeature<T>(&transform());
    if (!view) return nullptr;
    list.emplace_back(&view->sceneObject());
    view->sceneObject().SetName(key);
    return view;
  }
  // The first ready view of T; null when none.
  template <class T>
  T* Request() {
    Engine::SceneObject* found = Get(std::string(T::kFullName), true);
    return found ? found->GetComponent<T>() : nullptr;
  }
  // Gives a view back: pooled again and moved to the controller (keeping its z).
  template <class T>
  void Release(T* view) {
    if (view) ReleaseObject(std::string(T::kFullName), view->sceneObject());
  }

  Engine::SceneObject* RequestByClassName(const std::vector<std::string>& classFullNames) override;

 protected:
  virtual Engine::Routine Init() = 0;

 private:
  // The first pooled object of the key whose view's readiness is `requireReady`.
  Engine::SceneObject* Get(const std::string& className, bool requireReady);
  void ReleaseObject(const std::string& key, Engine::SceneObject& object);

  std::map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _adsDict;
};

}  // namespace Shared::Service::InPlayAds
