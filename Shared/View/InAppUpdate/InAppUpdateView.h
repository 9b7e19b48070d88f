// The in-app update on screen: when activated it starts the check and follows the
// update's steps, showing the download progress as a percentage and, once the download is
// complete, the install button. It stays hidden while checking and after a failure.
#pragma once

#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/InAppUpdate/IInAppUpdateService.h"

namespace Shared::View::InAppUpdate {

class InAppUpdateView : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.InAppUpdate.InAppUpdateView")

 public:
  // Where the view's object template lies; the authors place the view, nothing loads it by path.
  static constexpr std::string_view kTemplatePath = "Shared/InAppUpdate/InAppUpdateView";

  struct DownloadGroup {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::Text> downloadText;
  };
  struct UpdateGroup {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Engine::Button> updateButton;
  };

  // Editor-set.
  bool triggerOnActivation = true;
  // A child of the view's object, so that hiding it leaves the view's routine running.
  Engine::Ref<Engine::SceneObject> rootObject;
  DownloadGroup downloadGroup;
  UpdateGroup updateGroup;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Awake() override;
  void OnEnable() override;

  // The pass started by the last activation.
  const Engine::RoutineHandle& routine() const { return _routine; }

 private:
  using UpdateState = Service::InAppUpdate::UpdateState;

  static Engine::Routine CRHandleUpdate(Engine::Ref<InAppUpdateView> self);
  void SetRootShown(bool shown);
  void SetButtonEnabled(bool enabled);
  void SetText(int progress);

  Service::InAppUpdate::IInAppUpdateService* _service = nullptr;
  int _currentState = static_cast<int>(UpdateState::None);
  Engine::RoutineHandle _routine;
};

}  // namespace Shared::View::InAppUpdate
