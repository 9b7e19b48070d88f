// The roles a view behaviour takes in the UI scene: what kind of view it is (screen, dialog,
// activity indicator), whether it is reused, and the operations the scene calls on it.
#pragma once

#include <string>

#include "Platform/Engine/Routine.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Shared::Core::View {

class IUIScreen {
 public:
  virtual ~IUIScreen() = default;
};

class IUIDialog {
 public:
  virtual ~IUIDialog() = default;
};

class IUIActivityIndicator {
 public:
  virtual ~IUIActivityIndicator() = default;
};

// A screen or dialog that is kept by type and deactivated, not destroyed, when it leaves.
class IUISingleton {
 public:
  virtual ~IUISingleton() = default;
};

class IUIBackKeyHandler {
 public:
  virtual ~IUIBackKeyHandler() = default;
  // True when the handler consumed the back key.
  virtual bool OnBackKeyPressed() = 0;
};

class IUIFloatingMessage {
 public:
  virtual ~IUIFloatingMessage() = default;
  virtual void SetText(std::string text) = 0;
};

class IUIHalo {
 public:
  virtual ~IUIHalo() = default;
  virtual void Show(Engine::SceneObject* target) = 0;
  // Runs over several frames.
  virtual Engine::Routine Hide() = 0;
};

// What showing a dialog does to the dialogs already shown.
enum class DialogAction { None = 0, HideAll = 1, HideLastOne = 2 };

}  // namespace Shared::Core::View
