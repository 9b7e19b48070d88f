/*
 * Forwards static calls to one scheduler, found through the container and cached in an atomic
 * pointer shared by all threads. Each operation first asks Scheduler for that pointer and turns a
 * missing one into null, false or no action. The cache does not own the scheduler, so the
 * interface's destructor clears it.
 */
#include "Shared/Service/Schedule/ScheduleExtensions.h"

#include <atomic>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainThread.h"
#include "Shared/Core/IoC/IoCExtensions.h"

namespace Shared::Service::Schedule {

namespace {
std::atomic<ISharedScheduleService*> g_scheduler{nullptr};
}  // namespace

// Runs after the derived part is gone, so Forget may only compare the address and must not call
// the scheduler.
ISharedScheduleService::~ISharedScheduleService() { ScheduleExtensions::Forget(this); }

void ScheduleExtensions::Forget(ISharedScheduleService* scheduler) {
  // Clears the cache only if it still holds this address: when A is destroyed while B is cached, B
  // stays. A failed exchange writes B into the local parameter only.
  g_scheduler.compare_exchange_strong(scheduler, nullptr);
}

ISharedScheduleService* ScheduleExtensions::Scheduler(const char* operation) {
  ISharedScheduleService* scheduler = g_scheduler.load();
  // Off the main thread an empty cache is not filled, and the call ends in the error below.
  if (!scheduler && Engine::MainThread::IsMainThread()) {
    scheduler = Core::IoC::IoCExtensions::TryResolve<ISharedScheduleService>();
    // A failed lookup stores null, which leaves the next main-thread call free to try again.
    g_scheduler.store(scheduler);
  }
  if (!scheduler) Engine::Log::Error(std::string("ScheduleExtensions->") + operation + ": no scheduler in the container");
  return scheduler;
}

std::shared_ptr<ISharedRunner> ScheduleExtensions::ScheduleOnce(const std::string& id, std::function<void()> action,
                                                                float delayInSeconds, bool replaceMode) {
  ISharedScheduleService* s = Scheduler("ScheduleOnce");
  return s ? s->ScheduleOnce(id, std::move(action), delayInSeconds, replaceMode) : nullptr;
}

std::shared_ptr<ISharedRunner> ScheduleExtensions::ScheduleForever(const std::string& id, std::function<void()> action,
                                                                   float delayInSeconds, bool replaceMode) {
  ISharedScheduleService* s = Scheduler("ScheduleForever");
  return s ? s->ScheduleForever(id, std::move(action), delayInSeconds, replaceMode) : nullptr;
}

std::shared_ptr<ISharedRunner> ScheduleExtensions::Schedule(const std::string& id, std::function<void()> action,
                                                            float delayInSeconds, bool replaceMode, bool forever) {
  ISharedScheduleService* s = Scheduler("Schedule");
  return s ? s->Schedule(id, std::move(action), delayInSeconds, replaceMode, forever) : nullptr;
}

void ScheduleExtensions::Schedule(std::shared_ptr<ISharedRunner> runner) {
  if (ISharedScheduleService* s = Scheduler("Schedule")) s->Schedule(std::move(runner));
}

bool ScheduleExtensions::RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner) {
  ISharedScheduleService* s = Scheduler("RemoveSchedule");
  return s && s->RemoveSchedule(runner);
}

bool ScheduleExtensions::RemoveSchedule(const std::string& id) {
  ISharedScheduleService* s = Scheduler("RemoveSchedule");
  // False means either that there was no scheduler or that it removed nothing.
  return s && s->RemoveSchedule(id);
}

}  // namespace Shared::Service::Schedule
