// Queues popups and shows them one at a time, the last added first, each once the one before has
// closed. A popup that does not show within 1.5 s of real time is given up.
#pragma once

#include <vector>

#include "Platform/Engine/Routine.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/UI/BaseUIView.h"

class PopupStackManager : public SingletonBehaviour<PopupStackManager> {
  ENGINE_COMPONENT("PopupStackManager")

 public:
  static constexpr float kShowTimeout = 1.5f;

  // Queues the popup; none is ignored. One added while the queue is being shown is shown in the
  // same run.
  void Add(BaseUIView* popup);
  // Starts showing the queue (each popup with the single parameter true), unless it is running or
  // empty.
  void ShowStack();
  // Stops showing and empties the queue.
  void Clear();

  bool isRunning() const { return _runner.IsRunning(); }
  std::size_t queued() const { return _stack.size(); }

 private:
  // Runs on the manager, so it ends with it; the popups may die first.
  static Engine::Routine CRShowStack(PopupStackManager* self);

  std::vector<Engine::Ref<BaseUIView>> _stack;
  Engine::RoutineHandle _runner;
};
