// The framework's helpers for device facts and small layout jobs: the persistent holder object,
// the Android id and default shared preferences, tablet and low-end tests, the build's version
// name and code, and dp-to-pixel conversion. Device facts are read once and kept with the runtime.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Utilities {

class SharedUtilities {
 public:
  // The app's Java class that answers the Android id.
  static constexpr std::string_view ClassUserInfoController = Sdk::Android::JavaClass::kUserInfoController;
  // Memory below which a device counts as low-end, in MB.
  static constexpr int kLowEndMemory = 3072;
  static constexpr double kTabletDiagonalInches = 6.5;

  // The persistent holder object, set by the installer.
  static Engine::SceneObject* SharedHolder();
  static void SetSharedHolder(Engine::SceneObject* holder);
  static Engine::SceneObject* GetSharedHolder() { return SharedHolder(); }

  // Asked of the Java side until it answers a non-empty id, then kept.
  static std::string GetAndroidId();
  // The Android default shared preferences (a bridge failure reaches the caller).
  static Sdk::Android::SharedPreferences GetDefaultSharedPreferences();
  static bool IsInternetReachability();

  // Screens over 6.5 inches diagonal, less than twice as long as wide; measured once.
  static bool IsTabletDevice();
  static bool IsTablet() { return IsTabletDevice(); }
  static bool IsLowEndDevice();

  // The "v" and "c" entries of the text resource "version" (read once). A missing resource or
  // entry throws.
  static std::string GetVersionName();
  static std::string GetVersionCode();

  // Pixels for a length in dp: the app configuration's fixed dpi when it is set and below the
  // device's, else the device's density. Bridge failures reach the caller.
  static float ConvertDpToPx(float dp);
  static float ConvertPxToDp(float px);

  // The entries that contain `filter` (case-sensitive), in order.
  static std::vector<std::string> FilterByContains(const std::vector<std::string>& me, std::string_view filter);

  template <class T>
  static T* GetOrAddComponent(Engine::SceneObject& obj) {
    if (T* c = obj.GetComponent<T>()) return c;
    return obj.AddComponent<T>();
  }
  // Over a list of components (each one's object) or of scene objects; nulls are passed over.
  template <class Range>
  static void SetActive(const Range& me, bool active) {
    for (auto* e : me)
      if (e) ObjectOf(*e).SetActive(active);
  }
  template <class Range>
  static void SetLocalPosition(const Range& me, Engine::Vector3 position) {
    for (auto* e : me)
      if (e) ObjectOf(*e).transform().SetLocalPosition(position);
  }

 private:
  static Engine::SceneObject& ObjectOf(Engine::SceneObject& o) { return o; }
  static Engine::SceneObject& ObjectOf(Engine::Component& c) { return c.sceneObject(); }
  static const std::string& VersionEntry(const std::string& key);
};

}  // namespace Shared::Utilities
