// AppsFlyer as its callers see it: initialisation with a conversion-data listener, the debug,
// customer-id and TCF switches, the start of measuring (after which the conversion data reaches
// the listener), in-app events, ad revenue, the uninstall token and the request and in-app
// response events. Events and ad revenue also go to the events log (sdk "appsflyer"). The
// stand-in's controls are in StandIn.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/CallLog.h"

namespace Sdk::AppsFlyer {

// Receives the attribution of this install. Data and errors arrive as the SDK's texts (data as a
// JSON object's text), on whatever thread the SDK delivers them.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class MediationNetwork { IronSource };

struct AFAdRevenueData {
  AFAdRevenueData(std::string monetizationNetwork, Sdk::AppsFlyer::MediationNetwork mediationNetwork,
                  std::string currencyIso4217Code, double eventRevenue)
      : MonetizationNetwork(std::move(monetizationNetwork)),
        MediationNetwork(mediationNetwork),
        CurrencyIso4217Code(std::move(currencyIso4217Code)),
        EventRevenue(eventRevenue) {}

  std::string MonetizationNetwork;
  Sdk::AppsFlyer::MediationNetwork MediationNetwork;
  std::string CurrencyIso4217Code;
  double EventRevenue;
};

// The answer to one of the SDK's requests to its servers.
struct AppsFlyerRequestEventArgs {
  int StatusCode = 0;
  std::string ErrorDescription;
};

class AppsFlyer {
 public:
  // The SDK keeps a weak link to the listener: a listener gone by the time the data comes hears
  // nothing.
  static void initSDK(std::string_view devKey, std::string_view appId,
                      const std::shared_ptr<IAppsFlyerConversionData>& listener);
  static void setIsDebug(bool debug);
  static void setCustomerUserId(std::string_view id);
  static void enableTCFDataCollection(bool enable);
  // Starts measuring; throws std::logic_error before initSDK. The scripted conversion data, if
  // any, follows.
  static void startSDK();
  static void sendEvent(std::string_view name, const TextMap& values);
  static void logAdRevenue(const AFAdRevenueData& data, const OptionalTextMap& additionalParameters);
  static void updateServerUninstallToken(std::string_view token);
  // The answer to the start's request, and to each in-app event.
  static Engine::Event<const AppsFlyerRequestEventArgs&>& OnRequestResponse();
  static Engine::Event<const AppsFlyerRequestEventArgs&>& OnInAppResponse();
};

}  // namespace Sdk::AppsFlyer

ENGINE_ENUM_NAMES(Sdk::AppsFlyer::MediationNetwork, IronSource)
