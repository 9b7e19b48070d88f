// The ad services' static notifications of interstitial and rewarded shows.
#pragma once

#include "Platform/Engine/Event.h"

namespace Shared::Service::Ads {

// Gives senders and listeners one shared event per notification. Each accessor owns a
// function-local static, built on its first call and returned by reference, so callers in
// different source files reach the same object. Interstitial fake loading has its own pair,
// separate from the show events.
class AdEvents {
 public:
  static Engine::Event<>& OnInterstitialShowStartedEvent() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnInterstitialShowCompletedEvent() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnInterstitialAdFakeLoadingStartedEvent() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnInterstitialAdFakeLoadingCompletedEvent() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnRewardedAdShowStartedEvent() {
    static Engine::Event<> e;
    return e;
  }
  static Engine::Event<>& OnRewardedAdShowCompletedEvent() {
    static Engine::Event<> e;
    return e;
  }
};

}  // namespace Shared::Service::Ads
