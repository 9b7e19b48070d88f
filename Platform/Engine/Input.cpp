/*
 * Turns a queue of scripted actions into the input state of the current frame. The script builders
 * append steps of one action or none; once a frame ProcessInput ages what the last frame left,
 * takes at most one step, applies it, derives the mouse from the touches and passes the touches on
 * to the event system. The static queries read that result. Script and state live in one module of
 * the current runtime, and axis values bypass the queue, taking effect at once.
 */
#include "Platform/Engine/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/UI/EventSystem.h"

namespace Engine {

namespace {

bool IsDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

class InputModule final : public RuntimeModule {
 public:
  explicit InputModule(Runtime&) {}

  // A lifted finger stays listed as Ended for one frame, because the erase comes before the new
  // step. A tap thus spans three calls: Began with mouseDown, Ended with mouseUp, then no touch.
  void ProcessInput() override {
    // What ended last frame is gone; what stays down is stationary unless moved now.
    std::erase_if(touches, [](const Touch& t) { return !IsDown(t); });
    for (Touch& t : touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vector2::zero();
    }
    keysDown.clear();
    keysUp.clear();
    // Kept from before the step, since both mouse edges compare the old state with the new one. A
    // second finger landing while one is down gives no mouseDown, and lifting one of two gives no
    // mouseUp.
    const bool wasHeld = mouseHeld;

    std::vector<InputScript::Action> step;
    if (script.TakeStep(step))
      for (const auto& action : step) Apply(action);

    mouseHeld = std::any_of(touches.begin(), touches.end(), IsDown);
    mouseDown = mouseHeld && !wasHeld;
    mouseUp = wasHeld && !mouseHeld;
    // With no touch left the last position stays. Once the front finger is erased while another is
    // down, the position jumps to that one.
    if (!touches.empty()) mousePosition = touches.front().position;

    EventSystem::ProcessTouches(touches);
  }

  std::vector<Touch> touches;
  Vector2 mousePosition;
  bool mouseHeld = false;
  bool mouseDown = false;
  bool mouseUp = false;
  std::set<KeyCode> keysHeld, keysDown, keysUp;
  InputScript script;

 private:
  // The pointer goes into the vector, so it must not be kept across an insertion or erasure.
  Touch* Find(int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
  }

  void Apply(const InputScript::Action& a) {
    using Kind = InputScript::Action::Kind;
    switch (a.kind) {
      case Kind::Press:
        if (Touch* t = Find(a.fingerId))
          Move(*t, a.position);
        else
          touches.push_back({a.fingerId, a.position, Vector2::zero(), TouchPhase::Began});
        break;
      case Kind::Move:
        if (Touch* t = Find(a.fingerId)) Move(*t, a.position);
        break;
      case Kind::Release:
      case Kind::Cancel:
        if (Touch* t = Find(a.fingerId)) t->phase = a.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
      case Kind::KeyDown:
        // Only a key not yet held counts as going down, so a repeated HoldKey raises no second
        // keyDown. KeyUp mirrors this for keys that are not held.
        if (keysHeld.insert(a.key).second) keysDown.insert(a.key);
        break;
      case Kind::KeyUp:
        if (keysHeld.erase(a.key)) keysUp.insert(a.key);
        break;
    }
  }

  static void Move(Touch& t, Vector2 position) {
    // The delta needs the old position, so it comes first. A move to the same point leaves the
    // touch Stationary.
    t.deltaPosition = position - t.position;
    t.position = position;
    t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
  }
};

InputModule& State() { return Runtime::Current().Module<InputModule>(); }

}  // namespace

// ---------------------------------------------------------------- script

InputScript& InputScript::Step(Action action) {
  _steps.push_back({action});
  return *this;
}

InputScript& InputScript::Tap(Vector2 position, int fingerId) { return Press(position, fingerId).Release(fingerId); }

InputScript& InputScript::Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
  frames = std::max(frames, 1);
  Press(from, fingerId);
  // Counting from 1 makes the first move leave `from` and the last use a factor of exactly 1. From
  // x = 0 to 100 in 4 frames gives 25, 50, 75, 100, six steps with the press and release.
  for (int i = 1; i <= frames; ++i)
    MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)), fingerId);
  return Release(fingerId);
}

InputScript& InputScript::Press(Vector2 position, int fingerId) {
  return Step({Action::Kind::Press, fingerId, position, KeyCode::None});
}

InputScript& InputScript::MoveTo(Vector2 position, int fingerId) {
  return Step({Action::Kind::Move, fingerId, position, KeyCode::None});
}

InputScript& InputScript::Release(int fingerId) { return Step({Action::Kind::Release, fingerId, {}, KeyCode::None}); }

InputScript& InputScript::Cancel(int fingerId) { return Step({Action::Kind::Cancel, fingerId, {}, KeyCode::None}); }

InputScript& InputScript::PressKey(KeyCode key) { return HoldKey(key).ReleaseKey(key); }

InputScript& InputScript::HoldKey(KeyCode key) { return Step({Action::Kind::KeyDown, 0, {}, key}); }

InputScript& InputScript::ReleaseKey(KeyCode key) { return Step({Action::Kind::KeyUp, 0, {}, key}); }

InputScript& InputScript::Wait(int frames) {
  // An empty step still uses up a frame and keeps idle() false; a count of zero or less adds
  // nothing.
  for (int i = 0; i < frames; ++i) _steps.emplace_back();
  return *this;
}

void InputScript::SetAxis(std::string name, float value) {
  // NaN is stored as 0, so it cannot spread into the sum that GetAxis forms.
  _axes[std::move(name)] = std::isnan(value) ? 0.0f : Mathf::Clamp(value, -1.0f, 1.0f);
}

bool InputScript::TakeStep(std::vector<Action>& out) {
  if (_steps.empty()) return false;
  out = std::move(_steps.front());
  _steps.pop_front();
  return true;
}

// ---------------------------------------------------------------- queries

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) throw std::out_of_range("Index out of bounds.");
  return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

Vector3 Input::mousePosition() { return State().mousePosition; }

bool Input::GetMouseButton(int button) { return button == 0 && State().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().mouseUp; }

bool Input::GetKey(KeyCode key) { return State().keysHeld.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.contains(key); }
bool Input::anyKey() { return !State().keysHeld.empty() || State().mouseHeld; }
bool Input::anyKeyDown() { return !State().keysDown.empty() || State().mouseDown; }

float Input::GetAxis(std::string_view name) {
  auto pair = [](KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    float v = 0.0f;
    if (GetKey(posA) || GetKey(posB)) v += 1.0f;
    if (GetKey(negA) || GetKey(negB)) v -= 1.0f;
    return v;
  };
  bool known = true;
  float value = 0.0f;
  if (name == "Horizontal")
    value = pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  else if (name == "Vertical")
    value = pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  else
    known = false;
  // The script adds to the keys and also makes any other name known. With D held and "Horizontal"
  // scripted at 0.5 the sum 1.5 is clamped to 1; with A held it is -0.5.
  const auto& axes = State().script.axes();
  if (auto it = axes.find(name); it != axes.end()) {
    known = true;
    value += it->second;
  }
  if (!known) {
    Log::Error("Input Axis " + std::string(name) + " is not setup.");
    return 0.0f;
  }
  return Mathf::Clamp(value, -1.0f, 1.0f);
}

InputScript& Input::Script() { return State().script; }

void Input::EnsureStep() { State(); }

}  // namespace Engine
