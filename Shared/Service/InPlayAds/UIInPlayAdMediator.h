// Serves one in-play placement: loads the ad objects its remote priority list names (limited to
// the registry's provider), keeps one of them current, moves it into the V1 placement of its name
// once the ad is ready, and mediates again every 30 s of scaled time. Idle until an initialised
// in-play service is bound.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Repository/InPlayAds/InPlayAdsConfigRepository.h"
#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Service/InPlayAds/IInPlayAdAdapter.h"
#include "Shared/Service/InPlayAds/IInPlayAdService.h"
#include "Shared/Service/InPlayAds/InPlayAdProvider.h"

namespace Shared::Service::InPlayAds {

class UIInPlayAdPlacement;

class UIInPlayAdMediator : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIInPlayAdMediator")

 public:
  static constexpr float TimeIdle = 30.0f;
  static constexpr int StateMediation = 1;
  static constexpr int StateIdle = 2;
  // Frames between two reads of the priority list, after the first.
  static constexpr int PriorityListFrameInterval = 300;

  // Editor-set.
  std::string placementName;

  void Inject(Core::IoC::Resolver& resolver) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  const std::string& PlacementName() const { return placementName; }
  void RemoveAd() { RemoveCurrentAdIfExisted(); }
  void OnPlacementRemoved() { RemoveCurrentAdIfExisted(); }
  void OnPotentialProviderChanged(InPlayAdProvider provider);

  // What the mediator holds, for tests and tools.
  const std::vector<std::string>& PriorityList() const { return _priorityList; }
  AbstractInPlayAd* CurrentAd() const { return _currentAd.Get(); }
  const std::string& CurrentAdClassName() const { return _currentAdClassName; }
  int CurrentState() const { return _currentState; }
  // The loaded ad of a class name; null while loading or when there is none.
  AbstractInPlayAd* LoadedAd(const std::string& className) const;
  // Whether the name has an entry, loaded or loading.
  bool HasEntry(const std::string& className) const { return _adDict.contains(className); }

  // A UI ad is parented into its placement; any other is moved to it in the world.
  static bool IsUIAd(const std::string& name);
  // The template folder of a class name by its provider; empty for none.
  static std::string DefaultTemplatePath(const std::string& className);

  // Exposed for the placement machinery and tests: one mediation pass, and moving an ad.
  void Mediation();
  void MoveAdToPlacement(AbstractInPlayAd* ad, UIInPlayAdPlacement* placement);

 private:
  struct Entry {
    Engine::Ref<AbstractInPlayAd> ad;
    // Non-zero while the template is loading; a load finding another token was dropped.
    std::uint64_t loading = 0;
  };

  void UpdatePriorityList();
  void FilterByProvider();
  void MoveAdBackToMediator(AbstractInPlayAd* ad, bool active);
  void SetUpCurrentAd(const std::string& name);
  void RemoveCurrentAdIfExisted();
  static Engine::Routine CreateAd(Engine::Ref<UIInPlayAdMediator> self, std::string className);

  Repository::InPlayAds::InPlayAdsConfigRepository* _configRepository = nullptr;
  IInPlayAdService* _service = nullptr;
  IInPlayAdAdapter* _adapter = nullptr;
  std::vector<std::string> _priorityList;
  std::map<std::string, Entry> _adDict;
  int _updatePriorityListFrameCount = 1;
  bool _isEnabled = false;
  std::string _currentAdClassName;
  Engine::Ref<AbstractInPlayAd> _currentAd;
  int _currentState = StateMediation;
  float _timeCount = 0.0f;
  std::uint64_t _nextLoadToken = 1;
};

}  // namespace Shared::Service::InPlayAds
