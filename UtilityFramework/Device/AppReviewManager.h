// Opens the app's page of the Android app store.
#pragma once

#include <string_view>

#include "UtilityFramework/Singleton/SingletonBehaviour.h"

class AppReviewManager : public SingletonBehaviour<AppReviewManager> {
  ENGINE_COMPONENT("AppReviewManager")

 public:
  // The page is the running app's; the store id is not needed on Android.
  void RateAndReview(std::string_view appStoreId) { DirectlyOpen(appStoreId); }
  void DirectlyOpen(std::string_view appStoreId);
};
