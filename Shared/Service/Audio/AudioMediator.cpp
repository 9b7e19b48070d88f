/*
 * Drives the mute state of the audio service from ad notifications through one table, whose rows
 * pair a notification with a mute request and an order to the audio-ad facade. Initialize
 * registers a single callback for all rows, and the callback finds its row again by the
 * notification's text. Inject has to come first, since notifications are dropped while there is no
 * audio service. The destructor undoes the registrations because the callback holds a bare pointer
 * to this object.
 */
#include "Shared/Service/Audio/AudioMediator.h"

#include <algorithm>
#include <array>

#include "Shared/Service/NotificationCenter/NotificationId.h"

namespace Shared::Service::Audio {

namespace {

using NotificationCenter::NotificationId;
using NotificationCenter::SharedNotificationCenter;

enum class AdsCall { None, Pause, Resume };

// What each notification does, in the order of registration.
struct Rule {
  std::string_view notification;
  std::string_view request;
  bool mute;
  AdsCall audioAds;
};

// Start and completion of a format share one request name, which is what lets the completion lift
// the mute. Names differ between formats, so a rewarded video that ends leaves an interstitial's
// mute in place.
constexpr std::array<Rule, 6> kRules = {{
    {NotificationId::InterstitialStarted, AudioMediator::Interstitial, true, AdsCall::Pause},
    {NotificationId::InterstitialCompleted, AudioMediator::Interstitial, false, AdsCall::Resume},
    {NotificationId::RewardedStarted, AudioMediator::RewardedVideo, true, AdsCall::Pause},
    {NotificationId::RewardedCompleted, AudioMediator::RewardedVideo, false, AdsCall::Resume},
    {NotificationId::AudioAdStarted, AudioMediator::AudioAd, true, AdsCall::None},
    {NotificationId::AudioAdCompleted, AudioMediator::AudioAd, false, AdsCall::None},
}};

}  // namespace

AudioMediator::~AudioMediator() {
  // Without a callback Initialize has not run, and there is nothing to unregister.
  if (!_callback) return;
  for (const Rule& rule : kRules) SharedNotificationCenter::Unregister(rule.notification, _callback);
}

void AudioMediator::Inject(Core::IoC::Resolver& resolver) {
  _audioService = resolver.Resolve<IAudioService>();
  _audioAdsService = resolver.TryResolve<AudioAds::IAudioAdsService>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> AudioMediator::Initialize() {
  if (_initializeOperation) return _initializeOperation;
  _callback = SharedNotificationCenter::MakeCallback(
      [this](const std::string& cmd, const SharedNotificationCenter::Parameters*) { Mediate(cmd); });
  for (const Rule& rule : kRules) SharedNotificationCenter::Register(rule.notification, _callback);
  _isInitialized = true;
  _initializeOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initializeOperation->Success();
  return _initializeOperation;
}

void AudioMediator::Mediate(const std::string& cmd) {
  auto rule = std::find_if(kRules.begin(), kRules.end(), [&](const Rule& r) { return r.notification == cmd; });
  if (rule == kRules.end() || !_audioService) return;
  if (rule->mute)
    _audioService->RequestMute(std::string(rule->request));
  else
    _audioService->RemoveMuteRequest(std::string(rule->request));
  // The facade is optional; the mute above has been applied without it.
  if (!_audioAdsService) return;
  if (rule->audioAds == AdsCall::Pause) _audioAdsService->Pause();
  if (rule->audioAds == AdsCall::Resume) _audioAdsService->Resume();
}

}  // namespace Shared::Service::Audio
