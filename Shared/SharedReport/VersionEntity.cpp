/*
 * Stores one version per kind: a kind already taken makes TryAdd refuse, and the refusal is thrown
 * instead of replacing the first text.
 */
#include "Shared/SharedReport/VersionEntity.h"

#include <stdexcept>

namespace Shared::SharedReport {

void VersionEntity::AddVersion(std::string_view kind, std::string version) {
  if (!Versions.TryAdd(std::string(kind), std::move(version)))
    throw std::invalid_argument("VersionEntity: " + Name + " already has a version of the kind " + std::string(kind));
}

}  // namespace Shared::SharedReport
