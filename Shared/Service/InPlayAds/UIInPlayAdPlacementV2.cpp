/*
 * Moves a placement's ads through a small mode machine. Start registers the placement and launches
 * the overlap routine, whose result either ends the cycle or opens mediation. Update then adds
 * unscaled time to one timer shared by the modes, and ShowAd picks an ad and moves it to the local
 * origin. An ad that gives way is moved to `hiddenOffset`; switching ads inactive is used for
 * overlap and removal. Injection has to come before Start, which tests the service.
 */
#include "Shared/Service/InPlayAds/UIInPlayAdPlacementV2.h"

#include <algorithm>
#include <map>

#include "Platform/Engine/Time.h"
#include "Shared/Service/InPlayAds/InPlayAdRegistry.h"
#include "Shared/Service/InPlayAds/InPlayAdUtils.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::InPlayAds {

using Utilities::SharedUtilities;

void UIInPlayAdPlacementV2::Inject(Core::IoC::Resolver& resolver) {
  _configRepository = resolver.TryResolve<Repository::InPlayAds::InPlayAdsConfigRepository>();
  _service = resolver.TryResolve<IInPlayAdService>();
}

void UIInPlayAdPlacementV2::Start() {
  if (!_service) sceneObject().SetActive(false);
  // Paired with the Remove in OnDestroy, so the registry does not keep a destroyed placement.
  InPlayAdRegistry::Register(*this);
  InPlayAdUtils::SetLocalPosition(ads, hiddenOffset);
  // An inactive object runs no routines: a placement switched off here never leaves MODE_NOT_INIT.
  if (sceneObject().activeInHierarchy()) StartRoutine(CheckOverlap(Engine::Ref<UIInPlayAdPlacementV2>(this)));
  SharedUtilities::RemoveRedImage(Engine::RectTransform::Of(sceneObject()));
}

void UIInPlayAdPlacementV2::OnDestroy() { InPlayAdRegistry::Remove(*this); }

Engine::Routine UIInPlayAdPlacementV2::CheckOverlap(Engine::Ref<UIInPlayAdPlacementV2> self) {
  Engine::WaitFrames twoFrames{2};
  co_await twoFrames;
  // The placement may be destroyed during the two frames, so it is looked up again through the
  // reference and the routine ends when it is gone.
  UIInPlayAdPlacementV2* placement = self.Get();
  if (!placement) co_return;
  auto& rect = Engine::RectTransform::Of(placement->sceneObject());
  const bool overlap = SharedUtilities::IsOnScreenOverlapOneOf(rect, placement->overlapChecks);
  InPlayAdUtils::SetActive(placement->ads, !overlap);
  placement->_mode = overlap ? MODE_REMOVE_ADS_BY_OVERLAP : MODE_MEDIATION;
  if (!overlap) co_return;
  SharedUtilities::RemoveRedImage(rect);
  placement->HideAd();
}

void UIInPlayAdPlacementV2::Update() {
  // No time adds up before the overlap test, so the first mediation gets its full wait.
  if (_mode == MODE_NOT_INIT || _mode == MODE_REMOVE_ADS_BY_OVERLAP || ads.empty()) return;
  _timer += Engine::Time::unscaledDeltaTime();
  switch (_mode) {
    case MODE_MEDIATION:
      if (_timer > TIME_MEDIATION) {
        const bool shown = ShowAd();
        // Reset after a failed try too: the next attempt then comes after another wait of more
        // than 3 s, not on the next frame.
        _timer = 0.0f;
        if (shown) _mode = MODE_SHOW;
      }
      break;
    case MODE_SHOW:
      if (_timer > TIME_SHOW) {
        _timer = 0.0f;
        // The current ad stays in place while mediation looks for a successor.
        _mode = MODE_MEDIATION;
      }
      break;
    case MODE_REMOVE_ADS:
      if (_timer > TIME_REMOVE_ADS) {
        _timer = 0.0f;
        // A refusal keeps the mode, so the service is asked again after more than 10 s.
        if (_service && _service->ValidateByValidators(placementName)) {
          _mode = MODE_MEDIATION;
          InPlayAdUtils::ActiveByProvider(ads, InPlayAdRegistry::Provider());
        }
      }
      break;
    default:
      break;
  }
}

bool UIInPlayAdPlacementV2::ShowAd() {
  std::vector<AbstractInPlayAd*> ready;
  for (AbstractInPlayAd* ad : ads)
    if (ad && ad->IsReady()) ready.push_back(ad);
  if (ready.empty()) return false;
  auto config = _configRepository ? _configRepository->Get() : nullptr;
  if (!config || !config->Placements || config->Placements->empty()) return false;
  auto entry = config->Placements->find(placementName);
  if (entry == config->Placements->end()) return false;
  const std::vector<std::string>& order = entry->second;
  // One ad per class name: the first listed in `ads` keeps it.
  std::vector<std::string> names;
  std::map<std::string, AbstractInPlayAd*> byName;
  for (AbstractInPlayAd* ad : ready)
    if (byName.emplace(ad->ClassName(), ad).second) names.push_back(ad->ClassName());
  // The lowest rank wins, and an unlisted name ranks -1: with the order A, B and ready ads B and
  // C, the ranks are 1 and -1, so C is shown.
  auto rank = [&](const std::string& name) {
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end() ? -1L : static_cast<long>(it - order.begin());
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  AbstractInPlayAd* best = byName.at(names.front());
  if (best != _currentAd.Get()) {
    HideAd();
    _currentAd = best;
  }
  best->transform().SetLocalPosition(Engine::Vector3::zero());
  // Uses up the ad's readiness: it cannot win again until it is marked ready again.
  best->SetIsReady(false);
  return true;
}

void UIInPlayAdPlacementV2::HideAd() {
  AbstractInPlayAd* current = _currentAd.Get();
  if (!current) return;
  current->transform().SetLocalPosition(hiddenOffset);
  _currentAd.Reset();
}

void UIInPlayAdPlacementV2::RemoveAds() {
  HideAd();
  _mode = MODE_REMOVE_ADS;
  InPlayAdUtils::SetActive(ads, false);
}

}  // namespace Shared::Service::InPlayAds
