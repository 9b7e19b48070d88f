/*
 * Fetches the device's location record over HTTP without blocking the caller. DetectCountry checks
 * the host, builds the address and starts a routine, which waits for the answer, parses it and
 * stores it in the detector. A failed request or an unusable answer leaves the earlier record in
 * place. Calls are not merged: each starts its own request, and the last success to finish is the
 * one kept.
 */
#include "Shared/Utils/IPLocationDetector.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"

namespace Shared::Utils {

namespace {

// A missing key, a null, an array or an object leaves `out` as it was. The number 52.5 becomes the
// text "52.5".
void ReadText(const Engine::JsonValue& j, std::string_view name, std::string& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_string())
    out = it->get<std::string>();
  else if (it->is_number() || it->is_boolean())
    out = Engine::Json::Dump(*it);
}

}  // namespace

IPLocationDetector::Country IPLocationDetector::Country::FromJson(const Engine::JsonValue& j) {
  Country c;
  // Walks the same field list that serialization uses, so a field added there is read here without
  // further change.
  std::apply([&](const auto&... field) { (ReadText(j, field.name, c.*(field.member)), ...); }, JsonFields());
  return c;
}

std::string IPLocationDetector::Country::ToString() const { return Engine::Json::Serialize(*this); }

IPLocationDetector& IPLocationDetector::Instance() {
  // Held weakly: a new runtime (or a destroyed detector) makes a fresh one.
  static Engine::Ref<IPLocationDetector> instance;
  if (IPLocationDetector* existing = instance.Get()) return *existing;
  Engine::SceneObject* holder = Engine::SceneObject::Create(std::string(TAG));
  Engine::Scene::DontDestroyOnLoad(holder);
  auto* detector = holder->AddComponent<IPLocationDetector>();
  instance = detector;
  return *detector;
}

void IPLocationDetector::DetectCountry() {
  if (_settings.host.empty()) {
    Engine::Log::Warning(std::string(TAG) + "->DetectCountry: no service host is set");
    return;
  }
  // The address and key are copied now, so later settings do not affect a request already started.
  StartRoutine(Detect(this, EndpointUrl(), _settings.key));
}

std::string IPLocationDetector::EndpointUrl() const {
  // Trailing slashes go first so that the path added below does not begin with a double one.
  std::string base = _settings.host;
  while (base.ends_with('/')) base.pop_back();
  if (base.find("://") == std::string::npos) base = "https://" + base;
  return base + "/json/";
}

// Static and with its parameters by value, because the coroutine outlives the call that starts it
// and references to the caller's strings would dangle.
Engine::Routine IPLocationDetector::Detect(Engine::Ref<IPLocationDetector> self, std::string url, std::string key) {
  std::shared_ptr<const Engine::HttpRequest> request = Engine::Http::Get(url, {{"key", key}});
  Engine::WaitUntil done{[request] { return request->isDone(); }};
  co_await done;
  // The detector may be destroyed during the wait, so it is looked up only now.
  IPLocationDetector* detector = self.Get();
  if (!detector || request->result() != Engine::HttpResult::Success) co_return;
  std::optional<Engine::JsonValue> body = Engine::Json::Parse(request->text());
  if (!body || !body->is_object()) {
    Engine::Log::Warning(std::string(TAG) + "->DetectCountry: the answer is not a JSON object");
    co_return;
  }
  // Replaces the whole record; a field absent from this answer becomes empty rather than keeping
  // its earlier text.
  detector->_country = Country::FromJson(*body);
}

}  // namespace Shared::Utils
