/*
 * Turns calls on the mediation SDK's start and ad objects into log entries on the current StandIn,
 * which then plays out the scripted answers. An ad object is a thin handle: its flags and events
 * live in a shared Detail::AdState made by NewAd, and its public event members are references into
 * that state. Loading and showing pass the state on to StandIn, whose delayed callbacks hold it
 * and check its alive flag. DestroyAd and the destructors clear that flag, so answers still
 * pending raise nothing.
 */
#include "Platform/Sdk/Ads/LevelPlay.h"

#include "Platform/Sdk/Ads/StandIn.h"

namespace Sdk::Ads {

namespace {
// Logs a missing placement as null, which keeps it distinct from an empty name.
Engine::JsonValue Optional(const std::optional<std::string>& text) {
  return text ? Engine::JsonValue(*text) : Engine::JsonValue(nullptr);
}
}  // namespace

void LevelPlay::Init(std::string_view appKey, std::string_view userId,
                     const std::optional<std::vector<LevelPlayAdFormat>>& formats) {
  StandIn& sdk = StandIn::Current();
  // Stays null when no list is given; a given but empty list becomes an empty array, so the log
  // tells the two apart.
  Engine::JsonValue formatNames = nullptr;
  if (formats) {
    formatNames = Engine::JsonValue::array();
    for (LevelPlayAdFormat f : *formats) formatNames.push_back(Engine::Enum<LevelPlayAdFormat>::Name(f));
  }
  sdk._calls.Record("Init", appKey, userId, formatNames);
  // Copied into the callback, so changing the script afterwards doesn't alter a start that is
  // already pending.
  const InitAnswer answer = sdk._script.init;
  sdk._delayed.After(static_cast<const Delivery&>(answer), [&sdk, answer] {
    // The presence of a code decides, not its value: a scripted code of 0 still raises
    // OnInitFailed.
    if (answer.errorCode)
      sdk._onInitFailed.Invoke({*answer.errorCode, answer.errorMessage});
    else
      sdk._onInitSuccess.Invoke({});
  });
}

Engine::Event<const LevelPlayConfiguration&>& LevelPlay::OnInitSuccess() { return StandIn::Current()._onInitSuccess; }

Engine::Event<const LevelPlayInitError&>& LevelPlay::OnInitFailed() { return StandIn::Current()._onInitFailed; }

// ---- full-screen ads ----

LevelPlayFullScreenAd::LevelPlayFullScreenAd(std::shared_ptr<Detail::AdState> state)
    : OnAdLoaded(state->OnAdLoaded),
      OnAdLoadFailed(state->OnAdLoadFailed),
      OnAdDisplayed(state->OnAdDisplayed),
      OnAdDisplayFailed(state->OnAdDisplayFailed),
      OnAdClicked(state->OnAdClicked),
      OnAdClosed(state->OnAdClosed),
      OnAdInfoChanged(state->OnAdInfoChanged),
      _state(std::move(state)) {}

// Silences pending answers as DestroyAd does, but adds no DestroyAd entry to the log.
LevelPlayFullScreenAd::~LevelPlayFullScreenAd() { _state->alive = false; }

void LevelPlayFullScreenAd::LoadAd() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("LoadAd", _state->adUnitId);
  // A destroyed ad still logs the call but starts no load.
  if (_state->alive) sdk.Load(_state);
}

void LevelPlayFullScreenAd::ShowAd(const std::optional<std::string>& placementName) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("ShowAd", _state->adUnitId, Optional(placementName));
  // Show clears the loaded flag, so a second show without a load in between ends in
  // OnAdDisplayFailed.
  if (_state->alive) sdk.Show(_state, placementName);
}

bool LevelPlayFullScreenAd::IsAdReady() const {
  // The script is read on each call, so a changed ready value counts at once. A unit without an
  // entry is ready by default, which leaves the two flags to decide.
  return _state->alive && _state->loaded && StandIn::Current().UnitScript(_state->adUnitId).ready;
}

void LevelPlayFullScreenAd::DestroyAd() {
  StandIn::Current()._calls.Record("DestroyAd", _state->adUnitId);
  // Nothing sets this flag again, so later LoadAd and ShowAd calls are only logged.
  _state->alive = false;
  _state->loaded = false;
}

// The base is built first, so _state is set by the time OnAdRewarded binds to it. The format text
// matters: StandIn::Show plays the reward step only for "rewarded".
LevelPlayRewardedAd::LevelPlayRewardedAd(std::string_view adUnitId)
    : LevelPlayFullScreenAd(StandIn::Current().NewAd(adUnitId, "rewarded")), OnAdRewarded(_state->OnAdRewarded) {
  StandIn::Current()._calls.Record("LevelPlayRewardedAd", adUnitId);
}

LevelPlayInterstitialAd::LevelPlayInterstitialAd(std::string_view adUnitId)
    : LevelPlayFullScreenAd(StandIn::Current().NewAd(adUnitId, "interstitial")) {
  StandIn::Current()._calls.Record("LevelPlayInterstitialAd", adUnitId);
}

namespace {
// Compares whole names exactly, case included; an empty list caps nothing.
bool Capped(std::string_view placementName) {
  for (const std::string& p : StandIn::Current().script().cappedPlacements)
    if (p == placementName) return true;
  return false;
}
}  // namespace

bool LevelPlayRewardedAd::IsPlacementCapped(std::string_view placementName) { return Capped(placementName); }

bool LevelPlayInterstitialAd::IsPlacementCapped(std::string_view placementName) { return Capped(placementName); }

// ---- banners ----

LevelPlayAdSize LevelPlayAdSize::CreateAdaptiveAdSize(int width) {
  // Any negative width, not just -1, takes the screen's width with its fraction dropped. With the
  // default script -1 gives 360 by 50, and a width of 320 gives 320 by 50.
  const float screen = IronSource::Agent().getDeviceScreenWidth();
  const int w = width < 0 ? static_cast<int>(screen) : width;
  return {"ADAPTIVE", w, static_cast<int>(IronSource::Agent().getMaximalAdaptiveHeight(static_cast<float>(w))), true};
}

// The presets have the type they belong to, which is still incomplete inside its own body, so they
// are defined out here.
const LevelPlayAdSize LevelPlayAdSize::BANNER{"BANNER", 320, 50, false};
const LevelPlayAdSize LevelPlayAdSize::LARGE{"LARGE", 320, 90, false};
const LevelPlayAdSize LevelPlayAdSize::MEDIUM_RECTANGLE{"MEDIUM_RECTANGLE", 300, 250, false};

const LevelPlayBannerPosition LevelPlayBannerPosition::TopCenter{"TopCenter"};
const LevelPlayBannerPosition LevelPlayBannerPosition::Center{"Center"};
const LevelPlayBannerPosition LevelPlayBannerPosition::BottomCenter{"BottomCenter"};

// Binds references only; the derived class must keep the state alive for as long as the events are
// used.
ILevelPlayBannerAd::ILevelPlayBannerAd(Detail::AdState& state)
    : OnAdLoaded(state.OnAdLoaded),
      OnAdLoadFailed(state.OnAdLoadFailed),
      OnAdClicked(state.OnAdClicked),
      OnAdDisplayed(state.OnAdDisplayed),
      OnAdDisplayFailed(state.OnAdDisplayFailed),
      OnAdExpanded(state.OnAdExpanded),
      OnAdCollapsed(state.OnAdCollapsed),
      OnAdLeftApplication(state.OnAdLeftApplication) {}

LevelPlayBannerAd::LevelPlayBannerAd(std::string_view adUnitId, const LevelPlayAdSize& size,
                                     const LevelPlayBannerPosition& position,
                                     const std::optional<std::string>& placementName, bool displayOnLoad,
                                     bool respectSafeArea)
    : LevelPlayBannerAd(StandIn::Current().NewAd(adUnitId, "banner"), size, position, placementName, displayOnLoad,
                        respectSafeArea) {}

// The base binds to the state before the pointer moves into _state. The move passes on ownership
// and leaves the AdState at its address, so those references stay valid.
LevelPlayBannerAd::LevelPlayBannerAd(std::shared_ptr<Detail::AdState> state, const LevelPlayAdSize& size,
                                     const LevelPlayBannerPosition& position,
                                     const std::optional<std::string>& placementName, bool displayOnLoad,
                                     bool respectSafeArea)
    : ILevelPlayBannerAd(*state), _state(std::move(state)) {
  // Read when a load answers: if set, StandIn::Load displays the banner without a ShowAd call.
  _state->displayOnLoad = displayOnLoad;
  Engine::JsonValue where = position.Description;
  // A custom position is logged by its coordinates in place of its description, so (10, 20)
  // becomes an object with x 10 and y 20.
  if (position.Position)
    where = {{"x", Engine::Json::Float(position.Position->x)}, {"y", Engine::Json::Float(position.Position->y)}};
  StandIn::Current()._calls.Record("LevelPlayBannerAd", _state->adUnitId, size.Description, where,
                                   Optional(placementName), displayOnLoad, respectSafeArea);
}

LevelPlayBannerAd::~LevelPlayBannerAd() { _state->alive = false; }

void LevelPlayBannerAd::LoadAd() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("LoadAd", _state->adUnitId);
  if (_state->alive) sdk.Load(_state);
}

void LevelPlayBannerAd::ShowAd() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("ShowAd", _state->adUnitId);
  if (_state->alive) sdk.Show(_state, std::nullopt);
}

// Leaves the alive and loaded flags as they are, so pending callbacks still arrive while the
// banner is hidden.
void LevelPlayBannerAd::HideAd() { StandIn::Current()._calls.Record("HideAd", _state->adUnitId); }

void LevelPlayBannerAd::DestroyAd() {
  StandIn::Current()._calls.Record("DestroyAd", _state->adUnitId);
  _state->alive = false;
  _state->loaded = false;
}

// The log entry is the whole effect; no refresh is simulated, so later callbacks don't change.
void LevelPlayBannerAd::PauseAutoRefresh() { StandIn::Current()._calls.Record("PauseAutoRefresh", _state->adUnitId); }

void LevelPlayBannerAd::ResumeAutoRefresh() { StandIn::Current()._calls.Record("ResumeAutoRefresh", _state->adUnitId); }

}  // namespace Sdk::Ads
