#include "Scripts/View/UI/GameViews.h"

#include "Platform/Engine/Log.h"
#include "Scripts/View/UI/IPlayerScoreView.h"
#include "UtilityFramework/UI/UIManager.h"

namespace Game {

std::string GameViews::Id(std::string_view className) { return "UI/" + std::string(className); }

BaseUIView* GameViews::Get(std::string_view className) {
  const std::string id = Id(className);
  // The copy showing, so that what the flow asks of a shown view reaches that very view.
  for (int layer = 0; layer < UIManager::kLayerCount; ++layer)
    for (const Engine::Ref<BaseUIView>& listed : UIManager::groupOpenMenu(static_cast<EUILayer>(layer)))
      if (BaseUIView* shown = listed.Get(); shown && shown->id() == id && shown->sceneObject().activeInHierarchy())
        return shown;
  BaseUIView* view = UIManager::TryCacheMenu(id);
  if (!view) {
    Engine::Log::Info("cannot find path=" + id);
    return nullptr;
  }
  // Named after its class, as the view singletons name theirs.
  view->sceneObject().SetName(std::string(className));
  return view;
}

BaseUIView* GameViews::Show(std::string_view className, const BaseUIView::Params& params) {
  BaseUIView* view = Get(className);
  if (view) view->Show(params);
  return view;
}

void GameViews::Hide(std::string_view className) {
  const std::string id = Id(className);
  if (UIManager::IsShowing(id)) UIManager::Pop(id);
}

bool GameViews::IsShowing(std::string_view className) { return UIManager::IsShowing(Id(className)); }

IPlayerScoreView* IPlayerScoreView::Find() { return GameViews::As<IPlayerScoreView>("IngameMenu"); }

}  // namespace Game
