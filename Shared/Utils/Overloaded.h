// One visitor out of several lambdas, for std::visit.
#pragma once

namespace Shared::Utils {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out: clang before 16 does not deduce an aggregate's template arguments.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace Shared::Utils
