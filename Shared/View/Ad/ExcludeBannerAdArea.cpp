/*
 * Turns a pixel area of the screen into normalised anchors for its panel. Awake works out the
 * banner strip and finds the panel, then Refresh runs there and on every frame: it gets the area,
 * compares it with the remembered screen state and passes it to ApplySafeArea when something
 * differs. ApplySafeArea widens the area where insets are to be ignored, cuts off the strip and
 * sets the anchors.
 */
#include "Shared/View/Ad/ExcludeBannerAdArea.h"

#include <fmt/format.h>

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Shared/View/Ad/IosScaleFactorPlugin.h"

namespace Shared::View::Ad {

// Static, so one choice applies to every panel in the editor.
ExcludeBannerAdArea::SimDevice ExcludeBannerAdArea::Sim = ExcludeBannerAdArea::SimDevice::None;

// Rounded notch and corner margins of our own for the editor's simulation only; no device reads
// them.
const std::array<Engine::Rect, 2> ExcludeBannerAdArea::NSA_iPhoneX = {Engine::Rect(0.0f, 0.04f, 1.0f, 0.90f),
                                                                      Engine::Rect(0.05f, 0.06f, 0.90f, 0.94f)};
const std::array<Engine::Rect, 2> ExcludeBannerAdArea::NSA_iPhoneXsMax = {Engine::Rect(0.0f, 0.04f, 1.0f, 0.91f),
                                                                          Engine::Rect(0.05f, 0.05f, 0.90f, 0.95f)};
const std::array<Engine::Rect, 2> ExcludeBannerAdArea::NSA_Pixel3XL_LSL = {Engine::Rect(0.0f, 0.0f, 1.0f, 0.95f),
                                                                           Engine::Rect(0.0f, 0.0f, 0.94f, 1.0f)};
const std::array<Engine::Rect, 2> ExcludeBannerAdArea::NSA_Pixel3XL_LSR = {Engine::Rect(0.0f, 0.0f, 1.0f, 0.95f),
                                                                           Engine::Rect(0.06f, 0.0f, 0.94f, 1.0f)};

void ExcludeBannerAdArea::Awake() {
  if (Utilities::SharedUtilities::IsTabletDevice()) _adHeight = 90.0f;
  // Worked out once, before the first Refresh needs it: at a scale factor of 3, 50 dp become 150
  // pixels.
  _adHeightInPixels = IosScaleFactorPlugin::ConvertDpToPx(_adHeight);
  _platformSettings = &android;
  Panel = sceneObject().GetComponent<Engine::RectTransform>();
  if (!Panel) {
    Engine::Log::Error("ExcludeBannerAdArea: " + sceneObject().name() + " has no UI rectangle to lay out");
    Engine::Destroy(&sceneObject());
    // Without a rectangle nothing can be laid out, so the first Refresh is skipped; Refresh also
    // checks Panel itself in case Update still runs.
    return;
  }
  Refresh();
}

void ExcludeBannerAdArea::Update() { Refresh(); }

void ExcludeBannerAdArea::Refresh() {
  if (!Panel) return;
  const Engine::Rect r = GetSafeArea();
  // The area compared here is the one GetSafeArea returns, before any widening or banner strip.
  if (r == LastSafeArea && Engine::Screen::width() == LastScreenWidth && Engine::Screen::height() == LastScreenHeight &&
      Engine::Screen::orientation() == LastOrientation)
    return;
  LastScreenWidth = Engine::Screen::width();
  LastScreenHeight = Engine::Screen::height();
  LastOrientation = Engine::Screen::orientation();
  ApplySafeArea(r);
}

Engine::Rect ExcludeBannerAdArea::GetSafeArea() const {
  Engine::Rect safeArea = Engine::Screen::safeArea();
  if (!Engine::Application::isEditor() || Sim == SimDevice::None) return safeArea;
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  // Picks the portrait entry when the width is below the height; a square screen counts as
  // landscape.
  const std::size_t side = w < h ? 0 : 1;
  Engine::Rect n;
  switch (Sim) {
    case SimDevice::iPhoneX:
      n = NSA_iPhoneX[side];
      break;
    case SimDevice::iPhoneXsMax:
      n = NSA_iPhoneXsMax[side];
      break;
    case SimDevice::Pixel3XL_LSL:
      n = NSA_Pixel3XL_LSL[side];
      break;
    case SimDevice::Pixel3XL_LSR:
      n = NSA_Pixel3XL_LSR[side];
      break;
    case SimDevice::None:
      return safeArea;
  }
  // Scales the fractions to pixels: on a 1000 by 2000 screen the iPhoneX portrait entry gives y =
  // 80 and height = 1800.
  return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void ExcludeBannerAdArea::ApplySafeArea(Engine::Rect r) {
  // Must be stored before r is altered below; otherwise Refresh would compare an adjusted area
  // with an unadjusted one and could lay out again on every frame.
  LastSafeArea = r;
  const auto screenWidth = static_cast<float>(Engine::Screen::width());
  const auto screenHeight = static_cast<float>(Engine::Screen::height());
  // An axis that does not conform ignores the safe area's insets and spans the whole screen.
  if (!ConformX) {
    r.x = 0.0f;
    r.width = screenWidth;
  }
  if (!ConformY) {
    r.y = 0.0f;
    r.height = screenHeight;
  }
  // The anchors are divided by the screen size, so a zero width or height leaves the panel as it
  // was.
  if (Engine::Screen::width() > 0 && Engine::Screen::height() > 0) {
    // Overrides both axis choices: without respectSafeArea the full screen is the starting area.
    if (!_platformSettings || !_platformSettings->respectSafeArea) r = {0.0f, 0.0f, screenWidth, screenHeight};
    // Raising y by as much as the height shrinks keeps the top edge in place. On a 1000 by 2000
    // full screen with a 150 pixel strip, y = 150 and height = 1850, so the vertical anchors run
    // from 0.075 to 1.
    r.height -= _adHeightInPixels;
    r.y += _adHeightInPixels;
    const Engine::Vector2 anchorMin{r.x / screenWidth, r.y / screenHeight};
    const Engine::Vector2 anchorMax{(r.x + r.width) / screenWidth, (r.y + r.height) / screenHeight};
    // A negative anchor rejects the whole layout, and the panel keeps its earlier anchors.
    if (anchorMin.x >= 0.0f && anchorMin.y >= 0.0f && anchorMax.x >= 0.0f && anchorMax.y >= 0.0f) {
      Panel->SetAnchorMin(anchorMin);
      Panel->SetAnchorMax(anchorMax);
    }
  }
  if (Logging)
    Engine::Log::Info(fmt::format(
        "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", sceneObject().name(),
        r.x, r.y, r.width, r.height, Engine::Screen::width(), Engine::Screen::height()));
}

}  // namespace Shared::View::Ad
