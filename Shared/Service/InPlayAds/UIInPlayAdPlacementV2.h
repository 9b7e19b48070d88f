// A second-generation in-play spot that holds its own ad objects: two frames after it starts it
// tests for overlap (an overlapping spot stays empty for good); then, on unscaled time, it shows
// the best ready ad after more than 3 s and mediates again after more than 20 s. Without an
// in-play service it deactivates itself when it starts.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Repository/InPlayAds/InPlayAdsConfigRepository.h"
#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Service/InPlayAds/IInPlayAdService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::InPlayAds {

class UIInPlayAdPlacementV2 : public Core::IoC::IoCBehaviour, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIInPlayAdPlacementV2")

 public:
  static constexpr int MODE_NOT_INIT = -1;
  static constexpr int MODE_MEDIATION = 0;
  static constexpr int MODE_SHOW = 1;
  static constexpr int MODE_REMOVE_ADS = 2;
  static constexpr int MODE_REMOVE_ADS_BY_OVERLAP = 3;
  static constexpr float TIME_MEDIATION = 3.0f;
  static constexpr float TIME_SHOW = 20.0f;
  static constexpr float TIME_REMOVE_ADS = 10.0f;

  // Editor-set.
  std::string placementName;
  std::vector<AbstractInPlayAd*> ads;
  Engine::Vector3 hiddenOffset{0.0f, 1000.0f, 0.0f};
  std::vector<Engine::RectTransform*> overlapChecks;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const std::string& PlacementName() const { return placementName; }
  AbstractInPlayAd* CurrentAd() const { return _currentAd.Get(); }
  void SetCurrentAd(AbstractInPlayAd* ad) { _currentAd = ad; }
  int Mode() const { return _mode; }
  // Hides the current ad and every ad until the service allows the placement again.
  void RemoveAds();

 private:
  bool ShowAd();
  void HideAd();
  static Engine::Routine CheckOverlap(Engine::Ref<UIInPlayAdPlacementV2> self);

  Repository::InPlayAds::InPlayAdsConfigRepository* _configRepository = nullptr;
  IInPlayAdService* _service = nullptr;
  float _timer = 0.0f;
  int _mode = MODE_NOT_INIT;
  Engine::Ref<AbstractInPlayAd> _currentAd;
};

}  // namespace Shared::Service::InPlayAds
