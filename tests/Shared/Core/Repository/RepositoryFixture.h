// Repositories over a fresh data folder and configuration resources written by the test; the
// configuration readers are forgotten before and after, so each test reads its own.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace TestSupport {

class RepositoryTest : public EngineTest {
 protected:
  RepositoryTest() { Shared::Core::Repository::DefaultRepositoryExtensions::Reset(); }
  ~RepositoryTest() override { Shared::Core::Repository::DefaultRepositoryExtensions::Reset(); }

  // The JSON objects of the two configuration resources.
  void Configure(std::string_view stored, std::string_view remote = "{}") {
    resources.Write("Repository/RepositoryConfigurations.json", stored);
    resources.Write("Repository/RemoteConfigConfigurations.json", remote);
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  TempDataDir data;
  TempResources resources;
};

}  // namespace TestSupport
