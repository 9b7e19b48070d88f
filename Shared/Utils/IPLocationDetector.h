// Asks an IP-geolocation web service where the device's public address lies and keeps the last
// answer, for a caller to read later. The service's host and API key are settings handed in from
// outside (the app's device settings); the key travels only in the request's query, which the HTTP
// client never logs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Http.h"
#include "Platform/Engine/Json.h"

namespace Shared::Utils {

class IPLocationDetector : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Utils.IPLocationDetector")

 public:
  static constexpr std::string_view TAG = "IPLocationDetector";

  // The service's answer; every field is text, latitude and longitude included.
  struct Country {
    std::string businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp, lat, lon,
        org, query, region, status;

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("businessName", &Country::businessName),
                        Engine::Json::Field("businessWebsite", &Country::businessWebsite),
                        Engine::Json::Field("city", &Country::city),
                        Engine::Json::Field("continent", &Country::continent),
                        Engine::Json::Field("country", &Country::country),
                        Engine::Json::Field("countryCode", &Country::countryCode),
                        Engine::Json::Field("ipName", &Country::ipName),
                        Engine::Json::Field("ipType", &Country::ipType),
                        Engine::Json::Field("isp", &Country::isp),
                        Engine::Json::Field("lat", &Country::lat),
                        Engine::Json::Field("lon", &Country::lon),
                        Engine::Json::Field("org", &Country::org),
                        Engine::Json::Field("query", &Country::query),
                        Engine::Json::Field("region", &Country::region),
                        Engine::Json::Field("status", &Country::status)};
    }
    // Reads the fields of the same names; other keys are ignored and missing ones stay empty.
    // The service sends numbers for some fields, which are kept as their JSON text.
    static Country FromJson(const Engine::JsonValue& j);
    // The record as JSON.
    std::string ToString() const;
  };

  // Where the service lives and the key it wants. `host` may carry its scheme and port
  // ("http://127.0.0.1:8080"); without a scheme the request goes over HTTPS.
  struct Settings {
    std::string host;
    std::string key;
  };

  // Created on first use, on a persistent object named "IPLocationDetector"; then the same one.
  static IPLocationDetector& Instance();

  void SetSettings(Settings settings) { _settings = std::move(settings); }
  // Starts one request and returns at once; the answer, when it comes, replaces the stored one.
  // Without a host nothing is asked (logged).
  void DetectCountry();
  // The last answer; none until one arrives.
  const std::optional<Country>& country() const { return _country; }

 private:
  static Engine::Routine Detect(Engine::Ref<IPLocationDetector> self, std::string url, std::string key);
  std::string EndpointUrl() const;

  Settings _settings;
  std::optional<Country> _country;
};

}  // namespace Shared::Utils
