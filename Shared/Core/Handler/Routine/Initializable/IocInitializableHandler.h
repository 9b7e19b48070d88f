// Start-up tasks that resolve their services from the container when they run (nothing in the
// app creates them). One, two or three service types; names join the short type names with "_".
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/TypeName.h"
#include "Shared/Core/Handler/Routine/Initializable/ConfigExtensions.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableHandler.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Core/IoC/IoCExtensions.h"

namespace Shared::Core::Handler::Routine::Initializable {

// Declared without a body: only the specialisations below, for one to three types, can be
// instantiated.
template <class... Ts>
class IocInitializableHandler;

namespace Detail {
// The fold runs left to right and adds "_" only once the name has text: short names A and B give
// "A", then "A_B".
template <class... Ts>
std::string JoinedName() {
  std::string name;
  ((name += (name.empty() ? "" : "_") + std::string(Engine::TypeName<Ts>::Short())), ...);
  return name;
}
// T must derive from IInitializable for the return to compile. A null pointer stays null through
// the conversion, so callers can test the result.
template <class T>
IInitializable* ResolveService(bool optional) {
  T* service = optional ? IoC::IoCExtensions::TryResolve<T>() : IoC::IoCExtensions::Resolve<T>();
  return service;
}
}  // namespace Detail

template <class T>
class IocInitializableHandler<T> final : public IInitializableHandler, public IoC::IIoC {
 public:
  explicit IocInitializableHandler(bool optional = false, int timeOut = 0, bool freeTask = false) {
    _config.Name = Detail::JoinedName<T>();
    _config.Optional = optional;
    _config.TimeOut = timeOut;
    _config.IsFreeTask = freeTask;
  }
  const Config& GetConfig() const override { return _config; }
  Engine::Routine Handle() override {
    IInitializable* service = Detail::ResolveService<T>(_config.Optional);
    // Without a service the task ends at once, having started nothing.
    if (!service) co_return;
    Engine::Routine task = ConfigExtensions::Handle(_config, service);
    co_await task;
  }

 private:
  Config _config;
};

template <class T1, class T2>
class IocInitializableHandler<T1, T2> final : public IInitializableHandler, public IoC::IIoC {
 public:
  explicit IocInitializableHandler(bool optional = false, int timeOut = 0, bool freeTask = false) {
    _config.Name = Detail::JoinedName<T1, T2>();
    _config.Optional = optional;
    _config.TimeOut = timeOut;
    _config.IsFreeTask = freeTask;
  }
  const Config& GetConfig() const override { return _config; }
  Engine::Routine Handle() override {
    std::vector<IInitializable*> found;
    // The braces resolve T1 before T2, and both before either is initialised. If only T2 is found,
    // the task runs it alone but keeps the joined name.
    for (IInitializable* s : {Detail::ResolveService<T1>(_config.Optional), Detail::ResolveService<T2>(_config.Optional)})
      if (s) found.push_back(s);
    if (found.empty()) co_return;
    // One time-out covers both services. With a limit of 5 seconds, operations completing after 3
    // and 4 seconds end the task at about 4; if one needs 8, the task ends at about 5.
    Engine::Routine task = ConfigExtensions::Handle(_config, std::move(found));
    co_await task;
  }

 private:
  Config _config;
};

template <class T1, class T2, class T3>
class IocInitializableHandler<T1, T2, T3> final : public IInitializableHandler, public IoC::IIoC {
 public:
  // The first argument here is the time-out, not the optional flag as in the forms above. Passing
  // true would compile and set a limit of 1 second, and Optional keeps its default of false.
  explicit IocInitializableHandler(int timeOut = 0, bool freeTask = false) {
    _config.Name = Detail::JoinedName<T1, T2, T3>();
    _config.TimeOut = timeOut;
    _config.IsFreeTask = freeTask;
  }
  const Config& GetConfig() const override { return _config; }
  Engine::Routine Handle() override {
    // All three are resolved, in order, before the first is initialised, so an exception from
    // resolving one leaves none of them started by this task.
    std::vector<IInitializable*> services = {Detail::ResolveService<T1>(false), Detail::ResolveService<T2>(false),
                                             Detail::ResolveService<T3>(false)};
    Engine::Routine task = ConfigExtensions::Handle(_config, std::move(services));
    co_await task;
  }

 private:
  Config _config;
};

}  // namespace Shared::Core::Handler::Routine::Initializable
