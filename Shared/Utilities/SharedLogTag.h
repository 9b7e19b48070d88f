// The shared vocabulary of log tags, in declaration order. A member's name joins the parts of its
// tag with N ("AdjustNFirebase" is "[Adjust,Firebase]"); a name ending in "_" is the single-text
// twin of the list of the same name. Bracketed and bare tags both occur and are used as they stand.
#pragma once

#include <array>
#include <string_view>

namespace Shared::Utilities {

// Holds log tags as compile-time constants, so that callers share one spelling instead of
// repeating literals. Most are a single text; some are arrays whose elements are separate tags, to
// be handed on one by one, where a single text packs its parts into one pair of brackets. The two
// shapes have different types and cannot replace each other without a change at the caller. The
// views point at string literals, which live as long as the program, so they can be kept without
// copying. Changing a text changes what log searches must look for.
struct SharedLogTag {
  static constexpr std::string_view UIBind = "[UIBind]";
  // Bare, so a search for "[Ioc]" would not find it; the brackets belong to the text and nothing
  // in this struct adds them.
  static constexpr std::string_view Ioc = "Ioc";
  static constexpr std::string_view Tutorial = "Tutorial";
  static constexpr std::string_view Loading = "Loading";
  static constexpr std::string_view RemoteConfig = "[RemoteConfig]";
  // Lower case, unlike its name; an exact comparison with "Version" fails.
  static constexpr std::string_view Version = "version";
  // Lower case here and in the lists that contain it, while the joined texts TrackingNAdjustNIap_
  // and S2SNIap_ write "Iap". A case-sensitive search for one spelling misses the other.
  static constexpr std::string_view Iap = "[iap]";
  static constexpr std::string_view ParentControl = "[ParentControl]";
  static constexpr std::string_view ParentControlNAppLovin = "[ParentControl,AppLovin]";
  static constexpr std::string_view ParentControlNAdverty = "[ParentControl,Adverty]";
  static constexpr std::string_view ParentControlNBidMachine = "[ParentControl,BidMachine]";
  static constexpr std::string_view ParentControlNGadsme = "[ParentControl,Gadsme]";
  static constexpr std::string_view ParentControlNHyBid = "[ParentControl,HyBid]";
  static constexpr std::string_view ParentControlNInMobi = "[ParentControl,InMobi]";
  // One part of the name becomes two parts of the text: the "Or" turns into a comma.
  static constexpr std::string_view ParentControlNInneractiveAdOrFyber = "[ParentControl,InneractiveAd,Fyber]";
  static constexpr std::string_view ParentControlNLevelPlay = "[ParentControl,LevelPlay]";
  static constexpr std::string_view ParentControlNSmaato = "[ParentControl,Smaato]";
  static constexpr std::string_view ParentControlNMobileFuse = "[ParentControl,MobileFuse]";
  static constexpr std::string_view Ump = "[Ump]";
  static constexpr std::string_view UmpNFyber = "[Ump,Fyber]";
  static constexpr std::string_view UmpNOdeeo = "[Ump,Odeeo]";
  static constexpr std::string_view UmpNLevelPlay = "[Ump,LevelPlay]";
  static constexpr std::string_view UmpNInMobi = "[Ump,InMobi]";
  static constexpr std::string_view UmpNFirebase = "[Ump,Firebase]";
  static constexpr std::string_view UmpNAudioMob = "[Ump,AudioMob]";
  static constexpr std::string_view UmpNAdverty = "[Ump,Adverty]";
  static constexpr std::string_view Adjust = "[Adjust]";
  static constexpr std::string_view AdjustNAppMetrica = "[Adjust,AppMetrica]";
  static constexpr std::string_view AdjustNReferrerNXiaomi = "[Adjust,Referrer,Xiaomi]";
  static constexpr std::string_view AdjustNReferrerNSamsung = "[Adjust,Referrer,Samsung]";
  static constexpr std::string_view AdjustNReferrerNVivo = "[Adjust,Referrer,Vivo]";
  static constexpr std::string_view Bright = "[Bright]";
  static constexpr std::string_view AdjustNFirebase = "[Adjust,Firebase]";
  // Two complete tags, equal to Ump and Adjust, each with its own brackets. The size in the type
  // must follow the list: an extra element does not compile, while a missing one leaves an empty
  // view at the end.
  static constexpr std::array<std::string_view, 2> UmpNAdjust = {"[Ump]", "[Adjust]"};
  // Contains neither "[Ump]" nor "[Adjust]" as a substring, so a search for either bracketed tag
  // finds the list's elements but not this text.
  static constexpr std::string_view UmpNAdjust_ = "[Ump,Adjust]";
  // Bare when alone but inside brackets in AdQualityNLevelPlay; a search without brackets matches
  // both.
  static constexpr std::string_view AdQuality = "AdQuality";
  static constexpr std::string_view LevelPlay = "LevelPlay";
  static constexpr std::string_view UserPropertyNLevelPlay = "[UserProperty,LevelPlay]";
  static constexpr std::string_view AdQualityNLevelPlay = "[AdQuality,LevelPlay]";
  static constexpr std::string_view AppMetrica = "[AppMetrica]";
  static constexpr std::string_view UserPropertyNAppMetrica = "[UserProperty,AppMetrica]";
  static constexpr std::string_view Facebook = "[Facebook]";
  static constexpr std::string_view Fyber = "Fyber";
  // Mixes a bare and a bracketed tag because each element repeats the single constant as it
  // stands. The order is the reverse of UmpNFyber, which is one joined text.
  static constexpr std::array<std::string_view, 2> FyberNUmp = {"Fyber", "[Ump]"};
  static constexpr std::string_view Firebase = "Firebase";
  static constexpr std::string_view FirebaseNMessaging = "[Firebase,Messaging]";
  static constexpr std::string_view FirebaseNMessagingNAppsFlyer = "[Firebase,Messaging,AppsFlyer]";
  static constexpr std::string_view FirebaseNS2S = "[Firebase,S2S]";
  static constexpr std::string_view UserPropertyNFirebase = "[UserProperty,Firebase]";
  // The name says Config, the text RemoteConfig, so a search for that word finds this tag together
  // with the RemoteConfig one.
  static constexpr std::string_view FirebaseNConfig = "[Firebase,RemoteConfig]";
  static constexpr std::string_view Tracking = "[Tracking]";
  static constexpr std::string_view TrackingNAppMetrica = "[Tracking,AppMetrica]";
  static constexpr std::string_view TrackingNFirebase = "[Tracking,Firebase]";
  static constexpr std::string_view TrackingNS2S = "[Tracking,S2S]";
  static constexpr std::string_view TrackingNInterrupt = "[Tracking,Interrupt]";
  static constexpr std::string_view TrackingNMmp = "[Tracking,Mmp]";
  static constexpr std::string_view TrackingNMmpNAdjust = "[Tracking,Mmp,Adjust]";
  static constexpr std::string_view TrackingNMmpNAppsFlyer = "[Tracking,Mmp,AppsFlyer]";
  // The elements repeat Tracking, Adjust and Iap; they are written out rather than taken from
  // those constants, so a change to one of them has to be made here too.
  static constexpr std::array<std::string_view, 3> TrackingNAdjustNIap = {"[Tracking]", "[Adjust]", "[iap]"};
  static constexpr std::string_view TrackingNAdjustNIap_ = "[Tracking,Adjust,Iap]";
  // The last element is "Ad", singular and bare, though the name ends in Ads; the joined texts for
  // Ads below use the singular as well.
  static constexpr std::array<std::string_view, 3> TrackingNAdjustNAds = {"[Tracking]", "[Adjust]", "Ad"};
  static constexpr std::string_view TrackingNAdjustNAds_ = "[Tracking,Adjust,Ad]";
  // Ends in "_" without a list of the same name beside it, so there is no array form to switch to.
  static constexpr std::string_view TrackingNAppsFlyerNAds_ = "[Tracking,AppsFlyer,Ad]";
  static constexpr std::string_view AppsFlyer = "[AppsFlyer]";
  static constexpr std::string_view AppsFlyerNAppMetrica = "[AppsFlyer,AppMetrica]";
  static constexpr std::string_view Odeeo = "Odeeo";
  static constexpr std::string_view AudioMob = "AudioMob";
  static constexpr std::string_view Gadsme = "[Gadsme]";
  static constexpr std::string_view AudioAds = "[AudioAds]";
  static constexpr std::string_view AudioAdsNOdeoo = "[AudioAds,Odeeo]";
  static constexpr std::string_view AudioAdsNAudioMob = "[AudioAds,AudioMob]";
  static constexpr std::string_view AudioAdsNGadsme = "[AudioAds,Gadsme]";
  static constexpr std::string_view InPlayAds = "[InPlayAds]";
  static constexpr std::string_view InPlayAdsNGadsme = "[InPlayAds,Gadsme]";
  static constexpr std::string_view Adverty = "Adverty";
  static constexpr std::string_view InPlayAdsNAdverty = "[InPlayAds,Adverty]";
  static constexpr std::string_view InAppUpdate = "[InAppUpdate]";
  static constexpr std::string_view StoreRating = "StoreRating";
  static constexpr std::string_view Privacy = "Privacy";
  static constexpr std::string_view Repository = "Repository";
  // The "In" of the name has no counterpart in the elements, which equal RemoteConfig and
  // Repository.
  static constexpr std::array<std::string_view, 2> RemoteConfigNInRepository = {"[RemoteConfig]", "Repository"};
  static constexpr std::string_view Session = "Session";
  static constexpr std::array<std::string_view, 2> SessionNRemoteConfig = {"Session", "[RemoteConfig]"};
  static constexpr std::string_view S2S = "S2S";
  static constexpr std::array<std::string_view, 2> S2SNIap = {"S2S", "[iap]"};
  // Joins the parts with "Iap" capitalised, where the list above carries "[iap]"; the two forms
  // differ in more than their brackets.
  static constexpr std::string_view S2SNIap_ = "[S2S,Iap]";
  // "Ad" has no constant of its own in this struct; it occurs only as a list element or inside a
  // joined text.
  static constexpr std::array<std::string_view, 2> AdNLevelPlay = {"Ad", "LevelPlay"};
  static constexpr std::string_view AdNLevelPlay_ = "[Ad,LevelPlay]";
  static constexpr std::string_view AdNLevelPlayNMoloco = "[Ad,LevelPlay,Moloco]";
  static constexpr std::string_view AdNLevelPlayNAps = "[Ad,LevelPlay,Aps]";
  static constexpr std::string_view AdNLevelPlayNUmp = "[Ad,LevelPlay,Ump]";
  // Goes from the general to the specific, and its first two elements are those of AdNLevelPlay,
  // so entries tagged with either list share these tags.
  static constexpr std::array<std::string_view, 3> AdNLevelPlayNBanner = {"Ad", "LevelPlay", "Banner"};
  static constexpr std::string_view AdNLevelPlayNBanner_ = "[Ad,LevelPlay,Banner]";
  static constexpr std::string_view AdNLevelPlayNMrec = "[Ad,LevelPlay,Mrec]";
  // Leaves out the LevelPlay part, so a search for LevelPlay does not find it; AdNInterstitial is
  // built the same way.
  static constexpr std::string_view AdNBanner = "[Ad,Banner]";
  // Extends AdNLevelPlayNBanner by a fourth element; the array size is part of the type, so a
  // function taking an array of three does not accept it.
  static constexpr std::array<std::string_view, 4> AdNLevelPlayNBannerNAps = {"Ad", "LevelPlay", "Banner", "Aps"};
  static constexpr std::string_view AdNLevelPlayNBannerNAps_ = "[Ad,LevelPlay,Banner,Aps]";
  static constexpr std::string_view AdNLevelPlayNMrecNAps = "[Ad,LevelPlay,Mrec,Aps]";
  static constexpr std::array<std::string_view, 3> AdNLevelPlayNInterstitial = {"Ad", "LevelPlay", "Interstitial"};
  static constexpr std::string_view AdNLevelPlayNInterstitial_ = "[Ad,LevelPlay,Interstitial]";
  static constexpr std::string_view AdNInterstitial = "[Ad,Interstitial]";
  // A single text without the "_", since no list of this name exists; the matching Reward entry is
  // a list instead, so the two are not interchangeable at a call.
  static constexpr std::string_view AdNLevelPlayNInterstitialNAps = "[Ad,LevelPlay,Interstitial,Aps]";
  static constexpr std::array<std::string_view, 3> AdNLevelPlayNReward = {"Ad", "LevelPlay", "Reward"};
  static constexpr std::string_view AdNLevelPlayNReward_ = "[Ad,LevelPlay,Reward]";
  // Exists only as a list; code that needs one text has no joined form of it here.
  static constexpr std::array<std::string_view, 4> AdNLevelPlayNRewardNAps = {"Ad", "LevelPlay", "Reward", "Aps"};
  static constexpr std::string_view Audio = "[Audio]";
  static constexpr std::string_view TrackingAuthorization = "[TrackingAuthorization]";
  static constexpr std::string_view TrackingAuthorizationNFan = "[TrackingAuthorization,Fan]";
  static constexpr std::string_view AdNLevelPlayNBigo = "[Ad,LevelPlay,Bigo]";
  static constexpr std::string_view CheatNTime = "[Cheat,Time]";
};

}  // namespace Shared::Utilities
