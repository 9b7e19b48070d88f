/*
 * Picks the values that mention the key by a plain text search, then parses only those and tracks
 * one event for each that has it as a top-level member, so most of the cost falls on likely tests.
 */
#include "Shared/Service/FirebaseRemoteConfig/Handler/AbTestHandler.h"

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Shared/Service/Tracking/TrackingEvent/AbTestParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::FirebaseRemoteConfig::Handler {

void AbTestHandler::Handle(const RemoteConfigValues& values) {
  // The pointers stay valid because values is not changed during the call.
  std::vector<const RemoteConfigValues::value_type*> candidates;
  for (const auto& entry : values)
    if (entry.second.find(Key) != std::string::npos) candidates.push_back(&entry);
  if (candidates.empty()) return;
  for (const auto* entry : candidates) {
    const auto& [key, text] = *entry;
    std::optional<Engine::JsonValue> json = Engine::Json::Parse(text);
    if (!json || !json->is_object()) {
      Engine::Log::Warning("AbTestHandler->Handle: the value of " + key + " is not a JSON object");
      continue;
    }
    auto member = json->find(std::string(Key));
    // The word only deeper down or inside a text: no test of this value.
    if (member == json->end()) continue;
    // A string goes out without its quotes, other kinds as JSON text: "B" gives B, and 2 gives 2.
    std::string variant = member->is_string() ? member->get<std::string>() : Engine::Json::Dump(*member);
    Tracking::TrackingUtility::Track(Tracking::TrackingEvent::AbTestParams(key, std::move(variant)));
  }
}

}  // namespace Shared::Service::FirebaseRemoteConfig::Handler
