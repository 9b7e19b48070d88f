/*
 * Collects device facts, version entries and layout arithmetic from the engine and the Android
 * bridge. The Android id, the tablet verdict and the parsed version entries pass through a cache
 * owned by the current runtime, while memory size, reachability and display metrics are asked
 * again on each call. The holder object is kept apart from that cache, in a static reference. The
 * layout helpers store nothing: they read rectangles, compute in pixels or world units, and write
 * the result back to the transform or return it.
 */
#include "Shared/Utilities/SharedUtilities.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Shared/Core/IoC/ProjectInstaller.h"
#include "Shared/Core/View/Widget/FpsView.h"

namespace Shared::Utilities {

namespace {
// A function-local static, built on first use. It belongs to the process, so unlike the caches
// below it is not replaced when a new runtime starts.
Engine::Ref<Engine::SceneObject>& HolderRef() {
  static Engine::Ref<Engine::SceneObject> holder;
  return holder;
}

// The caches live with the runtime, as the device facts they keep do.
struct Caches final : Engine::RuntimeModule {
  explicit Caches(Engine::Runtime&) {}
  // Empty means not answered yet. The two optionals below need a separate unset state, because
  // false is a valid tablet verdict.
  std::string androidId;
  std::optional<bool> isTablet;
  std::optional<std::map<std::string, std::string>> versionDict;
};
Caches& TheCaches() { return Engine::Runtime::Current().Module<Caches>(); }

bool MeasureTablet() {
  const double width = Engine::Screen::width();
  const double height = Engine::Screen::height();
  const double dpi = Engine::Screen::dpi();
  bool large = false;
  // A dpi of 0 or less leaves large false and avoids the division. With 2048 by 1536 pixels at 264
  // dpi the sides are about 7.76 and 5.82 inches and the diagonal about 9.7, which is over the
  // limit.
  if (dpi > 0.0) large = std::hypot(width / dpi, height / dpi) > SharedUtilities::kTabletDiagonalInches;
  // Sorting the sides makes the test independent of orientation. The ratio is an integer division:
  // 2048 / 1536 gives 1 and passes, 2400 / 1080 gives 2 and fails. Dropping the fraction changes
  // no verdict, since the quotient is below 2 exactly when the true ratio is.
  const int longer = std::max(Engine::Screen::width(), Engine::Screen::height());
  const int shorter = std::min(Engine::Screen::width(), Engine::Screen::height());
  // A screen with a side of 0 pixels has no ratio and is no tablet.
  const bool squareEnough = shorter > 0 && longer / shorter < 2;
  return large && squareEnough;
}
}  // namespace

Engine::SceneObject* SharedUtilities::SharedHolder() { return HolderRef().Get(); }
void SharedUtilities::SetSharedHolder(Engine::SceneObject* holder) { HolderRef() = holder; }

std::string SharedUtilities::GetAndroidId() {
  Caches& caches = TheCaches();
  if (caches.androidId.empty()) caches.androidId = Sdk::Android::Bridge::Current().GetAndroidId();
  return caches.androidId;
}

Sdk::Android::SharedPreferences SharedUtilities::GetDefaultSharedPreferences() {
  return Sdk::Android::Bridge::Current().GetDefaultSharedPreferences();
}

std::optional<Sdk::Android::Activity> SharedUtilities::GetCurrentActivity() {
  return Sdk::Android::Bridge::Current().GetCurrentActivity();
}

bool SharedUtilities::IsInternetReachability() {
  return Engine::Device::internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool SharedUtilities::IsTabletDevice() {
  Caches& caches = TheCaches();
  // A false verdict is stored as well, so a later change of resolution or dpi has no effect within
  // the same runtime.
  if (!caches.isTablet) caches.isTablet = MeasureTablet();
  return *caches.isTablet;
}

// The limit itself is not low-end: 3071 passes the test, 3072 does not.
bool SharedUtilities::IsLowEndDevice() { return Engine::Device::systemMemorySize() < kLowEndMemory; }

Core::View::Widget::FpsView& SharedUtilities::ShowFps() {
  // Each call creates a further object, so two calls give two meters.
  Engine::SceneObject* holder = Engine::SceneObject::Create("FpsView");
  Engine::Scene::DontDestroyOnLoad(holder);
  return *holder->AddComponent<Core::View::Widget::FpsView>();
}

// Returns a reference into the cached map, so it must not be held beyond the runtime; the two
// public getters copy the text at once.
const std::string& SharedUtilities::VersionEntry(const std::string& key) {
  Caches& caches = TheCaches();
  if (!caches.versionDict) {
    std::optional<std::string> text = Engine::Resources::LoadText("version");
    if (!text) throw std::runtime_error("SharedUtilities: the text resource \"version\" is missing");
    // Each value in the resource must be a JSON string, since a number would make the conversion
    // throw. The cache is assigned only after parsing and conversion succeed, so after a failure
    // the next call loads the text again.
    caches.versionDict = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
  }
  // Looked up with find because operator[] would insert an empty entry for an unknown key and hide
  // the mistake.
  auto it = caches.versionDict->find(key);
  if (it == caches.versionDict->end())
    throw std::out_of_range("SharedUtilities: the \"version\" resource has no entry \"" + key + "\"");
  return it->second;
}

std::string SharedUtilities::GetVersionName() { return VersionEntry("v"); }
std::string SharedUtilities::GetVersionCode() { return VersionEntry("c"); }

float SharedUtilities::ConvertDpToPx(float dp) {
  const Sdk::Android::DisplayMetrics metrics = Sdk::Android::Bridge::Current().GetDisplayMetrics();
  // Before the installer has read the configuration there is no fixed dpi to apply.
  const auto* config = Core::IoC::ProjectInstaller::Config();
  // Without a configuration the value 0 fails the lower bound below, so the device's density
  // applies.
  const int fixedDpi = config ? config->FixedDpi() : 0;
  // Android defines 1 dp as 1 pixel at 160 dpi. With a fixed dpi of 320 on a 480 dpi device of
  // density 3, the factor is 2 and 10 dp become 20 pixels instead of 30. A fixed dpi equal to or
  // above the device's is ignored.
  const float factor =
      fixedDpi >= 1 && fixedDpi < metrics.densityDpi ? static_cast<float>(fixedDpi) / 160.0f : metrics.density;
  return dp * factor;
}

// Uses the device's own density alone; the configuration's fixed dpi plays no part here.
float SharedUtilities::ConvertPxToDp(float px) {
  return px / Sdk::Android::Bridge::Current().GetDisplayMetrics().density;
}

Engine::Vector2 SharedUtilities::GetDpPosition(const Engine::RectTransform& uiRect, const Engine::Camera* uiCamera,
                                               float widthInDp, float heightInDp) {
  const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(uiCamera, uiRect.position());
  const float x = screen.x - ConvertDpToPx(widthInDp) / 2.0f;
  // Screen points count y upwards from the bottom, so subtracting from the height turns the axis
  // over. With a height of 1920, a point at y 420 and a box 200 pixels high, the top edge is 1920
  // - 420 - 100 = 1400.
  const float y = static_cast<float>(Engine::Screen::height()) - screen.y - ConvertDpToPx(heightInDp) / 2.0f;
  return {x, y};
}

void SharedUtilities::SetStretchVerticalAndHorizontal(Engine::Transform& nt) {
  auto& rect = dynamic_cast<Engine::RectTransform&>(nt);
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  // With the anchors on the parent's corners, zero offsets put the edges exactly on the parent's
  // edges.
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
}

Engine::Rect SharedUtilities::ToWorldRect(const Engine::RectTransform& me) {
  // Corner 0 is the bottom-left and corner 2 the top-right. This diagonal describes the whole
  // rectangle only while its sides run along the world axes.
  const auto corners = me.GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool SharedUtilities::IsOnScreenOverlap(const Engine::RectTransform& me, const Engine::RectTransform& other) {
  // Only the other rectangle is tested for activity; an inactive `me` is still compared.
  if (!other.sceneObject().activeInHierarchy()) return false;
  return ToWorldRect(me).Overlaps(ToWorldRect(other));
}

bool SharedUtilities::IsOnScreenOverlapOneOf(const Engine::RectTransform& me,
                                             std::span<Engine::RectTransform* const> others) {
  // An empty list gives false.
  return std::any_of(others.begin(), others.end(),
                     [&](const Engine::RectTransform* other) { return other && IsOnScreenOverlap(me, *other); });
}

void SharedUtilities::AddRedImage(Engine::RectTransform& me) {
  // An image of any colour counts, so an existing one is neither replaced nor recoloured.
  if (me.GetComponent<Engine::Image>()) return;
  me.sceneObject().AddComponent<Engine::Image>()->SetColor(Engine::Color::red());
}

void SharedUtilities::RemoveRedImage(Engine::RectTransform& me) {
  if (auto* image = me.GetComponent<Engine::Image>()) Engine::Destroy(image);
}

void SharedUtilities::FullFillHeightByScale(Engine::RectTransform& me, const Engine::RectTransform& other) {
  const Engine::Rect own = me.rect();
  const Engine::Rect target = other.rect();
  // An infinite or undefined scale would hide the element for good.
  if (own.width == 0.0f || own.height == 0.0f) return;
  // The height decides first. A 100 by 50 element in a 300 by 200 target gets 4, but its width
  // would then be 400, so the next line lowers the scale to 300 / 100 = 3 and the result is 300 by
  // 150.
  float s = target.height / own.height;
  if (target.width < s * own.width) s = target.width / own.width;
  me.SetLocalScale({s, s, s});
}

void SharedUtilities::FullFillRectHeightByScale(Engine::SpriteRenderer* me, const Engine::RectTransform* rect) {
  if (!Engine::IsAlive(me) || !Engine::IsAlive(rect) || !me->sprite()) return;
  // Extents are half sizes, hence the doubling in the division below; the zero test keeps that
  // division finite.
  const float halfHeight = me->sprite()->bounds().extents.y;
  if (halfHeight == 0.0f) return;
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 1 are the ends of the left edge, so their distance is the height even when the
  // rectangle is rotated. An edge of 3 units and a half height of 0.5 give a scale of 3.
  const float s = Engine::Vector3::Distance(corners[0], corners[1]) / (2.0f * halfHeight);
  me->transform().SetLocalScale({s, s, s});
}

std::vector<std::string> SharedUtilities::FilterByContains(const std::vector<std::string>& me,
                                                           std::string_view filter) {
  std::vector<std::string> out;
  // An empty filter is found at position 0 of any text, so it keeps every entry.
  for (const std::string& s : me)
    if (s.find(filter) != std::string::npos) out.push_back(s);
  return out;
}

}  // namespace Shared::Utilities
