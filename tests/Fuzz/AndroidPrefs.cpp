// The Android side's default shared preferences file as a phone's disk may hold it: read when
// the app points the bridge at its data folder, the consent keys asked for, an edit committed.
#include <string>

#include "FuzzSupport.h"
#include "Platform/Sdk/Android/Bridge.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshRuntime();
  const auto& folder = Fuzz::EmptyDataFolder();
  Fuzz::WriteFile(folder / "android_default_shared_prefs.json", Fuzz::Text(data, size));
  Sdk::Android::Bridge& bridge = Sdk::Android::Bridge::Current();
  bridge.UseDataFolder(folder);
  Sdk::Android::SharedPreferences prefs = bridge.GetDefaultSharedPreferences();
  // A value of the wrong kind (a number where a text belongs, or the other way round) is the
  // Java side's ClassCastException, which reaches the caller as a bridge error.
  const auto read = [](auto&& get) {
    try {
      get();
    } catch (const Sdk::Android::BridgeError&) {
    }
  };
  read([&] { prefs.getString("IABTCF_TCString", ""); });
  read([&] { prefs.getString("IABTCF_PurposeConsents", ""); });
  read([&] { prefs.getInt("IABTCF_gdprApplies", 0); });
  prefs.edit().putString("IABTCF_TCString", "fuzz").commit();
  bridge.UseDataFolder(folder);
  return 0;
}
