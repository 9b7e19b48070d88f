// The base of the version sources: it keeps the behaviour that hosts the report, on which a
// source that needs several frames would run.
#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Object.h"
#include "Shared/Core/Async/ResultAsyncOperationImpl.h"
#include "Shared/SharedReport/IVersionGetter.h"

namespace Shared::SharedReport {

class AbstractVersionGetter : public IVersionGetter {
 protected:
  explicit AbstractVersionGetter(Engine::Ref<Engine::Behaviour> host) : _host(std::move(host)) {}

  // An operation already completed with the entity.
  static std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> Completed(VersionEntity entity) {
    auto operation = std::make_shared<Core::Async::ResultAsyncOperationImpl<VersionEntity>>();
    operation->SuccessWithResult(std::move(entity));
    return operation;
  }

  Engine::Ref<Engine::Behaviour> _host;
};

}  // namespace Shared::SharedReport
