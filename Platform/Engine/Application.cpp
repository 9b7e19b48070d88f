/*
 * Static calls that read and write the ApplicationState held by the current runtime, so the
 * settings belong to that runtime and not to the process. The exceptions are the data path, which
 * comes from Files, and the quit request, which goes to the runtime itself. Quit handlers and
 * events are only stored and handed out here; nothing in this code invokes them.
 */
#include "Platform/Engine/Application.h"

#include <algorithm>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
// Looked up again on each call, so a change of the current runtime takes effect at once.
ApplicationState& State() { return Runtime::Current().application(); }
}  // namespace

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform p) { State().platform = p; }
bool Application::isEditor() { return State().isEditor; }
void Application::SetIsEditor(bool v) { State().isEditor = v; }
bool Application::isMobilePlatform() { return State().isMobilePlatform; }
void Application::SetIsMobilePlatform(bool v) { State().isMobilePlatform = v; }
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string v) { State().version = std::move(v); }
const std::string& Application::productName() { return State().productName; }
const std::string& Application::companyName() { return State().companyName; }
const std::string& Application::engineVersion() { return State().engineVersion; }
const std::string& Application::installerName() { return State().installerName; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::isFocused() { return State().isFocused; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool v) { State().runInBackground = v; }
std::string Application::persistentDataPath() { return Files::DataFolder().string(); }
void Application::OpenURL(std::string url) { State().openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::openedURLs() { return State().openedUrls; }

// Tokens come from a counter that starts at 0 and is raised before use, so the first is 1 and 0
// can stand for no handler. Removal never lowers the counter, so a late removal cannot hit a newer
// handler.
std::uint64_t Application::AddWantsToQuit(std::function<bool()> handler) {
  auto& s = State();
  std::uint64_t token = ++s.lastQuitToken;
  s.wantsToQuit.emplace_back(token, std::move(handler));
  return token;
}

// An unknown token changes nothing; the remaining handlers keep their order.
void Application::RemoveWantsToQuit(std::uint64_t token) {
  auto& list = State().wantsToQuit;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == token; }), list.end());
}

Event<>& Application::quitting() { return State().quitting; }
Event<bool>& Application::focusChanged() { return State().focusChanged; }
void Application::Quit() { Runtime::Current().RequestQuit(); }

}  // namespace Engine
