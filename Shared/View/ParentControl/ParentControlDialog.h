// The age-gate dialog: the user-info page (year of birth from a scrolling list, gender from a
// group of toggles whose order follows the Gender values, then OK), the policy page (Accept) and
// the parent's page (Grant). It opens on the page of the stored step and closes itself once the
// step is Granted. OK is offered only when a gender is chosen and the stored year is one of the
// years the list offers (tapped here or in an earlier run).
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Scroller.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Core/Repository/Template/ITemplateRepository.h"
#include "Shared/Core/View/UIViewRoles.h"
#include "Shared/Service/ParentControl/IParentControlService.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/View/ParentControl/IParentControlAudioPlayer.h"
#include "Shared/View/ParentControl/YearItem.h"

namespace Shared::View::ParentControl {

struct YearData {
  int Year = 0;
};

class ParentControlDialog : public Core::IoC::IoCBehaviour,
                            public Core::View::IUIDialog,
                            public Engine::IScrollerDataSource,
                            public virtual Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.View.ParentControl.ParentControlDialog")

 public:
  static constexpr float kYearCellSize = 200.0f;
  // Frames between showing the user-info page and placing the list at the stored year.
  static constexpr int kRefreshDelayFrames = 3;
  // A tapped year scrolls to the middle of the list in 1 / speed seconds.
  static constexpr float kFocusSpeed = 2.0f;

  struct UserInfoGroup {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::Scroller> yearScroller;
    Engine::Ref<Engine::ScrollRect> yearScrollRect;
    // The year cell template ("Shared/ParentControl/YearItem"); taken from the template
    // repository on wake when not set.
    Engine::Ref<YearItem> yearItemTemplate;
    Engine::Color normalYearTextColor{0.28f, 0.5f, 0.9f, 1.0f};
    Engine::Color selectedYearTextColor = Engine::Color::white();
    // Takes touches only while a tapped year scrolls into place.
    Engine::Ref<Engine::Graphic> yearScrollMask;
    Engine::Ref<Engine::ToggleGroup> genderGroup;
    // Index = the Gender value.
    std::vector<Engine::Ref<Engine::Toggle>> genderToggles;
    Engine::Ref<Engine::Button> okButton;

    int SelectedYear = 0;
    std::vector<YearData> YearList;
  };
  struct PolicyGroup {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::Button> acceptButton;
  };
  struct ParentGroup {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::Button> grantButton;
  };

  // Editor-set.
  UserInfoGroup userInfoGroup;
  PolicyGroup policyGroup;
  ParentGroup parentGroup;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Awake() override;
  void OnEnable() override;

  int GetNumberOfCells(Engine::Scroller& scroller) override;
  float GetCellViewSize(Engine::Scroller& scroller, int dataIndex) override;
  Engine::ScrollerCellView* GetCellView(Engine::Scroller& scroller, int dataIndex) override;

 private:
  void ShowOnly(Engine::SceneObject* group);
  void SetUpUserInfo();
  void RefreshUserInfo();
  // Colours and background of a cell for the selected year.
  void RefreshYear(YearItem& item);
  void RefreshVisibleYears();
  void UpdateOkButton();
  void PlayClickSound();

  void OnGenderChosen(int gender);
  void OnYearClicked(YearItem& item);
  void OnOkClicked();
  void OnAcceptClicked();
  void OnGrantClicked();

  static Engine::Routine CRRefreshUserInfo(Engine::Ref<ParentControlDialog> self);
  static Engine::Routine CRFocusYear(Engine::Ref<ParentControlDialog> self, int dataIndex);

  Service::ParentControl::IParentControlService* _parentControlService = nullptr;
  IParentControlAudioPlayer* _audioPlayer = nullptr;
  Core::Repository::Template::ITemplateRepository* _templateRepository = nullptr;
};

}  // namespace Shared::View::ParentControl
