/*
 * Supplies the framework's screens as shared constants, each made on the first call of its
 * accessor and returned by reference afterwards.
 */
#include "Shared/Service/Tracking/TrackingScreen.h"

namespace Shared::Service::Tracking {

const TrackingScreen& TrackingScreen::Unknown() {
  // A function-local static is initialised once even when threads race for it, and is ready
  // whenever another static's initialiser asks for it.
  static const TrackingScreen v("unknown");
  return v;
}
const TrackingScreen& TrackingScreen::Loading() {
  static const TrackingScreen v("loading");
  return v;
}
const TrackingScreen& TrackingScreen::FakeRating() {
  static const TrackingScreen v("fake_rating");
  return v;
}
const TrackingScreen& TrackingScreen::Ump() {
  static const TrackingScreen v("ump");
  return v;
}
const TrackingScreen& TrackingScreen::AskAge() {
  static const TrackingScreen v("ask_age");
  return v;
}
const TrackingScreen& TrackingScreen::PrivacyPurchase() {
  static const TrackingScreen v("privacy_purchase");
  return v;
}
const TrackingScreen& TrackingScreen::ParentPermission() {
  static const TrackingScreen v("parent_permission");
  return v;
}

}  // namespace Shared::Service::Tracking
