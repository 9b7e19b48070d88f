// Facts of the running application and the platform it runs on, settable for tests and by the
// app's device profile: platform flags, identifier and version, frame rate, focus, quit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor };

struct ApplicationState {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool isEditor = false;
  bool isMobilePlatform = true;
  std::string identifier = "com.gulpora.game";
  std::string version = "1.0.0";
  std::string productName = "Gulpora";
  std::string companyName = "Gulpora";
  std::string engineVersion = "1.0.0";
  std::string installerName = "com.android.vending";
  int targetFrameRate = -1;
  bool isFocused = true;
  bool isPaused = false;
  bool runInBackground = false;
  std::vector<std::string> openedUrls;
  std::vector<std::pair<std::uint64_t, std::function<bool()>>> wantsToQuit;
  std::uint64_t lastQuitToken = 0;
  Event<> quitting;
  Event<bool> focusChanged;
};

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool isEditor();
  static void SetIsEditor(bool v);
  static bool isMobilePlatform();
  static void SetIsMobilePlatform(bool v);
  static const std::string& identifier();
  static void SetIdentifier(std::string id);
  static const std::string& version();
  static void SetVersion(std::string v);
  static const std::string& productName();
  static const std::string& companyName();
  static const std::string& engineVersion();
  static const std::string& installerName();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
  static bool isPlaying() { return true; }
  static bool runInBackground();
  static void SetRunInBackground(bool v);
  // The data folder (see Files).
  static std::string persistentDataPath();
  // Recorded, in order: there is no browser to open.
  static void OpenURL(std::string url);
  static const std::vector<std::string>& openedURLs();

  // A handler returning false cancels a quit request. Returns a token for removal.
  static std::uint64_t AddWantsToQuit(std::function<bool()> handler);
  static void RemoveWantsToQuit(std::uint64_t token);
  static Event<>& quitting();
  static Event<bool>& focusChanged();
  // Requests the app to quit at the end of the frame (see Runtime::RequestQuit).
  static void Quit();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::RuntimePlatform, Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor)
