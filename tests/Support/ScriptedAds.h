// An ad facade for tests, never bound by the app: every call lands in one journal, and each show
// plays the next scripted outcome (at once, or after a number of frames; success or failure, with
// or without a message for the player). A show asked for while one is running gets that same
// operation back, as the real services do. Header-only: it lives above the engine-only support
// library.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Ads/IMrecAd.h"

namespace TestSupport {

// One show's outcome. `frames` 0 completes inside Show.
struct AdShow {
  int frames = 0;
  bool success = true;
  // Rewarded only: the data's player text, and whether the ad ended by a close.
  std::optional<std::string> message;
  bool closed = true;
  std::string failReason = "scripted failure";

  static AdShow Fail(std::optional<std::string> message = std::nullopt, int frames = 0) {
    AdShow show;
    show.frames = frames;
    show.success = false;
    show.message = std::move(message);
    return show;
  }
  static AdShow After(int frames) {
    AdShow show;
    show.frames = frames;
    return show;
  }
};

namespace ScriptedAdsDetail {

namespace Ads = Shared::Service::Ads;
using Shared::Core::Async::IAsyncOperation;
using Shared::Core::Async::SharedAsyncOperation;

// Runs the delayed completions once per frame, in the input step as the SDK stand-ins do.
class Frames final : public Engine::RuntimeModule {
 public:
  explicit Frames(Engine::Runtime&) {}
  void ProcessInput() override { delayed.RunDue(); }
  Sdk::DelayedCalls delayed{"ScriptedAds"};
};

// The facade's journal, a base so that it exists before the formats that write into it.
struct Journal {
  // Every call to the facade and its formats, in order, as "format.Call(argument)".
  std::vector<std::string> journal;
};

class Format : public virtual Shared::Core::Handler::Routine::Initializable::IInitializable {
 public:
  Format(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}

  bool IsInitialized() const override { return _initialized; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override {
    Record("Initialize");
    _initialized = true;
    auto done = std::make_shared<SharedAsyncOperation<>>();
    done->Success();
    return done;
  }

  // The outcomes of the coming shows, in order; past the list every show succeeds at once.
  std::deque<AdShow> shows;

 protected:
  void Record(const std::string& call) { _journal.push_back(_name + "." + call); }
  AdShow NextShow() {
    if (shows.empty()) return {};
    AdShow next = std::move(shows.front());
    shows.pop_front();
    return next;
  }
  // Runs `fn` after the show's frames, unless this format is gone by then.
  template <class Fn>
  void Complete(const AdShow& show, Fn fn) {
    if (show.frames <= 0) return fn();
    Engine::Runtime::Current().Module<Frames>().delayed.After(
        show.frames, [alive = std::weak_ptr<int>(_alive), fn = std::move(fn)]() mutable {
          if (!alive.expired()) fn();
        });
  }

 private:
  std::string _name;
  std::vector<std::string>& _journal;
  bool _initialized = false;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace ScriptedAdsDetail

class ScriptedInterstitialAd final : public ScriptedAdsDetail::Format, public Shared::Service::Ads::IInterstitialAd {
 public:
  explicit ScriptedInterstitialAd(std::vector<std::string>& journal) : Format("interstitial", journal) {}

  void StartLoadLoop() override { Record("StartLoadLoop"); }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Show(
      const Shared::Service::Ads::IAdPlacement& adPlacement) override {
    Record("Show(" + adPlacement.Name() + ")");
    if (_running && !_running->IsComplete()) return _running;
    auto operation = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    _running = operation;
    const AdShow show = NextShow();
    Complete(show, [operation, show] { show.success ? operation->Success() : operation->Fail(show.failReason); });
    return operation;
  }
  bool IsAdReady() const override { return ready; }

  bool ready = true;

 private:
  std::shared_ptr<Shared::Core::Async::SharedAsyncOperation<>> _running;
};

class ScriptedRewardAd final : public ScriptedAdsDetail::Format, public Shared::Service::Ads::IRewardAd {
 public:
  explicit ScriptedRewardAd(std::vector<std::string>& journal) : Format("rewarded", journal) {}

  void StartLoadLoop() override { Record("StartLoadLoop"); }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Ads::RewardedAdOperation>> Show(
      const Shared::Service::Ads::IAdPlacement& placement) override {
    using Operation = Shared::Core::Async::SharedAsyncOperation<Shared::Service::Ads::RewardedAdOperation>;
    Record("Show(" + placement.Name() + ")");
    if (_running && !_running->IsComplete()) return _running;
    auto operation =
        std::make_shared<Operation>(Shared::Service::Ads::RewardedAdOperation(placement.Name(), std::nullopt));
    _running = operation;
    const AdShow show = NextShow();
    Complete(show, [operation, show] {
      auto& data = operation->Data();
      data.IsRewarded = show.success;
      data.IsClosed = show.closed;
      data.LocalizedErrorMessage = show.message;
      show.success ? operation->Success() : operation->Fail(show.failReason);
    });
    return operation;
  }

 private:
  std::shared_ptr<Shared::Core::Async::SharedAsyncOperation<Shared::Service::Ads::RewardedAdOperation>> _running;
};

class ScriptedBannerAd final : public ScriptedAdsDetail::Format, public Shared::Service::Ads::IBannerAd {
 public:
  explicit ScriptedBannerAd(std::vector<std::string>& journal) : Format("banner", journal) {}

  bool Validate() override {
    Record("Validate");
    return valid;
  }
  void LoadBanner() override { Record("LoadBanner"); }
  void DestroyBanner() override { Record("DestroyBanner"); }

  bool valid = true;
};

class ScriptedMrecAd final : public Shared::Service::Ads::IMrecAd {
 public:
  explicit ScriptedMrecAd(std::vector<std::string>& journal) : _journal(journal) {}

  void Show(const Shared::Service::Ads::IAdPlacement& placement) override {
    _journal.push_back("mrec.Show(" + placement.Name() + ")");
  }
  void Hide(const Shared::Service::Ads::IAdPlacement& placement) override {
    _journal.push_back("mrec.Hide(" + placement.Name() + ")");
  }
  void Register(const Shared::Service::Ads::IAdPlacement& placement, Engine::Vector2 position) override {
    _journal.push_back("mrec.Register(" + placement.Name() + ", " + std::to_string(position.x) + ", " +
                       std::to_string(position.y) + ")");
  }

 private:
  std::vector<std::string>& _journal;
};

class ScriptedAdService final : public ScriptedAdsDetail::Journal,
                                public ScriptedAdsDetail::Format,
                                public Shared::Service::Ads::IAdService {
 public:
  ScriptedAdService()
      : Format("ads", journal), banner(journal), interstitial(journal), reward(journal), mrec(journal) {}
  ScriptedAdService(const ScriptedAdService&) = delete;
  ScriptedAdService& operator=(const ScriptedAdService&) = delete;

  Shared::Service::Ads::IBannerAd& BannerAd() override { return banner; }
  Shared::Service::Ads::IInterstitialAd& InterstitialAd() override { return interstitial; }
  Shared::Service::Ads::IRewardAd& RewardAd() override { return reward; }
  void LaunchTestSuite() override { Record("LaunchTestSuite"); }

  ScriptedBannerAd banner;
  ScriptedInterstitialAd interstitial;
  ScriptedRewardAd reward;
  ScriptedMrecAd mrec;
};

}  // namespace TestSupport
