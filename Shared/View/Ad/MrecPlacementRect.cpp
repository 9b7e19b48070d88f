/*
 * Reserves a rectangle in the UI for an ad and has the ad service show the ad over it. Enabling
 * sizes the rectangle and, in automation mode, starts a routine that waits for the ad SDK, then
 * registers the position and shows the ad; ShowAdByManual starts the same routine on request.
 * Disabling stops the routine and hides the ad.
 */
#include "Shared/View/Ad/MrecPlacementRect.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Ad {

using Utilities::SharedUtilities;

namespace {
// The reserved area is 10 dp larger than the ad in both directions, which leaves a margin around
// it.
constexpr float kAreaWidthDp = 310.0f;
constexpr float kAreaHeightDp = 260.0f;
constexpr float kAdWidthDp = 300.0f;
constexpr float kAdHeightDp = 250.0f;
}  // namespace

void MrecPlacementRect::Inject(Core::IoC::Resolver& resolver) {
  // The ad service is optional, so each use of it checks for null first.
  _mrecAd = resolver.TryResolve<Service::Ads::IMrecAd>();
  config = resolver.Resolve<Entity::Config::IConfig>();
}

const Service::Ads::IAdPlacement& MrecPlacementRect::Placement() {
  // Created on first use and then kept, so registering, showing and hiding all refer to the same
  // placement; a later change of placementName has no effect on it.
  if (!_p) _p = std::make_unique<Service::Ads::AdPlacement>(placementName);
  return *_p;
}

void MrecPlacementRect::OnEnable() {
  if (!camera.Get())
    if (auto* canvas = GetComponentInParent<Engine::Canvas>()) camera = canvas->worldCamera();
  if (automationMode) _routine = StartRoutine(RegisterAndShow(Engine::Ref<MrecPlacementRect>(this)));
  auto& rect = Engine::RectTransform::Of(sceneObject());
  const Engine::Camera* uiCamera = camera.Get();
  Engine::Vector2 origin, corner;
  // Maps the screen's origin and a point one area size away into local space; their difference is
  // the size in the rectangle's own units, whatever its position.
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0.0f, 0.0f}, uiCamera, origin);
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      rect, {SharedUtilities::ConvertDpToPx(kAreaWidthDp), SharedUtilities::ConvertDpToPx(kAreaHeightDp)}, uiCamera,
      corner);
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, corner.x - origin.x);
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, corner.y - origin.y);
  SharedUtilities::RemoveRedImage(rect);
}

void MrecPlacementRect::OnDisable() {
  // Disabling the view alone leaves its routines running; a show after the hide would outlive it.
  if (_routine) StopRoutine(_routine);
  _routine.Reset();
  if (_mrecAd) _mrecAd->Hide(Placement());
}

void MrecPlacementRect::ShowAdByManual() {
  // Stops a routine that may still be waiting, so that two of them do not both register and show.
  if (_routine) StopRoutine(_routine);
  _routine = StartRoutine(RegisterAndShow(Engine::Ref<MrecPlacementRect>(this)));
}

void MrecPlacementRect::HideAdByManual() {
  if (_mrecAd) _mrecAd->Hide(Placement());
}

Engine::Vector2 MrecPlacementRect::AdPosition() {
  Engine::Vector2 position =
      SharedUtilities::GetDpPosition(Engine::RectTransform::Of(sceneObject()), camera.Get(), kAdWidthDp, kAdHeightDp);
  const int fixedDpi = config ? config->FixedDpi() : 0;
  const float screenDpi = Engine::Screen::dpi();
  // Corrects the position only when the screen's density exceeds a configured fixed one. With 480
  // against 320 the factor is 1.5, and (10, 20) becomes (15, 30).
  if (fixedDpi > 0 && screenDpi > static_cast<float>(fixedDpi)) {
    const float factor = screenDpi / static_cast<float>(fixedDpi);
    position = {position.x * factor, position.y * factor};
  }
  return position;
}

Engine::Routine MrecPlacementRect::RegisterAndShow(Engine::Ref<MrecPlacementRect> self) {
  Engine::WaitUntil ready{[] { return Service::Ads::AdFlag::IsMrecInitialized(); }};
  co_await ready;
  // The view may have gone during the wait, so it is looked up only now and not used before this
  // check.
  MrecPlacementRect* view = self.Get();
  if (!view) co_return;
  // Taken after the wait, so the position follows the layout at the time of showing.
  const Engine::Vector2 position = view->AdPosition();
  if (!view->_mrecAd) co_return;
  // Registering comes first so that the placement has its position when it is shown.
  view->_mrecAd->Register(view->Placement(), position);
  view->_mrecAd->Show(view->Placement());
}

}  // namespace Shared::View::Ad
