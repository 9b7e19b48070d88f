// The build's feature switches: one flag per integration or feature the app carries, fixed at
// build time, and the same flags by build-symbol name.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Shared {

// Switch values by build-symbol name, in a fixed order.
class SharedSymbolTable {
 public:
  using Entry = std::pair<std::string_view, bool>;
  // Must match the number of rows in Enables. One row more does not compile, but one row fewer
  // does, and leaves a last entry with an empty name and the value false.
  static constexpr std::size_t kSize = 30;

  // Being constexpr, it lets Enables be built at compile time. The entries hold views of the
  // names, not copies, so the names must outlive the table, as string literals do.
  constexpr explicit SharedSymbolTable(std::array<Entry, kSize> entries) : _entries(entries) {}
  // A symbol that is not listed throws std::out_of_range.
  bool operator[](std::string_view symbol) const {
    // A linear search with an exact, case-sensitive comparison: "GOOGLE_PLAY" is found,
    // "google_play" throws. If a name were listed twice, the first row would win.
    for (const auto& [name, value] : _entries)
      if (name == symbol) return value;
    throw std::out_of_range("SharedSymbols.Enables: no symbol " + std::string(symbol));
  }
  // Tells whether a symbol is listed, not whether it is on: "HUAWEI" gives true here and false
  // from operator[]. Ask this first for a name that may be unknown, to avoid the exception.
  constexpr bool Contains(std::string_view symbol) const {
    for (const auto& [name, value] : _entries)
      if (name == symbol) return true;
    return false;
  }
  constexpr std::size_t size() const { return kSize; }
  // Iteration gives the name and value pairs in the order of the rows.
  constexpr auto begin() const { return _entries.begin(); }
  constexpr auto end() const { return _entries.end(); }

 private:
  std::array<Entry, kSize> _entries;
};

// The switches are compile-time constants, so they can steer if constexpr as well as ordinary
// tests. Enables is filled from the same constants, so changing a flag changes both forms. A new
// flag is not listed by itself: it needs its own row there and a larger kSize.
class SharedSymbols {
 public:
  // Has no row in Enables, so it can be read only through this constant.
  static constexpr bool IsDevelopment = false;
  // The store flags are independent constants and nothing here makes them exclude one another. Of
  // the App Store, Google Play and Huawei flags, only GooglePlayEnable is on.
  static constexpr bool AppStoreEnable = false;
  static constexpr bool AppStoreChinaEnable = false;
  static constexpr bool GooglePlayEnable = true;
  static constexpr bool HuaweiEnable = false;
  static constexpr bool FacebookInstantEnable = false;
  static constexpr bool LevelPlayEnable = true;
  static constexpr bool ApsEnable = true;
  static constexpr bool TopOnEnable = false;
  static constexpr bool AudioMobEnable = false;
  // This flag and AudioGadsmeEnable have no rows in Enables. The symbols "ODEEO_AUDIO" and
  // "GADSME_AUDIO" read OdeeoEnable and GadsmeAudioEnable, which are set separately below.
  static constexpr bool AudioOdeeoEnable = false;
  static constexpr bool AudioGadsmeEnable = false;
  static constexpr bool InPlayGadsmeEnable = false;
  // Has no row in Enables either; the symbol "ADVERTY" reads AdvertyEnable.
  static constexpr bool InPlayAdvertyEnable = false;
  static constexpr bool UmpEnable = true;
  static constexpr bool FirebaseEnable = true;
  static constexpr bool FirebaseWebEnable = false;
  static constexpr bool DevToDevEnable = false;
  static constexpr bool AdjustEnable = false;
  static constexpr bool AppMetricaEnable = true;
  static constexpr bool AudioAdEnable = false;
  static constexpr bool FacebookSdkEnable = true;
  static constexpr bool FanEnable = true;
  static constexpr bool InAppUpdateEnable = true;
  static constexpr bool BrightDataEnable = false;
  static constexpr bool BigoEnable = true;
  static constexpr bool OdeeoEnable = false;
  static constexpr bool GadsmeAudioEnable = false;
  static constexpr bool AdvertyEnable = false;
  static constexpr bool PremiumDialogEnable = false;
  static constexpr bool UserRatingEnable = true;
  static constexpr bool InPlayAdEnable = false;
  static constexpr bool AppShareEnable = false;
  static constexpr bool PubmaticEnable = false;

  // The switches by build symbol, in the order the symbols are listed.
  static constexpr SharedSymbolTable Enables{{{
      {"APPSTORE", AppStoreEnable},
      {"APPSTORE_CHINA", AppStoreChinaEnable},
      {"GOOGLE_PLAY", GooglePlayEnable},
      {"HUAWEI", HuaweiEnable},
      {"FACEBOOK_INSTANT", FacebookInstantEnable},
      {"LEVEL_PLAY", LevelPlayEnable},
      {"APS", ApsEnable},
      {"TOPON", TopOnEnable},
      {"USING_UMP", UmpEnable},
      {"FIREBASE", FirebaseEnable},
      {"FIREBASE_WEBGL", FirebaseWebEnable},
      {"DEV_TO_DEV", DevToDevEnable},
      {"ADJUST", AdjustEnable},
      {"APPMETRICA", AppMetricaEnable},
      {"AUDIO_ADS", AudioAdEnable},
      {"FACEBOOK_SDK", FacebookSdkEnable},
      {"BRIGHT_DATA_SDK", BrightDataEnable},
      {"FAN", FanEnable},
      {"BIGO", BigoEnable},
      {"ODEEO_AUDIO", OdeeoEnable},
      {"GADSME_AUDIO", GadsmeAudioEnable},
      {"AUDIO_MOB", AudioMobEnable},
      {"ADVERTY", AdvertyEnable},
      {"GADSME", InPlayGadsmeEnable},
      {"PREMIUM_DIALOG", PremiumDialogEnable},
      {"USER_RATING", UserRatingEnable},
      {"INPLAY_ADS", InPlayAdEnable},
      {"APP_SHARE", AppShareEnable},
      {"IN_APP_UPDATE", InAppUpdateEnable},
      {"PUBMATIC", PubmaticEnable},
  }}};
};

}  // namespace Shared
