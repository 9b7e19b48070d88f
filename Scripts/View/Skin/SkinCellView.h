// One skin of the home screen's skin list: the locked face (a tap shows the home screen's notice),
// the owned face (a tap wears the skin) and the worn face. It follows the profile's current skin
// while enabled.
#pragma once

#include <memory>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Scripts/View/Skin/SkinParameters.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Game {

class SkinCellView : public Engine::ScrollerCellView, public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.SkinCellView")

 public:
  // The notice's timeline: shown at once, held 1 s, faded out over 0.5 s.
  static constexpr float kNoticeHold = 1.0f;
  static constexpr float kNoticeFadeOut = 0.5f;

  // Set by the template.
  Engine::Ref<BaseButton> lockButton;
  Engine::Ref<BaseButton> unlockButton;
  Engine::Ref<BaseButton> selectButton;
  Engine::Ref<Engine::Image> iconLockImage;
  Engine::Ref<Engine::Image> iconUnlockImage;
  Engine::Ref<Engine::Image> iconSelectImage;
  // The home screen's notice for a locked skin, set when the home screen builds its list; without
  // it a locked tap shows nothing.
  Engine::Ref<Engine::CanvasGroup> unlockSkinNotifyCanvasGroup;

  // Paused until a locked skin is tapped; kept for reuse.
  Engine::Sequence unlockSkinNotifySequence;

  void SetData(std::shared_ptr<SkinParameters> data);
  const SkinParameters* data() const { return _data.get(); }
  // Both false for a cell without data.
  bool IsUnlocked() const;
  bool IsSelected() const;
  // Redraws the three faces.
  void OnSkinChanged(const std::string& id);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void HandleLockClick();
  void HandleUnlockClick();
  void TrackSelect(const char* status) const;

  std::shared_ptr<SkinParameters> _data;
  Engine::Event<>::Subscription _lockClicked;
  Engine::Event<>::Subscription _unlockClicked;
  Engine::Event<const std::string&>::Subscription _skinChanged;
};

}  // namespace Game
