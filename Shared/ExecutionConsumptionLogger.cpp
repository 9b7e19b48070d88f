/*
 * Keeps one start time and a growing list of marks, which are logged as they are made and can be
 * printed together later.
 */
#include "Shared/ExecutionConsumptionLogger.h"

#include <chrono>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Shared/Utils/NumberText.h"

using Shared::Utils::NumberText;

ExecutionConsumptionLogger::ExecutionConsumptionLogger(std::string name)
    : _name(std::move(name)), _stepStartTime(Engine::Clock::LocalNow()) {}

void ExecutionConsumptionLogger::Mark(std::string stepName) {
  // The start time is not moved by a mark, so marks made 10 ms and 25 ms after construction record
  // 10 and 25, not 10 and 15.
  std::chrono::duration<double, std::milli> interval = Engine::Clock::LocalNow() - _stepStartTime;
  Engine::Log::Info("ExecutionConsumptionLogger->" + _name + "->" + stepName + " - " + NumberText::Format(interval.count()) +
                    "ms");
  // The move has to come after the log line, which still reads stepName.
  _items.push_back({std::move(stepName), interval.count()});
}

std::string ExecutionConsumptionLogger::ToString() const {
  std::string text = "ExecutionConsumptionLogger - " + _name + "\n";
  for (const Item& item : _items) text += "[" + item.name + " - " + NumberText::Format(item.interval) + "ms]\n";
  return text;
}

void ExecutionConsumptionLogger::Log() const { Engine::Log::Info(ToString()); }
