// Counts frames and allows something every `space` frames.
#pragma once

#include <limits>

namespace Shared::Utilities {

class FrameCounter {
 public:
  explicit FrameCounter(int space) : _space(space) {}
  static FrameCounter NewInstance(int space) { return FrameCounter(space); }

  // Stops at the largest int rather than overflow.
  void IncreaseByOne() {
    if (_counter < std::numeric_limits<int>::max()) ++_counter;
  }
  // counter >= space; when allowed and resetIfAllow, the counter goes back to 0.
  bool Allow(bool resetIfAllow) {
    _allow = _counter >= _space;
    if (_allow && resetIfAllow) _counter = 0;
    return _allow;
  }
  void Reset() { _counter = 0; }
  int counter() const { return _counter; }

 private:
  int _space;
  int _counter = 0;
  bool _allow = false;  // the last answer
};

}  // namespace Shared::Utilities
