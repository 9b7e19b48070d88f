// Base of a plain class with one process-wide instance, reached as T::I().
#pragma once

#include <memory>

template <class T>
class SingletonSimple {
 public:
  // Made with T's parameterless constructor on first use.
  static T& I() {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  // For tests: drops the instance, so the next access makes a fresh one. References taken
  // earlier dangle.
  static void ResetInstance() { Slot().reset(); }

 protected:
  SingletonSimple() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
