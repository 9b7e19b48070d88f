// The player's input for the frame: touches, the mouse (button 0 follows the first finger, as on
// a phone), keys (Escape is the back key) and the axes "Horizontal" and "Vertical". Nothing reads
// a device: a scripted source, fed by tests and the app's autoplayer, queues what happens frame by
// frame, and the frame's input step applies one queued step, then hands the touches to the UI's
// event system.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  // In screen pixels from the bottom-left corner.
  Vector2 position;
  // Since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None, Backspace, Tab, Return, Escape, Space, Delete,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// Queued input, one step per frame. Each call appends its steps after those already queued, so
// `Tap(a).Tap(b)` taps a, then b. A finger pressed stays down (Stationary) until released, across
// steps and across frames with nothing queued; so does a held key.
class InputScript {
 public:
  // Down at the point, up there in the next step.
  InputScript& Tap(Vector2 position, int fingerId = 0);
  // Down at `from`, `frames` steps moving evenly to `to` (at least one), then up at `to`.
  InputScript& Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);
  // One step each. Pressing a finger that is already down moves it; moving or lifting one that is
  // not down does nothing.
  InputScript& Press(Vector2 position, int fingerId = 0);
  InputScript& MoveTo(Vector2 position, int fingerId = 0);
  InputScript& Release(int fingerId = 0);
  // The system took the touch away (a call came in): it ends without a click.
  InputScript& Cancel(int fingerId = 0);
  // Down in one step, up in the next.
  InputScript& PressKey(KeyCode key);
  InputScript& HoldKey(KeyCode key);
  InputScript& ReleaseKey(KeyCode key);
  // Steps with nothing new.
  InputScript& Wait(int frames = 1);

  // An axis value held until changed (a stick), from now on; clamped to -1..1.
  void SetAxis(std::string name, float value);

  bool idle() const { return _steps.empty(); }
  int pendingSteps() const { return static_cast<int>(_steps.size()); }
  // Drops the queued steps; fingers and keys already down stay down.
  void Clear() { _steps.clear(); }

  struct Action {
    enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp } kind;
    int fingerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
  };
  // Internal: the input step takes one step per frame.
  bool TakeStep(std::vector<Action>& out);
  const std::map<std::string, float, std::less<>>& axes() const { return _axes; }

 private:
  InputScript& Step(Action action);
  std::deque<std::vector<Action>> _steps;
  std::map<std::string, float, std::less<>> _axes;
};

class Input {
 public:
  static int touchCount();
  // Throws std::out_of_range beyond touchCount.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Where the first finger is (or was last).
  static Vector3 mousePosition();
  // Button 0 only; other buttons read as never pressed.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  // True only in the frame the key went down (or up).
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // -1..1: "Horizontal" from the left/right arrows and A/D, "Vertical" from the down/up arrows and
  // S/W, added to the scripted value. Another name reads its scripted value; an axis neither
  // scripted nor known reads 0, with an error in the log.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  // The scripted source of this runtime.
  static InputScript& Script();
  // Internal: makes the input step run in every frame from now on (canvases are laid out there).
  static void EnsureStep();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::TouchPhase, Began, Moved, Stationary, Ended, Canceled)
