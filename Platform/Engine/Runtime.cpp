/*
 * Owns the scene objects and carries them and their components through creation, activation,
 * frames and destruction. A new behaviour is listed at creation, gets Awake and OnEnable when its
 * object is live and active, is queued for Start, and only then receives the callbacks of a frame.
 * Callbacks may create, switch or destroy objects at almost any point, so walks go by index or
 * over Ref snapshots and recheck state after user code has run. Destruction therefore has two
 * phases: a shared flag marks things dead at once, and FreeDestroyed releases the memory later,
 * after the frame's callback passes or at teardown.
 */
#include "Platform/Engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Templates.h"

namespace Engine {

namespace {

Runtime* g_current = nullptr;
// Not reset by a new runtime, so ids do not start over within a process.
std::int64_t g_nextInstanceId = 1;

// Pre-order list of an object and its descendants.
void CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
  // The parent goes in before its children; Activate relies on this to wake a hierarchy from the
  // top.
  out.push_back(&o);
  for (Transform* child : o.transform().children()) CollectSubtree(child->sceneObject(), out);
}

}  // namespace

// The life record is shared so that whoever holds it can still read the flag after the object's
// memory is gone.
Object::Object() : _life(std::make_shared<Detail::Life>()), _instanceId(g_nextInstanceId++) {}
Object::~Object() { _life->alive = false; }

Runtime::Runtime(RuntimeOptions options) : _application(std::make_unique<ApplicationState>()) {
  // A throw here leaves g_current alone, and the destructor of the half-built runtime does not
  // run, so the existing runtime stays current.
  if (g_current) throw std::logic_error("Runtime: only one runtime may exist at a time");
  g_current = this;
  MainThread::ClaimCurrentThread();
  // Callbacks still queued from before this runtime would otherwise run in its first frame.
  MainThread::DiscardPending();
  Random::InitState(options.seed);
  // Each runtime starts at the same simulated instant, whatever the real date, which keeps runs
  // repeatable.
  Clock::UseSimulated(Clock::TimePoint(std::chrono::seconds(1767225600)));
  _time.fixedDeltaTime = options.fixedDeltaTime;
  _time.maximumDeltaTime = options.maximumDeltaTime;
}

Runtime::~Runtime() {
  _tearingDown = true;
  // Objects go while the modules still exist, because destroying a component notifies them.
  // g_current is cleared last, so OnDestroy callbacks can still use Current().
  DestroyEverything();
  FreeDestroyed();
  while (!_modules.empty()) _modules.pop_back();
  MainThread::DiscardPending();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("Runtime: no runtime exists");
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::LogCallbackException(const Component& target, std::string_view callback, const std::exception* e) {
  std::string where(target.GetTypeName());
  where += ".";
  where += callback;
  // A null `e` stands for something thrown that does not derive from std::exception.
  if (e)
    Log::Exception(*e, where);
  else
    Log::ExceptionText("Exception in " + where + ": unknown exception");
}

std::size_t Runtime::objectCount() const {
  // Dead objects stay in the list until FreeDestroyed, so they have to be filtered out here.
  return static_cast<std::size_t>(std::count_if(_objects.begin(), _objects.end(), [](const auto& o) {
    return o->IsAlive() && !o->isPrototype();
  }));
}

// ---------------------------------------------------------------- frame

template <class F>
void Runtime::ForEachBehaviour(F&& fn) {
  // The count is taken up front: behaviours appended by a callback wait for the next pass. Access
  // is by index because such an append may reallocate the vector.
  std::size_t count = _behaviours.size();
  for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    // A behaviour enabled during this frame's Update is not started yet and gets no frame callback
    // until RunStarts has reached it.
    if (b && b->_started && b->isActiveAndEnabled()) fn(*b);
  }
}

namespace {
template <class M, class F>
void ForEachModule(M& modules, std::string_view hook, F&& fn) {
  // The size is read again each time round, so a module first created inside a hook is appended
  // and still gets that hook in this pass.
  for (std::size_t i = 0; i < modules.size(); ++i) {
    try {
      fn(*modules[i].second);
    } catch (const std::exception& e) {
      Log::Exception(e, std::string("Runtime.") + std::string(hook));
    }
  }
}
}  // namespace

void Runtime::Frame(float dt) {
  if (_inFrame) throw std::logic_error("Runtime::Frame called inside a frame");
  _inFrame = true;
  // The negated test also catches NaN, for which every comparison is false. Such a frame runs with
  // no time passing.
  if (!(dt >= 0.0f) || std::isinf(dt)) dt = 0.0f;

  // 1. Clocks.
  _time.frameCount++;
  _time.unscaledDeltaTime = dt;
  _time.unscaledTime += dt;
  _time.realtime += dt;
  // Only scaled time is capped. With dt 0.5, a maximum of 1/3 and scale 1, time moves by about
  // 0.333 while unscaledTime and realtime move by 0.5.
  _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
  _time.time += _time.deltaTime;
  // The first frame seeds the average. After that a new frame weighs one fifth: an average of 0.02
  // followed by a 0.04 frame gives 0.016 + 0.008 = 0.024.
  _time.smoothDeltaTime = _time.frameCount == 1 ? _time.deltaTime : _time.smoothDeltaTime * 0.8f + _time.deltaTime * 0.2f;
  Clock::AdvanceRealtime(dt);

  // 2. Work posted from other threads.
  MainThread::Drain();
  // 3. Start.
  RunStarts();
  // 4. Physics.
  RunFixedSteps();
  // 5. Input.
  ForEachModule(_modules, "ProcessInput", [](RuntimeModule& m) { m.ProcessInput(); });
  // 6. Update.
  ForEachBehaviour([](Behaviour& b) { Invoke(b, "Update", [&] { b.Update(); }); });
  // 7. Routines.
  ForEachModule(_modules, "AfterUpdate", [](RuntimeModule& m) { m.AfterUpdate(); });
  // 8. Tweens.
  ForEachModule(_modules, "AdvanceTweens", [](RuntimeModule& m) { m.AdvanceTweens(); });
  // 9. LateUpdate and OnGUI.
  ForEachBehaviour([](Behaviour& b) { Invoke(b, "LateUpdate", [&] { b.LateUpdate(); }); });
  // A separate pass, so OnGUI sees the results of the whole LateUpdate pass.
  ForEachBehaviour([](Behaviour& b) { Invoke(b, "OnGUI", [&] { b.OnGUI(); }); });
  // 10. Destruction and scene loads.
  ProcessDestruction();
  ProcessSceneLoad();
  // Memory goes only here, after the callback passes, since those hold raw pointers to components.
  FreeDestroyed();
  ForEachModule(_modules, "EndOfFrame", [](RuntimeModule& m) { m.EndOfFrame(); });
  _inFrame = false;
}

void Runtime::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

void Runtime::RunFor(float seconds, float dt) {
  // A zero dt would never bring realtime to the end, and the loop below would not finish.
  if (!(dt > 0.0f)) return;
  // The last frame is not shortened to fit: 1 second in steps of 0.3 takes four frames and ends
  // near 1.2.
  double end = _time.realtime + seconds - 1e-9;
  while (_time.realtime < end) Frame(dt);
}

void Runtime::RunStarts() {
  while (!_pendingStarts.empty()) {
    std::vector<Ref<Behaviour>> batch;
    // Start may activate further behaviours, which queue themselves in the emptied list. The outer
    // loop then starts them in this same frame.
    batch.swap(_pendingStarts);
    for (auto& ref : batch) {
      Behaviour* b = ref.Get();
      if (!b) continue;
      // Cleared before the active check, so a behaviour that was disabled while waiting can be
      // queued again by its next OnEnable.
      b->_startQueued = false;
      if (b->_started || !b->isActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws is logged and not repeated.
      b->_started = true;
      Invoke(*b, "Start", [&] { b->Start(); });
    }
  }
}

void Runtime::RunFixedSteps() {
  const float fdt = _time.fixedDeltaTime;
  // A step of zero would leave fixedTime in place and the loop would not end.
  if (!(fdt > 0.0f)) return;
  // Catches up in whole steps and keeps the rest for later frames. With fixedTime 0, time 0.05 and
  // a step of 0.02, two steps run and about 0.01 is left over. The cap on deltaTime bounds the
  // steps after a long stall.
  while (_time.fixedTime + fdt <= _time.time + 1e-9) {
    _time.fixedTime += fdt;
    _time.inFixedTimeStep = true;
    ForEachBehaviour([](Behaviour& b) { Invoke(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    ForEachModule(_modules, "BeforePhysicsSimulation", [](RuntimeModule& m) { m.BeforePhysicsSimulation(); });
    ForEachModule(_modules, "Simulate", [fdt](RuntimeModule& m) { m.Simulate(fdt); });
    ForEachModule(_modules, "AfterPhysicsSimulation", [](RuntimeModule& m) { m.AfterPhysicsSimulation(); });
    _time.inFixedTimeStep = false;
  }
}

// ---------------------------------------------------------------- application events

void Runtime::SetApplicationPause(bool paused) {
  _application->isPaused = paused;
  std::size_t count = _behaviours.size();
  for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    // Does not ask for _started, unlike the frame callbacks: a behaviour still waiting for its
    // Start hears this too.
    if (b && b->isActiveAndEnabled()) Invoke(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void Runtime::SetApplicationFocus(bool focused) {
  _application->isFocused = focused;
  std::size_t count = _behaviours.size();
  for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    if (b && b->isActiveAndEnabled()) Invoke(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
  }
  // Listeners of the event hear the change after the behaviours, and an exception from them is
  // logged instead of reaching the platform's call.
  try {
    _application->focusChanged.Invoke(focused);
  } catch (const std::exception& e) {
    Log::Exception(e, "Application.focusChanged");
  }
}

bool Runtime::RequestQuit() {
  // Once quitting is settled, further requests neither ask the handlers nor repeat the callbacks.
  if (_quitRequested) return true;
  // Works on a copy, so a handler may add or remove handlers while the list is walked.
  auto handlers = _application->wantsToQuit;
  for (auto& [token, handler] : handlers) {
    // A handler that throws counts as consent, since `allow` keeps this value.
    bool allow = true;
    try {
      allow = handler();
    } catch (const std::exception& e) {
      Log::Exception(e, "Application.wantsToQuit");
    }
    // The first refusal ends the request: later handlers are not asked and no quit callback runs.
    if (!allow) return false;
  }
  std::size_t count = _behaviours.size();
  for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
    Behaviour* b = _behaviours[i];
    if (b && b->isActiveAndEnabled()) Invoke(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  }
  try {
    _application->quitting.Invoke();
  } catch (const std::exception& e) {
    Log::Exception(e, "Application.quitting");
  }
  _quitRequested = true;
  return true;
}

// ---------------------------------------------------------------- creation

SceneObject* Runtime::CreateObject(std::string name) {
  std::unique_ptr<SceneObject> o(new SceneObject());
  SceneObject* raw = o.get();
  raw->_name = std::move(name);
  // Zero means that no scene builder is running; the active scene then takes the object.
  raw->_scene = _buildingScene ? _buildingScene : _activeSceneHandle;
  if (!_construction.empty()) {
    // One prototype scope anywhere on the stack is enough, so an ordinary scope nested in a
    // prototype scope still makes prototypes.
    bool prototype = std::any_of(_construction.begin(), _construction.end(), [](const auto& f) { return f.prototype; });
    // Neither realm gets callbacks. Staging objects turn Live when the outermost scope closes.
    raw->_realm = prototype ? SceneObject::Realm::Prototype : SceneObject::Realm::Staging;
    _construction.back().created.emplace_back(raw);
  }
  auto t = std::make_unique<Transform>();
  t->_owner = raw;
  raw->_transform = t.get();
  raw->_components.push_back(std::move(t));
  _objects.push_back(std::move(o));
  RegisterComponent(*raw->_transform);
  return raw;
}

void Runtime::RegisterComponent(Component& c) {
  // Indices only grow and both lists are appended to, so they stay in creation order.
  c._creationIndex = _nextCreationIndex++;
  _components.push_back(&c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) _behaviours.push_back(b);
}

void Runtime::OnComponentAdded(Component& c) {
  SceneObject& o = c.sceneObject();
  // Nothing is lost by returning: EndConstruction or Activate calls this again once the object is
  // live and active.
  if (o._realm != SceneObject::Realm::Live || !o._activeInHierarchy) return;
  // The flag pairs the notices: modules hear one activation for each deactivation, even when this
  // method is called repeatedly.
  if (!c._activationNotified) {
    c._activationNotified = true;
    for (auto& [key, m] : _modules) m->OnComponentActivated(c);
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) AwakeAndEnable(*b);
}

void Runtime::RetireComponent(std::unique_ptr<Component> c) {
  c->_life->alive = false;
  // _components still holds a raw pointer to it, so the memory must last until FreeDestroyed has
  // purged that list.
  _graveyard.push_back(std::move(c));
  _freePending = true;
}

void Runtime::BeginConstruction(bool prototype) { _construction.push_back({prototype, {}}); }

void Runtime::EndConstruction() {
  if (_construction.empty()) return;
  ConstructionFrame frame = std::move(_construction.back());
  // Popped before any callback runs, so objects made in an Awake do not join the scope that is
  // closing.
  _construction.pop_back();
  if (!_construction.empty()) {
    auto& outer = _construction.back().created;
    // An inner scope wakes nothing itself; its objects wait for the outermost one.
    outer.insert(outer.end(), frame.created.begin(), frame.created.end());
    return;
  }
  if (frame.created.empty() || frame.prototype) return;
  // The Staging test below passes over prototypes that a nested prototype scope handed outwards.
  std::vector<SceneObject*> staged;
  for (auto& ref : frame.created)
    if (SceneObject* o = ref.Get(); o && o->_realm == SceneObject::Realm::Staging) {
      // All objects turn Live before the first Awake, so none of them meets a sibling that is
      // still staged.
      o->_realm = SceneObject::Realm::Live;
      staged.push_back(o);
    }
  // Parents were made before their children, so this wakes each hierarchy from the top.
  for (SceneObject* o : staged) {
    // The Awake of an earlier object may have destroyed this one or switched it off.
    if (!o->IsAlive() || !o->_activeInHierarchy) continue;
    for (std::size_t i = 0; i < o->_components.size(); ++i) OnComponentAdded(*o->_components[i]);
  }
}

// ---------------------------------------------------------------- activation

void Runtime::AwakeAndEnable(Behaviour& b) {
  SceneObject& o = b.sceneObject();
  if (!b._awoken) {
    // Set before the call, so toggling the behaviour inside its own Awake does not run Awake
    // twice. Awake does not depend on _enabled: a disabled behaviour on an active object gets it
    // too.
    b._awoken = true;
    Invoke(b, "Awake", [&] { b.Awake(); });
  }
  // Checked after Awake, which may have destroyed, disabled or deactivated the behaviour, or
  // already enabled it through a nested call.
  if (!b.IsAlive() || !o._activeInHierarchy || !b._enabled || b._enableCalled) return;
  b._enableCalled = true;
  Invoke(b, "OnEnable", [&] { b.OnEnable(); });
  // Disabling and enabling again before the first Start must not queue the behaviour twice.
  if (!b._started && !b._startQueued) {
    b._startQueued = true;
    _pendingStarts.emplace_back(&b);
  }
}

void Runtime::DisableBehaviour(Behaviour& b) {
  // Pairs the callbacks: no OnDisable without an earlier OnEnable, and a second call does nothing.
  if (!b._enableCalled) return;
  b._enableCalled = false;
  Invoke(b, "OnDisable", [&] { b.OnDisable(); });
}

void Runtime::RecomputeActiveInHierarchy(SceneObject& o) {
  Transform* p = o._transform->parent();
  // Reads the parent's result, so the parent must be up to date first; the recursion therefore
  // runs downwards.
  o._activeInHierarchy = o._activeSelf && (!p || p->sceneObject()._activeInHierarchy);
  for (Transform* child : o._transform->children()) RecomputeActiveInHierarchy(child->sceneObject());
}

void Runtime::Activate(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  // Callbacks may destroy or reparent objects, so the subtree is fixed here and each entry is
  // checked again on its turn.
  std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
  for (auto& ref : refs) {
    SceneObject* o = ref.Get();
    if (!o || o->_realm != SceneObject::Realm::Live || !o->_activeInHierarchy) continue;
    for (std::size_t i = 0; i < o->_components.size(); ++i) {
      // A callback of one component may switch the object off; the remaining ones then wait for
      // the next activation.
      if (!o->_activeInHierarchy) break;
      Component& c = *o->_components[i];
      if (!c.IsAlive()) continue;
      OnComponentAdded(c);
    }
  }
}

void Runtime::Deactivate(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
  for (auto& ref : refs) {
    SceneObject* o = ref.Get();
    // An object that a callback has made active again is left alone.
    if (!o || o->_realm != SceneObject::Realm::Live || o->_activeInHierarchy) continue;
    for (std::size_t i = 0; i < o->_components.size(); ++i) {
      Component& c = *o->_components[i];
      if (!c.IsAlive()) continue;
      // The reverse of activation: the behaviour hears OnDisable first, then the modules are told.
      if (auto* b = dynamic_cast<Behaviour*>(&c)) DisableBehaviour(*b);
      if (c._activationNotified) {
        c._activationNotified = false;
        for (auto& [key, m] : _modules) m->OnComponentDeactivated(c);
      }
    }
  }
}

void Runtime::SetObjectActive(SceneObject& o, bool active) {
  if (o._activeSelf == active) return;
  bool before = o._activeInHierarchy;
  o._activeSelf = active;
  RecomputeActiveInHierarchy(o);
  // Under an inactive parent only the object's own flag changes, and it takes effect when the
  // parent becomes active.
  if (o._activeInHierarchy == before || o._realm != SceneObject::Realm::Live) return;
  if (o._activeInHierarchy)
    Activate(o);
  else
    Deactivate(o);
}

// The caller passes the state from before the move, because _activeInHierarchy is overwritten
// here.
void Runtime::OnParentChanged(SceneObject& o, bool wasActiveInHierarchy) {
  RecomputeActiveInHierarchy(o);
  if (o._activeInHierarchy == wasActiveInHierarchy || o._realm != SceneObject::Realm::Live) return;
  if (o._activeInHierarchy)
    Activate(o);
  else
    Deactivate(o);
}

void Runtime::SetBehaviourEnabled(Behaviour& b, bool enabled) {
  if (b._enabled == enabled) return;
  // Stored even when the object is inactive; AwakeAndEnable reads it on the next activation.
  b._enabled = enabled;
  SceneObject& o = b.sceneObject();
  if (o._realm != SceneObject::Realm::Live || !o._activeInHierarchy || !b.IsAlive()) return;
  if (enabled)
    AwakeAndEnable(b);
  else
    DisableBehaviour(b);
  for (auto& [key, m] : _modules) m->OnBehaviourEnabledChanged(b, enabled);
}

void Runtime::NotifyLayerChanged(SceneObject& o) {
  for (auto& [key, m] : _modules) m->OnLayerChanged(o);
}

// ---------------------------------------------------------------- destruction

void Runtime::RequestDestroy(Object& obj, float delay) {
  if (!obj.IsAlive()) return;
  if (delay > 0.0f) {
    // Due in scaled time, so a time scale of 0 holds it up. _destroyRequested stays clear, which
    // lets an immediate request still overtake the delayed one.
    _delayedDestroy.emplace_back(_time.time + delay, Ref<Object>(&obj));
    return;
  }
  if (obj._destroyRequested) return;
  obj._destroyRequested = true;
  _pendingDestroy.emplace_back(&obj);
}

void Runtime::DestroyNow(Object& obj) {
  if (!obj.IsAlive()) return;
  obj._destroyRequested = true;
  // Transform has to be tested before Component, which it derives from: destroying a transform
  // takes its whole object along.
  if (auto* o = dynamic_cast<SceneObject*>(&obj)) {
    DestroyObjectNow(*o);
  } else if (auto* t = dynamic_cast<Transform*>(&obj)) {
    DestroyObjectNow(t->sceneObject());
  } else if (auto* c = dynamic_cast<Component*>(&obj)) {
    DestroyComponentNow(*c, true);
  }
}

void Runtime::DestroyComponentNow(Component& c, bool notifyDeactivation) {
  if (!c.IsAlive()) return;
  // DestroyObjectNow passes false because it has already run Deactivate over the subtree.
  if (notifyDeactivation) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) DisableBehaviour(*b);
    if (c._activationNotified) {
      c._activationNotified = false;
      for (auto& [key, m] : _modules) m->OnComponentDeactivated(c);
    }
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->_awoken && !b->sceneObject().isPrototype())
    Invoke(*b, "OnDestroy", [&] { b->OnDestroy(); });
  // The component still counts as alive during this hook; the flag drops right after it.
  for (auto& [key, m] : _modules) m->OnComponentDestroyed(c);
  c._life->alive = false;
  _freePending = true;
}

void Runtime::DestroyObjectNow(SceneObject& root) {
  if (!root.IsAlive()) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  // Keeps callbacks below from queueing these objects again through RequestDestroy.
  for (SceneObject* o : subtree) o->_destroyRequested = true;

  // Everything that was active stops being so first (OnDisable), then every awoken behaviour
  // hears OnDestroy, then handles go dead.
  bool wasActive = root._activeInHierarchy;
  // Must come before Deactivate, which skips objects that are still active in the hierarchy.
  for (SceneObject* o : subtree) o->_activeInHierarchy = false;
  if (wasActive && root._realm == SceneObject::Realm::Live) Deactivate(root);

  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->_components.size(); ++i) {
      Component& c = *o->_components[i];
      if (c.IsAlive()) DestroyComponentNow(c, false);
    }
  // Only the root is unlinked, from a parent that may live on; links inside the subtree die with
  // it.
  if (Transform* p = root._transform->parent()) {
    auto& siblings = p->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root._transform), siblings.end());
    root._transform->_parent = nullptr;
  }
  // Cleared last, so the objects still count as alive in every OnDestroy of the subtree.
  for (SceneObject* o : subtree) o->_life->alive = false;
  _freePending = true;
}

void Runtime::ProcessDestruction() {
  if (!_delayedDestroy.empty()) {
    std::vector<std::pair<double, Ref<Object>>> keep;
    for (auto& [due, ref] : _delayedDestroy) {
      if (!ref) continue;
      // The small margin keeps rounding from pushing a destroy that is due now into the next
      // frame. Due entries join _pendingDestroy and go in the loop below.
      if (due <= _time.time + 1e-9)
        RequestDestroy(*ref.Get(), 0.0f);
      else
        keep.emplace_back(due, ref);
    }
    _delayedDestroy.swap(keep);
  }
  // OnDestroy may request more destruction; the loop repeats until the queue is empty, so that
  // happens in the same frame.
  while (!_pendingDestroy.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(_pendingDestroy);
    for (auto& ref : batch)
      if (Object* o = ref.Get()) DestroyNow(*o);
  }
}

void Runtime::FreeDestroyed() {
  if (!_freePending) return;
  _freePending = false;
  // The raw pointer lists are purged first, because these tests read components that are freed
  // further down.
  _components.erase(std::remove_if(_components.begin(), _components.end(), [](Component* c) { return !c->IsAlive(); }),
                    _components.end());
  _behaviours.erase(std::remove_if(_behaviours.begin(), _behaviours.end(), [](Behaviour* b) { return !b->IsAlive(); }),
                    _behaviours.end());
  for (auto& o : _objects) {
    if (!o->IsAlive()) continue;
    auto& comps = o->_components;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return !c->IsAlive(); }), comps.end());
  }
  // Children are freed with their parents; unlink dead children from live parents first.
  for (auto& o : _objects) {
    if (!o->IsAlive()) continue;
    auto& kids = o->_transform->_children;
    // Reads the dead children's transforms, so it has to run before their objects are erased.
    kids.erase(std::remove_if(kids.begin(), kids.end(), [](Transform* t) { return !t->IsAlive(); }), kids.end());
  }
  _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->IsAlive(); }),
                 _objects.end());
  // After the purge of _components, which could still point at these retired components.
  _graveyard.clear();
}

void Runtime::DestroyEverything() {
  // Work still queued is dropped: nothing gets a first Start during teardown, and everything is
  // destroyed below anyway.
  _pendingStarts.clear();
  _delayedDestroy.clear();
  _pendingDestroy.clear();
  // Held as Ref because the OnDestroy of one root may destroy another before its turn.
  std::vector<Ref<SceneObject>> roots;
  for (auto& o : _objects)
    if (o->IsAlive() && !o->_transform->parent()) roots.emplace_back(o.get());
  for (auto& ref : roots)
    if (SceneObject* o = ref.Get()) DestroyObjectNow(*o);
  // Objects made by OnDestroy callbacks go too.
  for (auto& o : _objects)
    if (o->IsAlive()) DestroyObjectNow(o->_transform->root().sceneObject());
  _prototypes.clear();
}

// ---------------------------------------------------------------- scenes

void Runtime::RequestSceneLoad(std::string name) {
  // Removes only earlier plain loads. Asking for A and then B leaves B alone, while requests that
  // carry an operation keep their place in the queue.
  std::erase_if(_sceneRequests, [](const SceneRequest& r) { return !r.unload && !r.op; });
  _sceneRequests.push_back({false, std::move(name), false, 0, nullptr});
}

void Runtime::QueueSceneLoad(std::string name, bool additive, std::shared_ptr<SceneOperation> op) {
  _sceneRequests.push_back({false, std::move(name), additive, 0, std::move(op)});
}

// An unload is found by its handle, so its name stays empty.
void Runtime::QueueSceneUnload(int handle, std::shared_ptr<SceneOperation> op) {
  _sceneRequests.push_back({true, {}, false, handle, std::move(op)});
}

}  // namespace Engine
