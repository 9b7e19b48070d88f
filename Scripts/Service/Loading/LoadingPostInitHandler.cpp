#include "Scripts/Service/Loading/LoadingPostInitHandler.h"

#include <optional>
#include <string>

#include "Scripts/Define/Define.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

void LoadingPostInitHandler::Handle() {
  if (_adService) {
    _adService->BannerAd().LoadBanner();
    _adService->InterstitialAd().StartLoadLoop();
    _adService->RewardAd().StartLoadLoop();
  }
  if (_firebaseRemoteConfigService) _firebaseRemoteConfigService->ProcessAbTestingDetector();
  // True: the last match's end was tracked, or no match was begun since.
  if (!_gameEndTrackedRepository || _gameEndTrackedRepository->Get()) return;
  TrackForceClose();
}

void LoadingPostInitHandler::TrackForceClose() {
  using namespace Shared::Service::Tracking;
  const std::optional<TrackingProperty> previousMode = TrackingUtility::GetTrackingProperty("mode_game");
  TrackingUtility::SetTrackingProperty("mode_game", TrackingValue("normal"));

  // A crash service that knows nothing (None) counts as no answer.
  CrashReason reason = CrashReason::Unknown();
  if (_crashService) {
    CrashReason known = _crashService->GetCrashReason();
    if (known.Value() != CrashReason::None().Value()) reason = std::move(known);
  }
  // The interrupted match's play time is saved with the profile; the event takes whole seconds.
  const int playTime = static_cast<int>(CommonSaveData::I()->totalPlayTime());
  TrackingUtility::Track(
      TrackingEvent::GameEndParams::Fail(Game::Define::Tracking::ForceCloseDieReason(), playTime, reason));
  _gameEndTrackedRepository->Set(true);

  const std::optional<std::string> text = previousMode ? previousMode->PropertyValue().ToText() : std::nullopt;
  TrackingUtility::SetTrackingProperty("mode_game", TrackingValue(text.value_or("null")));
}
