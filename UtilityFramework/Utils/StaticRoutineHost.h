// The persistent routine host: a behaviour on an object kept across scene loads and never
// deactivated by the framework, for routines that must outlive their caller's object.
#pragma once

#include <utility>

#include "Platform/Engine/Routine.h"
#include "UtilityFramework/Singleton/PersistenceBehaviour.h"

class StaticRoutineHost : public PersistenceBehaviour<StaticRoutineHost> {
  ENGINE_COMPONENT("StaticRoutineHost")

 public:
  // Runs the routine on the single host, made on first use.
  static Engine::RoutineHandle StartStaticRoutine(Engine::Routine routine);
};

// The name the game's code uses for the same host.
class CoroutineHandler {
 public:
  static Engine::RoutineHandle StartStaticCoroutine(Engine::Routine routine) {
    return StaticRoutineHost::StartStaticRoutine(std::move(routine));
  }
};
