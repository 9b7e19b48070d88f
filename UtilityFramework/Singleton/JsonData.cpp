/*
 * Writes the object out as JSON, with rawJson going in as one escaped string value, not as nested
 * JSON.
 */
#include "UtilityFramework/Singleton/JsonData.h"

#include "Platform/Engine/Json.h"

std::string JsonData::ToString() const {
  Engine::JsonValue j = Engine::JsonValue::object();
  j["rawJson"] = rawJson;
  j["TAG"] = TAG();
  j["PATH"] = PATH();
  return Engine::Json::Dump(j);
}
