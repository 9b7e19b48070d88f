/*
 * Writes the request as nested JSON objects, from SDK name to kind to version text, beside the
 * app's own facts.
 */
#include "Shared/SharedReport/VersionVerifyRequest.h"

namespace Shared::SharedReport {

Engine::JsonValue VersionVerifyRequest::ToJson() const {
  // Created as an object at once, so that a report without versions writes {} and not null.
  Engine::JsonValue versions = Engine::JsonValue::object();
  for (const auto& [name, kinds] : Versions) {
    Engine::JsonValue entry = Engine::JsonValue::object();
    for (const auto& [kind, version] : kinds) entry[kind] = version;
    versions[name] = std::move(entry);
  }
  Engine::JsonValue j = Engine::JsonValue::object();
  j["versionName"] = VersionName;
  j["versionCode"] = VersionCode;
  j["packageName"] = Engine::Json::To(PackageName);
  j["versions"] = std::move(versions);
  return j;
}

}  // namespace Shared::SharedReport
