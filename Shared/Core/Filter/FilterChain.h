// An all-of filter: asks its filters in order, answers false at the first that does, true when
// all pass or there are none. A chain is a filter itself; it does not own its filters.
#pragma once

#include <utility>
#include <vector>

#include "Shared/Core/Filter/IFilter.h"

namespace Shared::Core::Filter {

template <class... Args>
class FilterChain : public IFilter<Args...> {
 public:
  using Member = IFilter<Args...>;

  // Null filters are left out.
  explicit FilterChain(std::vector<Member*> filters) : filters(std::move(filters)) {
    std::erase(this->filters, nullptr);
  }

  bool Filter(Args... args) override {
    for (Member* f : filters)
      if (!f->Filter(args...)) return false;
    return true;
  }

 private:
  std::vector<Member*> filters;
};

}  // namespace Shared::Core::Filter
