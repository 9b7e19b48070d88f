// Persistent per-event counters: each count key is the stored-preference key of its own int.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Repository::Tracking {

class IEventCountRepository {
 public:
  virtual ~IEventCountRepository() = default;
  // Stores and returns the key's count plus one (1 the first time); an empty key throws
  // std::invalid_argument.
  virtual int IncreaseAndGet(const std::string& countKey) = 0;
};

class EventCountRepository final : public IEventCountRepository, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Tracking.EventCountRepository";

  int IncreaseAndGet(const std::string& countKey) override;

 private:
  std::map<std::string, std::unique_ptr<Core::Repository::IIntRepository>, std::less<>> counterDict;
};

}  // namespace Shared::Repository::Tracking
