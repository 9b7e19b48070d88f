// The MREC format over the mediation SDK: one medium rectangle per placement name, made and
// loaded when the placement first registers and again only when its position changes, shown and
// hidden on request. Once the SDK has started it raises the flag the placement views wait for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/Ads/MrecPositionRepository.h"
#include "Shared/Service/Ads/IMrecAd.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/ApsMrecFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/LevelPlayMrecWrapper.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

class LevelPlayMrecAdService final : public IMrecAd,
                                     public virtual Core::Handler::Routine::Initializable::IInitializable,
                                     public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Mrec.LevelPlayMrecAdService";

  LevelPlayMrecAdService();
  ~LevelPlayMrecAdService() override;
  LevelPlayMrecAdService(const LevelPlayMrecAdService&) = delete;
  LevelPlayMrecAdService& operator=(const LevelPlayMrecAdService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  void Show(const IAdPlacement& placement) override;
  void Hide(const IAdPlacement& placement) override;
  void Register(const IAdPlacement& placement, Engine::Vector2 position) override;
  bool IsInitialized() const override { return _isInitialized; }
  // Already successful; starts the wait for the SDK on the shared routine host. Later calls
  // return the first operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  // The wrapper of a placement name; null before its first Register.
  const LevelPlayMrecWrapper* Wrapper(const std::string& placementName) const;

 private:
  Entity::Config::IConfig* _config = nullptr;
  Repository::Ads::MrecPositionRepository* _mrecPositionRepository = nullptr;
  IApsMrecFetcher* _apsMrecFetcher = nullptr;
  std::map<std::string, std::unique_ptr<LevelPlayMrecWrapper>, std::less<>> _mrecWrappers;
  // In registration order; nothing reads it.
  std::vector<LevelPlayMrecWrapper*> _mrecWrappersList;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _initOperation;
  bool _isInitialized = false;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
