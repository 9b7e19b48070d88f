/*
 * Turns a frame's touches into calls on handler interfaces, with one state record per finger that
 * is kept until its release. ProcessTouches lays out the canvases, then takes one finger at a
 * time: it refreshes the event data, raycasts, and runs the press, release, hover and drag steps
 * on the front hit. RaycastAll walks the trees of the root canvases and sorts what they yield.
 * Events reach handlers through Send, which checks weak references because a handler may destroy
 * objects. The selection and the drag threshold share the per-runtime module with the finger
 * records.
 */
#include "Platform/Engine/UI/EventSystem.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

namespace {

struct PointerState {
  PointerEventData data;
  // The objects that heard the enter event: the one under the pointer and its ancestors.
  std::vector<Ref<SceneObject>> hovered;
};

// Belongs to the current runtime, so another runtime starts with no fingers, no selection and the
// default threshold.
struct EventSystemModule final : RuntimeModule {
  explicit EventSystemModule(Runtime&) {}
  std::map<int, PointerState> pointers;
  Ref<SceneObject> selected;
  int dragThreshold = 10;
};

EventSystemModule& Module() { return Runtime::Current().Module<EventSystemModule>(); }

// ---------------------------------------------------------------- handlers

template <class H>
std::vector<std::pair<Ref<Component>, H*>> HandlersOn(const SceneObject& o) {
  std::vector<std::pair<Ref<Component>, H*>> out;
  if (!o.activeInHierarchy()) return out;
  for (const auto& c : o.components()) {
    if (!c->IsAlive()) continue;
    auto* h = dynamic_cast<H*>(c.get());
    if (!h) continue;
    // Only a Behaviour can be switched off by itself. A handler on another kind of component
    // counts whenever its object is active.
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    out.emplace_back(c.get(), h);
  }
  return out;
}

// The first object from `start` towards the root with an enabled handler of kind H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<H>(t->sceneObject()).empty()) return &t->sceneObject();
  return nullptr;
}

// Calls every enabled handler of kind H on the object, each isolated from the others' exceptions.
template <class H>
void Send(SceneObject* target, void (H::*method)(PointerEventData&), std::string_view name, PointerEventData& data) {
  if (!target) return;
  // The handler list is fixed before the first call. A component destroyed by an earlier handler
  // has an empty reference by its turn and is passed over.
  for (auto& [ref, handler] : HandlersOn<H>(*target))
    if (Component* c = ref.Get()) Runtime::Invoke(*c, name, [&, h = handler] { (h->*method)(data); });
}

// ---------------------------------------------------------------- raycast

struct Hit {
  RaycastResult result;
  // True when the canvas has no event camera, which includes a camera canvas whose camera is not
  // set.
  bool overlay;
  std::size_t rootOrder;
};

// Visits an object before its children and the children in order, which is also the drawing order.
// The depth counter is shared by reference through the whole tree, so a larger depth means drawn
// later. Returning early skips the object's own graphics and its entire subtree.
void CollectHits(SceneObject& o, Vector2 point, Camera* camera, int sortingOrder, std::size_t rootOrder,
                 int& depth, std::vector<Hit>& hits) {
  if (!o.activeInHierarchy()) return;
  // A disabled canvas hides its subtree; a group that lets rays through, or a mask the point
  // misses, hides it from rays.
  for (Canvas* c : o.GetComponents<Canvas>())
    if (!c->enabled()) return;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->enabled() && !g->blocksRaycasts()) return;
  auto* rect = dynamic_cast<RectTransform*>(&o.transform());
  for (RectMask2D* m : o.GetComponents<RectMask2D>())
    if (m->enabled() && rect && !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) return;

  for (Graphic* g : o.GetComponents<Graphic>()) {
    // Taken before the tests, so a graphic that is missed still uses up a number.
    int order = depth++;
    if (!rect || !g->isActiveAndEnabled() || !g->raycastTarget() || !g->Raycast(point, camera)) continue;
    Vector3 world;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, camera, world);
    float distance = 0.0f;
    if (camera) {
      // Measured along the camera's forward axis, not as a straight line to the point. A negative
      // value lies behind the camera and is dropped. Without a camera the distance stays 0, so it
      // does not affect the sorting of overlays.
      distance = Vector3::Dot(world - camera->transform().position(), camera->transform().forward());
      if (distance < 0.0f) continue;
    }
    RaycastResult r;
    r.gameObject = &o;
    r.graphic = g;
    r.eventCamera = camera;
    r.sortingOrder = sortingOrder;
    r.depth = order;
    r.distance = distance;
    r.screenPosition = point;
    r.worldPosition = world;
    hits.push_back({std::move(r), camera == nullptr, rootOrder});
  }
  for (Transform* child : o.transform().children()) CollectHits(child->sceneObject(), point, camera, sortingOrder, rootOrder, depth, hits);
}

// ---------------------------------------------------------------- pointer processing

void HandleHover(PointerState& state, SceneObject* over) {
  std::vector<Ref<SceneObject>> chain;
  for (Transform* t = over ? &over->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->sceneObject());
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  PointerEventData& d = state.data;
  // The new chain is stored before events go out, and both loops run over local lists, so a
  // handler cannot disturb them. Moving from child B to child C of the same parent sends an exit
  // to B and an enter to C, and nothing to the parent, which is in both chains.
  std::vector<Ref<SceneObject>> previous = std::exchange(state.hovered, chain);
  for (const auto& ref : previous)
    if (ref && !contains(chain, ref)) Send(ref.Get(), &IPointerExitHandler::OnPointerExit, "OnPointerExit", d);
  // Set between the two loops: exit handlers still see the old object here, enter handlers the new
  // one.
  d.pointerEnter = over;
  for (const auto& ref : chain)
    if (ref && !contains(previous, ref)) Send(ref.Get(), &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter", d);
}

// Finds the nearest object with a selectable, enabled or not.
SceneObject* SelectableOf(SceneObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (t->sceneObject().GetComponent<Selectable>()) return &t->sceneObject();
  return nullptr;
}

void Press(PointerState& state, SceneObject* over) {
  PointerEventData& d = state.data;
  d.eligibleForClick = true;
  d.delta = Vector2::zero();
  d.dragging = false;
  // Reset before OnInitializePotentialDrag is sent below, so a handler of that event can clear it
  // and let the drag begin with the first movement.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  // Pressing anywhere but on the selected control drops the selection (a control selects itself).
  if (SelectableOf(over) != Module().selected.Get()) EventSystem::SetSelectedGameObject(nullptr);
  // Runs before the press is sent, so an element hears the enter before the down.
  HandleHover(state, over);

  SceneObject* pressed = FindHandler<IPointerDownHandler>(over);
  Send(pressed, &IPointerDownHandler::OnPointerDown, "OnPointerDown", d);
  // An object that handles clicks but not presses still has to be remembered here, or Release
  // would find no press to match its click against.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  // Whoever handles OnDrag owns the whole drag. The initialize, begin and end events go to this
  // same object, even if a nearer one implements only those interfaces.
  d.pointerDrag = FindHandler<IDragHandler>(over);
  Send(d.pointerDrag.Get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, "OnInitializePotentialDrag", d);
}

void Release(PointerState& state, SceneObject* over, bool canceled) {
  PointerEventData& d = state.data;
  // The order is up, click, end of drag, then exits. The press and drag references are cleared
  // only after the events that use them.
  Send(d.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", d);
  // A click needs the release over the object that took the press; a canceled touch is no click.
  SceneObject* clickHandler = FindHandler<IPointerClickHandler>(over);
  if (!canceled && d.eligibleForClick && d.pointerPress && d.pointerPress.Get() == clickHandler)
    Send(clickHandler, &IPointerClickHandler::OnPointerClick, "OnPointerClick", d);
  if (d.dragging) Send(d.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, "OnEndDrag", d);
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
  // A lifted finger is over nothing, so the objects still hovered get their exit before the caller
  // erases the state.
  HandleHover(state, nullptr);
}

void Drag(PointerState& state, int threshold) {
  PointerEventData& d = state.data;
  if (!d.pointerDrag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    float limit = static_cast<float>(threshold);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85, below
    // 100, and waits, while (6, 8) gives exactly 100 and begins the drag.
    if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < limit * limit) return;
    Send(d.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, "OnBeginDrag", d);
    // Set after OnBeginDrag, so its handlers still read false.
    d.dragging = true;
  }
  // Another object dragging takes the press away: no click then.
  if (d.pointerPress != d.pointerDrag) {
    Send(d.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", d);
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  Send(d.pointerDrag.Get(), &IDragHandler::OnDrag, "OnDrag", d);
}

bool AnyHit(Vector2 position) {
  return !EventSystem::RaycastAll(position).empty();
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  std::vector<Canvas*> roots;
  for (Component* c : Runtime::Current().components())
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      roots.push_back(canvas);
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // Depth restarts for each root, so it is comparable only within one canvas. That is why the
    // sort looks at rootOrder before depth.
    int depth = 0;
    // The root's sorting order is passed down the tree. A nested canvas's own value plays no part.
    CollectHits(roots[i]->sceneObject(), screenPosition, roots[i]->eventCamera(), roots[i]->sortingOrder(), i, depth, hits);
  }
  // Overlays draw over the camera canvases; then higher sorting orders, nearer hits, later
  // canvases and later drawing come first.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
    if (a.rootOrder != b.rootOrder) return a.rootOrder > b.rootOrder;
    return a.result.depth > b.result.depth;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (Hit& h : hits) out.push_back(std::move(h.result));
  return out;
}

bool EventSystem::IsPointerOverGameObject() {
  const auto& touches = Input::touches();
  return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return AnyHit(t.position); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  // A finger that is not among the current touches counts as not over the UI.
  for (const Touch& t : Input::touches())
    if (t.fingerId == pointerId) return AnyHit(t.position);
  return false;
}

SceneObject* EventSystem::currentSelectedGameObject() { return Module().selected.Get(); }

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  auto& m = Module();
  Ref<SceneObject> previous = m.selected;
  // Selecting the same object again sends nothing, which also ends the recursion if a callback
  // repeats the selection.
  if (previous == selected) return;
  // Stored before the callbacks, so code they run already reads the new selection. The old object
  // is told before the new one.
  m.selected = selected;
  if (SceneObject* o = previous.Get())
    for (Selectable* s : o->GetComponents<Selectable>()) s->OnSelectionChanged(false);
  if (selected)
    for (Selectable* s : selected->GetComponents<Selectable>()) s->OnSelectionChanged(true);
}

int EventSystem::pixelDragThreshold() { return Module().dragThreshold; }

void EventSystem::SetPixelDragThreshold(int pixels) { Module().dragThreshold = std::max(pixels, 0); }

void EventSystem::ProcessTouches(const std::vector<Touch>& touches) {
  // Must come before the raycasts, which would otherwise test against rectangles from before a
  // screen size change.
  Canvas::ForceUpdateCanvases();
  auto& m = Module();
  for (const Touch& t : touches) {
    // Creates the record when a finger is first seen. Map references survive other insertions, so
    // this one stays valid until the erase below.
    PointerState& state = m.pointers[t.fingerId];
    PointerEventData& d = state.data;
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    d.pointerId = t.fingerId;
    d.delta = pressed ? Vector2::zero() : t.deltaPosition;
    d.position = t.position;
    // Cast anew for each touch, since handlers run for an earlier finger may have moved or hidden
    // elements.
    std::vector<RaycastResult> hits = RaycastAll(t.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* over = d.pointerCurrentRaycast.gameObject.Get();
    if (pressed) Press(state, over);
    if (released) {
      Release(state, over, t.phase == TouchPhase::Canceled);
      m.pointers.erase(t.fingerId);
    } else {
      HandleHover(state, over);
      Drag(state, m.dragThreshold);
    }
  }
}

}  // namespace Engine
