/*
 * Moves views between a cache of hidden copies, keyed by id, and one list of shown views per
 * layer. A push takes the last live copy from the cache, or first makes one from the template,
 * then activates it, initialises it and lists it. A pop hides the view and puts it back into the
 * cache, or destroys it. Entries are references that can go null when a view is destroyed, so they
 * are tested before use. View hooks run inside these calls and can change the lists, which decides
 * the order of many steps.
 */
#include "UtilityFramework/UI/UIManager.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "UtilityFramework/Device/DeviceManager.h"

namespace {

// One set kept outside the manager object, so the static calls work on it directly; Init points it
// at the manager that wakes.
struct ManagerState {
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::CanvasScaler> scaler;
  Engine::Ref<Engine::RectTransform> root;
  std::array<Engine::Ref<Engine::RectTransform>, UIManager::kLayerCount> containers;
  UIManager::CacheMenu cache;
  std::array<UIManager::ViewList, UIManager::kLayerCount> open;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

// A layer value outside the enumeration has no container or list.
bool IsLayer(EUILayer layer) {
  const int index = static_cast<int>(layer);
  return index >= 0 && index < UIManager::kLayerCount;
}

UIManager::ViewList* OpenList(EUILayer layer) {
  return IsLayer(layer) ? &State().open[static_cast<std::size_t>(layer)] : nullptr;
}

bool IsListed(const BaseUIView& view) {
  const UIManager::ViewList* list = OpenList(view.uiLayer);
  return list && std::find(list->begin(), list->end(), &view) != list->end();
}

// Over the full parent: anchors at the corners, no offsets.
void Stretch(Engine::RectTransform& rect) {
  rect.SetLocalPosition(Engine::Vector3::zero());
  rect.SetLocalScale(Engine::Vector3::one());
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
}

// The layer's container; a manager is found or made when none has woken.
Engine::Transform* Container(EUILayer layer) {
  if (!IsLayer(layer)) return nullptr;
  // Asking for the instance lets a manager wake, and its Init fills the containers read below.
  if (!State().root) UIManager::I();
  return State().containers[static_cast<std::size_t>(layer)].Get();
}

bool AnyShowingOn(EUILayer layer) {
  // The list is not tested for null, so callers must pass a value of the enumeration.
  for (const Engine::Ref<BaseUIView>& entry : *OpenList(layer))
    if (BaseUIView* view = entry.Get(); view && view->uiLayer == layer && view->sceneObject().activeInHierarchy())
      return true;
  return false;
}

}  // namespace

Engine::Canvas* UIManager::uiCanvas() { return State().canvas.Get(); }
Engine::CanvasScaler* UIManager::uiCanvasScaler() { return State().scaler.Get(); }
Engine::RectTransform* UIManager::uiRootRect() { return State().root.Get(); }
const UIManager::CacheMenu& UIManager::groupCacheMenu() { return State().cache; }

const UIManager::ViewList& UIManager::groupOpenMenu(EUILayer layer) {
  static const ViewList none;
  const ViewList* list = OpenList(layer);
  return list ? *list : none;
}

void UIManager::Awake() { Init(); }

void UIManager::Init() {
  ManagerState& state = State();
  state.canvas = GetComponent<Engine::Canvas>();
  state.scaler = GetComponent<Engine::CanvasScaler>();
  Engine::RectTransform* root = Engine::RectTransform::Create("UI", &transform());
  Stretch(*root);
  state.root = root;
  state.cache.clear();
  for (std::size_t i = 0; i < state.open.size(); ++i) {
    state.open[i].clear();
    Engine::RectTransform* container =
        Engine::RectTransform::Create(std::string(Engine::Enum<EUILayer>::Name(static_cast<EUILayer>(i))), root);
    Stretch(*container);
    state.containers[i] = container;
  }
  // A tablet's wider screen would shrink a width-matched layout: match the height there.
  if (Engine::CanvasScaler* scaler = state.scaler.Get(); scaler && DeviceManager::IsTablet())
    scaler->SetMatchWidthOrHeight(1.0f);
}

BaseUIView* UIManager::Push(const std::string& id, const BaseUIView::Params& initParams) {
  TryCacheMenu(id);
  return PushFromCache(id, initParams);
}

BaseUIView* UIManager::TryCacheMenu(const std::string& id) {
  // Creates an empty list for an unknown id, which stays behind when the load below fails;
  // PushFromCache reads it as no copy.
  ViewList& stack = State().cache[id];
  std::erase_if(stack, [](const Engine::Ref<BaseUIView>& copy) { return !copy; });
  // The same end that PushFromCache takes from, so the copy returned is the one the next push
  // shows.
  if (!stack.empty()) return stack.back().Get();

  Engine::SceneObject* prototype = Engine::Resources::LoadTemplate(id);
  if (!prototype) return nullptr;
  const BaseUIView* original = prototype->GetComponent<BaseUIView>();
  if (!original) {
    Engine::Log::Error("UIManager.TryCacheMenu: the template " + id + " carries no view");
    return nullptr;
  }
  // This may wake a manager, whose Init clears the cache and with it the list `stack` refers to,
  // so `stack` is not used from here on.
  Engine::Transform* container = Container(original->uiLayer);
  if (!container) {
    Engine::Log::Error("UIManager.TryCacheMenu: no layer container for the view " + id);
    return nullptr;
  }
  // Copies of an inactive template start inactive, so the view's hooks wait for its first push.
  prototype->SetActive(false);
  Engine::SceneObject* copy = Engine::Instantiate(prototype, container);
  BaseUIView* view = copy ? copy->GetComponent<BaseUIView>() : nullptr;
  if (!view) return nullptr;
  view->SetId(id);
  // Looked up again: the template's factory is outside code.
  State().cache[id].emplace_back(view);
  return view;
}

BaseUIView* UIManager::PushFromCache(const std::string& id, const BaseUIView::Params& initParams) {
  auto found = State().cache.find(id);
  if (found == State().cache.end()) return nullptr;
  ViewList& stack = found->second;
  BaseUIView* view = nullptr;
  while (!view && !stack.empty()) {
    view = stack.back().Get();
    stack.pop_back();
  }
  if (!view) return nullptr;
  // Taken off the stack before its hooks run, as they may show or hide views themselves.
  Engine::Ref<BaseUIView> shown = view;
  view->sceneObject().SetActive(true);
  // Activation runs the view's hooks, which may destroy it; the reference shows this where the raw
  // pointer would not.
  if (!shown) return nullptr;
  view->Init(initParams);
  view->transform().SetAsLastSibling();
  if (ViewList* list = OpenList(view->uiLayer)) list->push_back(shown);
  return view;
}

bool UIManager::Pop(const std::string& id) {
  // Searches from Background up and, within a layer, from the first shown. Returning at once
  // matters, as the inner call can erase from the list being walked.
  for (const ViewList& list : State().open)
    for (const Engine::Ref<BaseUIView>& entry : list)
      if (BaseUIView* view = entry.Get(); view && view->id() == id && view->sceneObject().activeInHierarchy())
        return Pop(view, false);
  return false;
}

bool UIManager::Pop(BaseUIView* view, bool destroy) {
  if (!Engine::IsAlive(view)) return false;
  ViewList* list = OpenList(view->uiLayer);
  if (!list) return false;
  auto place = std::find(list->begin(), list->end(), view);
  // The view's own flag counts here, so a view under an inactive parent can still be popped.
  if (place == list->end() || !view->sceneObject().activeSelf()) return false;
  // Erased before the view is hidden, as its hooks may change the list and make `place` invalid.
  // Other layers keep the entry.
  if (view->uiLayer == EUILayer::Menu) list->erase(place);
  if (destroy) {
    Engine::Destroy(&view->sceneObject());
  } else {
    view->sceneObject().SetActive(false);
    // Goes to the end of the list, so this copy is the first to be reused.
    State().cache[view->id()].emplace_back(view);
  }
  return true;
}

void UIManager::PopAllLayer(EUILayer layer) {
  const ViewList* list = OpenList(layer);
  if (!list) return;
  // Walks a copy, since popping erases Menu entries. A view listed twice, as in A, B, A on Popup,
  // is hidden at its last entry and refused at its first, being inactive by then.
  const ViewList entries = *list;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (BaseUIView* view = entry->Get()) Pop(view, false);
}

bool UIManager::IsShowing(std::string_view id) {
  for (const ViewList& list : State().open)
    for (const Engine::Ref<BaseUIView>& entry : list)
      if (BaseUIView* view = entry.Get(); view && view->id() == id && view->sceneObject().activeInHierarchy())
        return true;
  return false;
}

bool UIManager::IsAnyPopupShowing() { return AnyShowingOn(EUILayer::Popup); }

bool UIManager::IsAnyAlwaysOnTopShowing() { return AnyShowingOn(EUILayer::AlwaysOnTop); }

bool UIManager::IsPointerOverUIObject() {
  const Engine::Vector3 pointer = Engine::Input::mousePosition();
  return !Engine::EventSystem::RaycastAll({pointer.x, pointer.y}).empty();
}

void UIManager::DestroyAllUICanDestroy() {
  CacheMenu& cache = State().cache;
  for (auto& [id, stack] : cache)
    std::erase_if(stack, [](const Engine::Ref<BaseUIView>& copy) {
      BaseUIView* view = copy.Get();
      if (!view) return true;
      // Being listed keeps a hidden copy: a popup shown before is still on its layer's list, so it
      // stays, while a popped menu view, no longer listed, may go.
      if (!view->canDestroy || IsListed(*view)) return false;
      Engine::Destroy(&view->sceneObject());
      return true;
    });
  // Only ids left without copies go, so that a copy kept above stays reachable.
  std::erase_if(cache, [](const auto& entry) { return entry.second.empty(); });
}

void UIManager::Update() {
  if (!Engine::Application::isFocused() || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  // Over copies: a view may show or hide views as it takes the key.
  for (int layer = kLayerCount - 1; layer >= 0; --layer) {
    const ViewList entries = State().open[static_cast<std::size_t>(layer)];
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
      if (BaseUIView* view = entry->Get(); view && view->sceneObject().activeInHierarchy() && view->TakeBackKey())
        return;
  }
}
