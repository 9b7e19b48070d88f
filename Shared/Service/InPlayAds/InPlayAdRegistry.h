// Links the in-play placements and mediators of the running scenes: the V2 placements and the
// mediators in registration order, the V1 placements by name (the first keeps a name), and the
// provider the ads are limited to, which can be set once until reset. Dead entries are passed over.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Shared/Service/InPlayAds/InPlayAdProvider.h"

namespace Shared::Service::InPlayAds {

class UIInPlayAdPlacementV2;
class UIInPlayAdMediator;
class UIInPlayAdPlacement;

class InPlayAdRegistry {
 public:
  static InPlayAdProvider Provider();
  // The live entries, in registration order.
  static std::vector<UIInPlayAdPlacementV2*> Placements();
  static std::vector<UIInPlayAdMediator*> Mediators();
  static std::map<std::string, UIInPlayAdPlacement*> V1Placements();

  static void Register(UIInPlayAdPlacementV2& placement);
  static void Remove(UIInPlayAdPlacementV2& placement);
  static void Register(UIInPlayAdMediator& mediator);
  static void Remove(UIInPlayAdMediator& mediator);
  static void Register(UIInPlayAdPlacement& placement);
  // Removes whatever placement holds the name, then tells the first mediator of that name.
  static void Remove(UIInPlayAdPlacement& placement);

  // Only while no provider is set: sets it and tells every mediator.
  static void RegisterPotentialProvider(InPlayAdProvider provider);
  static void ResetPotentialProvider();
  static UIInPlayAdPlacement* GetPlacement(const UIInPlayAdMediator& mediator);

  // Forgets everything (tests).
  static void Clear();

 private:
  struct State {
    InPlayAdProvider provider = InPlayAdProvider::None;
    std::vector<Engine::Ref<UIInPlayAdPlacementV2>> placements;
    std::vector<Engine::Ref<UIInPlayAdMediator>> mediators;
    std::map<std::string, Engine::Ref<UIInPlayAdPlacement>> v1Placements;
  };
  static State& Data();
};

}  // namespace Shared::Service::InPlayAds
