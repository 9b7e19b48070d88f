// Times the steps of a piece of work on the local wall clock and logs them: each mark gives the
// milliseconds since the logger was made, so successive marks give growing totals.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"

class ExecutionConsumptionLogger {
 public:
  struct Item {
    std::string name;
    double interval;  // milliseconds
  };

  explicit ExecutionConsumptionLogger(std::string name);

  // Appends an item and logs "ExecutionConsumptionLogger->name->step - 12.5ms".
  void Mark(std::string stepName);
  // "ExecutionConsumptionLogger - name\n", then "[step - 12.5ms]\n" per item.
  std::string ToString() const;
  // Writes ToString() to the information log.
  void Log() const;
  const std::vector<Item>& items() const { return _items; }

 private:
  std::string _name;
  Engine::Clock::TimePoint _stepStartTime;
  std::vector<Item> _items;
};
