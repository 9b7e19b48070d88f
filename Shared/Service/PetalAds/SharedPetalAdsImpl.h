// The bridge stub of a further ad network: its consent and SDK version texts come from a bridge
// instance when one is set (none is), else say that they are not implemented.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Shared::Service::PetalAds {

class ISharedPetalAds {
 public:
  virtual ~ISharedPetalAds() = default;
  virtual std::string Consent() const = 0;
  virtual std::string SdkVersion() const = 0;
};

class SharedPetalAdsImpl {
 public:
  static constexpr std::string_view TAG = "SharedPetalAdsImpl";

  static std::string Consent();
  static std::string SdkVersion();
  // Both texts by name, logged at info level in builds with the development log.
  static std::map<std::string, std::string> Debug();

  // The bridge; nothing sets it in this system.
  static void SetInstance(ISharedPetalAds* instance) { Instance() = instance; }

 private:
  static ISharedPetalAds*& Instance() {
    static ISharedPetalAds* instance = nullptr;
    return instance;
  }
};

}  // namespace Shared::Service::PetalAds
