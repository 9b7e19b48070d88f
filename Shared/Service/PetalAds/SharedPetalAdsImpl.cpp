/*
 * Answers each query through the bridge pointer when it is set and with a fixed text otherwise, so
 * callers get a string either way.
 */
#include "Shared/Service/PetalAds/SharedPetalAdsImpl.h"

#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::PetalAds {

std::string SharedPetalAdsImpl::Consent() {
  if (ISharedPetalAds* instance = Instance()) return instance->Consent();
  return "Consent: Not Implemented";
}

std::string SharedPetalAdsImpl::SdkVersion() {
  if (ISharedPetalAds* instance = Instance()) return instance->SdkVersion();
  return "SdkVersion: Not Implemented";
}

std::map<std::string, std::string> SharedPetalAdsImpl::Debug() {
  // Goes through the two methods above, so without a bridge the map still holds both keys, with
  // the fallback texts as values.
  std::map<std::string, std::string> values{{"Consent", Consent()}, {"SdkVersion", SdkVersion()}};
  SHARED_LOG(std::string(TAG) + " Consent=" + values["Consent"] + " SdkVersion=" + values["SdkVersion"]);
  return values;
}

}  // namespace Shared::Service::PetalAds
