// A named lock flag.
#pragma once

#include <string>
#include <utility>

// Lock and Unlock set the state outright and do not count calls, so two Lock calls are undone by
// one Unlock. No method changes the name.
class FlagLock {
 public:
  FlagLock(std::string name, bool isLock) : _name(std::move(name)), _isLock(isLock) {}

  const std::string& Name() const { return _name; }
  bool IsLock() const { return _isLock; }
  bool IsNotLock() const { return !_isLock; }
  void Lock() { _isLock = true; }
  void Unlock() { _isLock = false; }
  // "[FlagLock name=<name>, isLock=True|False]".
  std::string ToString() const;

 private:
  std::string _name;
  bool _isLock;
};
