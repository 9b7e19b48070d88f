// Turns a value of one kind into another, with a fallback the implementation may use.
#pragma once

namespace Shared::Core {

template <class T1, class T2>
class IResolver {
 public:
  virtual ~IResolver() = default;
  virtual T1 Resolve(T2 from, T1 defaultValue) = 0;
};

}  // namespace Shared::Core
