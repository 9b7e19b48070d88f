/*
 * Each format is a function-local static, built on its first call and then shared by reference, so
 * callers do not depend on the order in which source files initialise their globals.
 */
#include "Shared/Service/Tracking/AdUnit.h"

namespace Shared::Service::Tracking {

const AdUnit& AdUnit::Interstitial() {
  static const AdUnit v("interstitial");
  return v;
}
const AdUnit& AdUnit::Banner() {
  static const AdUnit v("banner");
  return v;
}
const AdUnit& AdUnit::Rewarded() {
  static const AdUnit v("rewarded");
  return v;
}
const AdUnit& AdUnit::Audio() {
  static const AdUnit v("audio");
  return v;
}
const AdUnit& AdUnit::Inplay() {
  static const AdUnit v("inplay");
  return v;
}
const AdUnit& AdUnit::Mrec() {
  static const AdUnit v("mrec");
  return v;
}

}  // namespace Shared::Service::Tracking
