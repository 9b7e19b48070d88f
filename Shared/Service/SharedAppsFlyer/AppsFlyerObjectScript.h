// The behaviour on the persistent "AppsFlyerObject": on its first frame it initialises AppsFlyer
// with the app's dev key, this device as the customer and TCF consent collection on, then waits
// for the consent flow to end (UmpFlag) and starts the SDK once. It is also the SDK's
// conversion-data listener: conversion data goes on to AppMetrica as AppsFlyer's attribution.
//
// The SDK delivers conversion data on its own threads; the data is handed to the main thread
// before anything reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Entity/Config/Config.h"

namespace Shared::Service::SharedAppsFlyer {

class AppsFlyerObjectScript : public Core::IoC::IoCBehaviour, public Sdk::AppsFlyer::IAppsFlyerConversionData {
  ENGINE_COMPONENT("Shared.Service.SharedAppsFlyer.AppsFlyerObjectScript")

 public:
  void Inject(Core::IoC::Resolver& resolver) override;
  void Start() override;
  void OnDestroy() override;

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& /*error*/) override {}
  void onAppOpenAttribution(const std::string& /*attributionData*/) override {}
  void onAppOpenAttributionFailure(const std::string& /*error*/) override {}

#if defined(GULPORA_VERBOSE_LOG) && GULPORA_VERBOSE_LOG
  // A development check of the store id; throws std::invalid_argument for a missing or empty one.
  static void _ThrowIfAppStoreIdIsNullOrEmpty(const std::optional<std::string>& appStoreId);
#endif

 private:
  // Tests the consent flag once a frame; starts the SDK the first time it is up.
  static Engine::Routine CRStartWhenConsentEnds();
  // On the main thread.
  static void ReportConversionData(const std::string& conversionData);

  Entity::Config::IConfig* _config = nullptr;
  // The SDK holds its listener weakly: this handle owns nothing and expires with the behaviour.
  std::shared_ptr<Sdk::AppsFlyer::IAppsFlyerConversionData> _listener;
  Engine::Event<const Sdk::AppsFlyer::AppsFlyerRequestEventArgs&>::Subscription _requestResponse;
  Engine::Event<const Sdk::AppsFlyer::AppsFlyerRequestEventArgs&>::Subscription _inAppResponse;
};

}  // namespace Shared::Service::SharedAppsFlyer
