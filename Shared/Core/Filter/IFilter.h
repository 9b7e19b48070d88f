// Filters: the validators' construction under another name. IFilter<> takes no argument,
// IFilter<T> one, IFilter<T, U> two.
#pragma once

namespace Shared::Core::Filter {

template <class... Args>
class IFilter {
 public:
  virtual ~IFilter() = default;
  virtual bool Filter(Args... args) = 0;
};

}  // namespace Shared::Core::Filter
