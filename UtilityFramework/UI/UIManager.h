// The screen and popup manager, on the game's main canvas: loads each view from its template on
// first use, keeps hidden copies in a cache for reuse, shows and hides them on the four layers
// under its "UI" root, and routes the back key to the top-most active view that takes it. Its
// state is static and shared by all code; a new manager clears it when it wakes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/UI/BaseUIView.h"
#include "UtilityFramework/UI/EUILayer.h"

class UIManager : public SingletonBehaviour<UIManager> {
  ENGINE_COMPONENT("UIManager")

 public:
  using ViewList = std::vector<Engine::Ref<BaseUIView>>;
  // View id to the hidden copies ready for reuse, the last one handed out first.
  using CacheMenu = std::map<std::string, ViewList, std::less<>>;
  static constexpr int kLayerCount = 4;

  // The canvas and scaler of the manager's object.
  static Engine::Canvas* uiCanvas();
  static Engine::CanvasScaler* uiCanvasScaler();
  // The full-screen "UI" root; its children are the layer containers, in layer order.
  static Engine::RectTransform* uiRootRect();
  // The same root under the name the game's screens use.
  static Engine::RectTransform* uiRectTransform() { return uiRootRect(); }

  // The hidden copies by view id.
  static const CacheMenu& groupCacheMenu();
  // The views of a layer in the order they were shown. Views of layers other than Menu stay
  // listed when hidden and are listed again when shown again; every query skips inactive entries.
  static const ViewList& groupOpenMenu(EUILayer layer);

  // TryCacheMenu, then PushFromCache: the view shown, or none without a template.
  static BaseUIView* Push(const std::string& id, const BaseUIView::Params& initParams = {});
  // Makes sure a hidden copy of the view is cached, loading one from the template at `id` when
  // none is; returns the copy ready for the next push (inactive, so none of its hooks ran if it
  // is new), or none without a template.
  static BaseUIView* TryCacheMenu(const std::string& id);
  // Activates the cached copy, calls its Init, draws it above its layer and lists it.
  static BaseUIView* PushFromCache(const std::string& id, const BaseUIView::Params& initParams = {});
  // Hides the first listed view with the id that is active in the hierarchy; false when none is.
  static bool Pop(const std::string& id);
  // Hides the view into the cache, or destroys it. False, doing nothing, when the view is not
  // listed or already hidden, so that a copy is never cached twice.
  static bool Pop(BaseUIView* view, bool destroy);
  // Pops every listed view of the layer, the last shown first.
  static void PopAllLayer(EUILayer layer);

  static bool IsShowing(std::string_view id);
  static bool IsAnyPopupShowing();
  static bool IsAnyAlwaysOnTopShowing();
  // Whether the pointer (mouse) position is over any UI element that takes raycasts.
  static bool IsPointerOverUIObject();
  // Destroys the cached copies of views that allow it and are not listed.
  static void DestroyAllUICanDestroy();
  // The system's own message boxes; this platform has none, so they do nothing.
  static void OpenSystemPopupInfo(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                                  const std::function<void()>& /*callback*/) {}
  static void OpenSystemPopupConfirm(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*yes*/,
                                     std::string_view /*no*/, const std::function<void(bool)>& /*callback*/) {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init();
};
