// The binding table: every marked class of the program, each with its rank in the declaration
// order, the marks declared on the class itself and its contracts. The installer binds the rows in
// rank order, so a partly filled table still binds in the right order.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/Marks.h"

namespace Shared::Core::IoC {

class ProjectInstaller;

// A class as far as run-time code can ask about it: whether another class derives from it. A null
// pointer of the other class is thrown and caught as a pointer to this one; a handler of a class
// pointer type catches a pointer to any class that derives from it publicly and unambiguously.
// The binding test uses it to find a contract that a row forgot to list.
struct TypeProbe {
  TypeKey key = nullptr;
  std::string_view name;  // the compiler's spelling of the type, for messages
  void (*throwNull)() = nullptr;
  bool (*catchesNull)(void (*thrower)()) = nullptr;

  // Whether `other` is this class or derives from it (publicly, unambiguously).
  bool IsBaseOf(const TypeProbe& other) const { return catchesNull(other.throwNull); }
};

template <class T>
TypeProbe ProbeOf() {
  TypeProbe probe;
  probe.key = KeyOf<T>();
  std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = Ns::Name; ...]"
  const auto start = signature.find("T = ");
  if (start != std::string_view::npos) {
    signature.remove_prefix(start + 4);
    signature = signature.substr(0, signature.find_first_of(";]"));
  }
  probe.name = signature;
  probe.throwNull = [] { throw static_cast<T*>(nullptr); };
  probe.catchesNull = [](void (*thrower)()) {
    try {
      thrower();
    } catch (T*) {
      return true;
    } catch (...) {
    }
    return false;
  };
  return probe;
}

struct BindingRow {
  int rank = 0;
  std::string fullName;
  std::vector<BaseAttribute> marks;  // declared on the class itself, in declaration order
  bool initializable = false;        // implements IInitializable
  std::function<Binding(ProjectInstaller&, bool eager)> make;
  TypeProbe type;                    // the class
  std::vector<TypeProbe> contracts;  // the interfaces it is bound to, as listed
};

class BindingTable {
 public:
  // Adds the row of Impl, bound to itself and Interfaces (list every interface the class
  // implements, inherited ones included).
  template <class Impl, class... Interfaces>
  BindingTable& Row(int rank, std::initializer_list<BaseAttribute> marks);

  // Rows in rank order.
  std::vector<const BindingRow*> Ordered() const {
    std::vector<const BindingRow*> out;
    for (const auto& r : _rows) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const BindingRow* a, const BindingRow* b) { return a->rank < b->rank; });
    return out;
  }
  std::size_t size() const { return _rows.size(); }

 private:
  std::vector<BindingRow> _rows;
};

}  // namespace Shared::Core::IoC

#include "Shared/Core/IoC/ProjectInstaller.h"

namespace Shared::Core::IoC {

template <class Impl, class... Interfaces>
BindingTable& BindingTable::Row(int rank, std::initializer_list<BaseAttribute> marks) {
  BindingRow row;
  row.rank = rank;
  row.fullName = std::string(Impl::kFullName);
  row.marks.assign(marks.begin(), marks.end());
  row.initializable = std::is_base_of_v<Handler::Routine::Initializable::IInitializable, Impl>;
  row.type = ProbeOf<Impl>();
  row.contracts = {ProbeOf<Interfaces>()...};
  row.make = [](ProjectInstaller& installer, bool eager) {
    return MakeBinding<Impl, Interfaces...>(std::string(Impl::kFullName), eager,
                                            [&installer](Impl* obj) { installer.OnInstantiated(obj); });
  };
  _rows.push_back(std::move(row));
  return *this;
}

}  // namespace Shared::Core::IoC
