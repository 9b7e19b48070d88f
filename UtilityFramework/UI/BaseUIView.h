// A screen or popup: the behaviour on the root of an object template at "UI/" + its class name,
// shown and hidden by UIManager on one layer. It fades and scales in when shown, announces its
// showing and hiding through OnShowed, and sets the configured font of the selected locale on
// its texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/Utils/Boxed.h"
#include "UtilityFramework/UI/EUILayer.h"

class BaseUIView : public Engine::Behaviour {
  ENGINE_COMPONENT("BaseUIView")

 public:
  // What a view is shown or hidden with (`view->Show({true})`); views read it in Init.
  using Params = std::vector<Shared::Utils::Boxed>;

  // The safe area's top offset on a tall phone.
  static constexpr float kTallPhoneTopOffset = -80.0f;
  // The room a view's bottom edge leaves for a banner.
  static constexpr float kBannerBottomOffset = 120.0f;

  // True one frame after a view is enabled, false as soon as it is disabled.
  static Engine::Event<BaseUIView*, bool>& OnShowed();
  // Lifts the bottom edge of the object's rectangle by 120 while a banner is coming, else puts it
  // back to 0; the horizontal offset stays. An object without a rectangle is left as it is.
  static void AdaptUIBannerAds(Engine::SceneObject& obj, bool bannerComing);

  // Set by the template.
  // The content root, inset on tall phones and animated on entry; optional.
  Engine::RectTransform* safeArea = nullptr;
  EUILayer uiLayer = EUILayer::Menu;
  // At most one copy showing at a time.
  bool isUnique = true;
  // A hidden cached copy may be destroyed by UIManager::DestroyAllUICanDestroy.
  bool canDestroy = false;
  // Plays the enter tween when shown (needs a safeArea).
  bool enterAnimation = false;

  // The resource path the manager loaded the view from.
  const std::string& id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  // The locale whose font was applied last.
  const std::string& currentCode() const { return _currentCode; }
  // The view's canvas group; added on creation when the template has none.
  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
  // The animator on the view's object, when it has one (found on creation).
  Engine::Animator* animator() const { return _animator.Get(); }

  // Called by the manager right after the view was activated; views read their parameters here.
  virtual void Init(const Params& initParams);
  // The back key. The base declines it, so the manager offers it to the next view down; any
  // override takes it, even one with an empty body (an override may call the base to decline).
  virtual void HandleBackKey();
  // "UI/" + the short class name.
  virtual std::string GetId() const;
  // Pushes the view, unless it is unique and already showing. Overrides of Show and Hide repeat
  // the default argument, so that `view->Show()` works on the derived class too.
  virtual void Show(const Params& initParams = {});
  // Pops the view by its id, unless it is unique and not showing. The parameters are not used.
  virtual void Hide(const Params& endParams = {});
  virtual bool IsShowing() const;
  virtual void ApplyFontBasedOnLocale();

  // Offers the back key to the view; whether it took it.
  bool TakeBackKey();

 protected:
  // Derived views that override these call the base first.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildEnterTween();

  std::string _id;
  std::string _currentCode = "en";
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Sequence _outbackTween;
  // The texts below the view, inactive ones included; found on first use.
  std::optional<std::vector<Engine::Ref<Engine::Text>>> _texts;
  Engine::Event<const std::string&>::Subscription _localeHandler;
  bool _backKeyDeclined = false;
};
