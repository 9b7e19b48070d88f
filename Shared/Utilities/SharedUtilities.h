// The framework's helpers for device facts and small layout jobs: the persistent holder object,
// the Android id and default shared preferences, tablet and low-end tests, the build's version
// name and code, dp-to-pixel conversion, on-screen rectangle overlap and uniform fitting, and a
// few scene-object conveniences. Device facts are read once and kept with the runtime.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Core::View::Widget {
class FpsView;
}  // namespace Shared::Core::View::Widget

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
  // The engine player's current activity; none when there is none. Nothing calls it.
  static std::optional<Sdk::Android::Activity> GetCurrentActivity();
  static bool IsInternetReachability();

  // Screens over 6.5 inches diagonal, less than twice as long as wide; measured once.
  static bool IsTabletDevice();
  static bool IsTablet() { return IsTabletDevice(); }
  static bool IsLowEndDevice();

  // A new persistent object carrying the frame-time meter view (a debugging aid nothing calls).
  static Core::View::Widget::FpsView& ShowFps();

  // The "v" and "c" entries of the text resource "version" (read once). A missing resource or
  // entry throws.
  static std::string GetVersionName();
  static std::string GetVersionCode();

  // Pixels for a length in dp: the app configuration's fixed dpi when it is set and below the
  // device's, else the device's density. Bridge failures reach the caller.
  static float ConvertDpToPx(float dp);
  static float ConvertPxToDp(float px);

  // The top-left corner of a box of the given dp size centred on the rectangle's position, in
  // pixels from the screen's top-left corner. A null camera stands for an overlay canvas.
  static Engine::Vector2 GetDpPosition(const Engine::RectTransform& uiRect, const Engine::Camera* uiCamera,
                                       float widthInDp, float heightInDp);

  // Makes a UI rectangle fill its parent; any other transform throws std::bad_cast.
  static void SetStretchVerticalAndHorizontal(Engine::Transform& nt);
  // The world rectangle from the bottom-left to the top-right corner.
  static Engine::Rect ToWorldRect(const Engine::RectTransform& me);
  // Whether the world rectangles strictly overlap (touching edges do not); false when `other`
  // is not active in the hierarchy.
  static bool IsOnScreenOverlap(const Engine::RectTransform& me, const Engine::RectTransform& other);
  // Any of `others` (nulls passed over), stopping at the first.
  static bool IsOnScreenOverlapOneOf(const Engine::RectTransform& me, std::span<Engine::RectTransform* const> others);

  // The layout marker: an opaque red image, added when the object has no image.
  static void AddRedImage(Engine::RectTransform& me);
  static void RemoveRedImage(Engine::RectTransform& me);

  // Scales `me` uniformly to fill the height of `other`, or its width when the height would
  // overflow it. A rectangle without size is left as it is.
  static void FullFillHeightByScale(Engine::RectTransform& me, const Engine::RectTransform& other);
  // Scales the sprite uniformly to the world height of `rect`; nothing when either is missing or
  // the sprite has no height.
  static void FullFillRectHeightByScale(Engine::SpriteRenderer* me, const Engine::RectTransform* rect);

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
