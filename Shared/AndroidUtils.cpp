/*
 * Each query goes to the current Android bridge after a check of where the app runs. The two
 * string getters turn a std::exception into a logged error and an empty optional, while the
 * version code lets it through to the caller.
 */
#include "Shared/AndroidUtils.h"

#include <exception>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Android/Bridge.h"

namespace {

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

}  // namespace

int AndroidUtils::GetVersionCode() {
  // This tests for the editor, not for Android, so a player on another platform still reaches the
  // bridge.
  if (Engine::Application::isEditor()) return 0;
  return Sdk::Android::Bridge::Current().GetVersionCode();
}

std::optional<std::string> AndroidUtils::GetPackageName() {
  if (!OnAndroid()) return std::nullopt;
  try {
    return Sdk::Android::Bridge::Current().GetPackageName();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Failed to get package name: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::string> AndroidUtils::GetSHA1Key() {
  if (!OnAndroid()) return std::nullopt;
  try {
    return Sdk::Android::Bridge::Current().GetSHA1Key();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Failed to get SHA1 key: ") + e.what());
    return std::nullopt;
  }
}
