/*
 * Checks the texts of the log tags against the names of their constants. A rule turns a name into
 * its bracketed text, and a table of exceptions holds the constants whose text departs from that
 * rule. For each listed constant the exception is looked up first, and the rule applies only when
 * there is none.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Shared/Utilities/SharedLogTag.h"

using Shared::Utilities::SharedLogTag;

namespace {

// "[" + the parts of the name (split at each N that starts a part, a trailing "_" dropped) + "]".
std::string FromName(std::string_view name) {
  // This has to come before the loop, or the underscore would be copied in front of the closing
  // bracket: "UmpNAdjust_" must give "[Ump,Adjust]".
  if (name.ends_with('_')) name.remove_suffix(1);
  std::string tag = "[";
  for (std::size_t i = 0; i < name.size(); ++i) {
    // An N separates only inside the name and in front of a capital from A to Z. "FirebaseNS2S"
    // therefore becomes "[Firebase,S2S]", while an N at the very start is kept as a letter. The
    // length check also keeps name[i + 1] within the name.
    bool separator = name[i] == 'N' && i > 0 && i + 1 < name.size() && name[i + 1] >= 'A' && name[i + 1] <= 'Z';
    tag += separator ? ',' : name[i];
  }
  return tag + "]";
}

// Pairs the spelling of a constant with its value, so the name used by the rule cannot differ from
// the constant that is read.
#define TAG(member) {#member, SharedLogTag::member}

TEST(SharedLogTagTest, TextsFollowTheirNamesUnlessGivenOtherwise) {
  // Entries depart from the rule in different ways: some have no brackets, "Version" and "Iap"
  // change case, and others replace a part, as FirebaseNConfig does with RemoteConfig. When a
  // tag's text is changed away from its name, its entry belongs here. The views point at string
  // literals, which last as long as the program.
  const std::map<std::string_view, std::string_view> given{
      {"Ioc", "Ioc"},
      {"Tutorial", "Tutorial"},
      {"Loading", "Loading"},
      {"Version", "version"},
      {"Iap", "[iap]"},
      {"ParentControlNInneractiveAdOrFyber", "[ParentControl,InneractiveAd,Fyber]"},
      {"AdQuality", "AdQuality"},
      {"LevelPlay", "LevelPlay"},
      {"Fyber", "Fyber"},
      {"Firebase", "Firebase"},
      {"FirebaseNConfig", "[Firebase,RemoteConfig]"},
      {"TrackingNAdjustNAds_", "[Tracking,Adjust,Ad]"},
      {"TrackingNAppsFlyerNAds_", "[Tracking,AppsFlyer,Ad]"},
      {"Odeeo", "Odeeo"},
      {"AudioMob", "AudioMob"},
      {"AudioAdsNOdeoo", "[AudioAds,Odeeo]"},
      {"Adverty", "Adverty"},
      {"StoreRating", "StoreRating"},
      {"Privacy", "Privacy"},
      {"Repository", "Repository"},
      {"Session", "Session"},
      {"S2S", "S2S"},
  };
  // Nothing collects the constants by itself, so a new one is checked only after it has been added
  // to this list. Their order does not matter, because each pair is checked on its own.
  const std::vector<std::pair<std::string_view, std::string_view>> members{
      TAG(UIBind), TAG(Ioc), TAG(Tutorial), TAG(Loading), TAG(RemoteConfig), TAG(Version), TAG(Iap),
      TAG(ParentControl), TAG(ParentControlNAppLovin), TAG(ParentControlNAdverty), TAG(ParentControlNBidMachine),
      TAG(ParentControlNGadsme), TAG(ParentControlNHyBid), TAG(ParentControlNInMobi),
      TAG(ParentControlNInneractiveAdOrFyber), TAG(ParentControlNLevelPlay), TAG(ParentControlNSmaato),
      TAG(ParentControlNMobileFuse), TAG(Ump), TAG(UmpNFyber), TAG(UmpNOdeeo), TAG(UmpNLevelPlay), TAG(UmpNInMobi),
      TAG(UmpNFirebase), TAG(UmpNAudioMob), TAG(UmpNAdverty), TAG(Adjust), TAG(AdjustNAppMetrica),
      TAG(AdjustNReferrerNXiaomi), TAG(AdjustNReferrerNSamsung), TAG(AdjustNReferrerNVivo), TAG(Bright),
      TAG(AdjustNFirebase), TAG(UmpNAdjust_), TAG(AdQuality), TAG(LevelPlay), TAG(UserPropertyNLevelPlay),
      TAG(AdQualityNLevelPlay), TAG(AppMetrica), TAG(UserPropertyNAppMetrica), TAG(Facebook), TAG(Fyber),
      TAG(Firebase), TAG(FirebaseNMessaging), TAG(FirebaseNMessagingNAppsFlyer), TAG(FirebaseNS2S),
      TAG(UserPropertyNFirebase), TAG(FirebaseNConfig), TAG(Tracking), TAG(TrackingNAppMetrica),
      TAG(TrackingNFirebase), TAG(TrackingNS2S), TAG(TrackingNInterrupt), TAG(TrackingNMmp),
      TAG(TrackingNMmpNAdjust), TAG(TrackingNMmpNAppsFlyer), TAG(TrackingNAdjustNIap_), TAG(TrackingNAdjustNAds_),
      TAG(TrackingNAppsFlyerNAds_), TAG(AppsFlyer), TAG(AppsFlyerNAppMetrica), TAG(Odeeo), TAG(AudioMob),
      TAG(Gadsme), TAG(AudioAds), TAG(AudioAdsNOdeoo), TAG(AudioAdsNAudioMob), TAG(AudioAdsNGadsme), TAG(InPlayAds),
      TAG(InPlayAdsNGadsme), TAG(Adverty), TAG(InPlayAdsNAdverty), TAG(InAppUpdate), TAG(StoreRating), TAG(Privacy),
      TAG(Repository), TAG(Session), TAG(S2S), TAG(S2SNIap_), TAG(AdNLevelPlay_), TAG(AdNLevelPlayNMoloco),
      TAG(AdNLevelPlayNAps), TAG(AdNLevelPlayNUmp), TAG(AdNLevelPlayNBanner_), TAG(AdNLevelPlayNMrec),
      TAG(AdNBanner), TAG(AdNLevelPlayNBannerNAps_), TAG(AdNLevelPlayNMrecNAps), TAG(AdNLevelPlayNInterstitial_),
      TAG(AdNInterstitial), TAG(AdNLevelPlayNInterstitialNAps), TAG(AdNLevelPlayNReward_), TAG(Audio),
      TAG(TrackingAuthorization), TAG(TrackingAuthorizationNFan), TAG(AdNLevelPlayNBigo), TAG(CheatNTime),
  };
  // Guards against a pair lost from the list, which the loop below could not notice. The number
  // has to be raised together with the list.
  EXPECT_EQ(members.size(), 97u);  // and 13 lists
  for (const auto& [name, value] : members) {
    auto special = given.find(name);
    // The name is added to the message because the two texts alone may not tell which constant
    // failed.
    EXPECT_EQ(value, special != given.end() ? special->second : FromName(name)) << name;
  }
}

}  // namespace
