// A spot of the first in-play generation: while a state is set it asks the controller for an ad
// of its priority names every `Duration` seconds of unscaled time. Nothing sets a state, so it
// never acts.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/InPlayAds/SharedInPlayAdController.h"

namespace Shared::Service::InPlayAds {

class SharedInPlayAdPlacement : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.SharedInPlayAdPlacement")

 public:
  class IState {
   public:
    virtual ~IState() = default;
    virtual void Update() = 0;
  };
  // Waiting and refreshing run the same step: after `Duration`, ask for an ad and refresh.
  class TimedState : public IState {
   public:
    void Update() override;
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    SharedInPlayAdPlacement* Placement() const { return _placement; }
    void SetPlacement(SharedInPlayAdPlacement* placement) { _placement = placement; }

   private:
    float _totalTime = 0.0f;
    float _duration = 0.0f;
    SharedInPlayAdPlacement* _placement = nullptr;
  };
  class WaitingState final : public TimedState {};
  class RefreshState final : public TimedState {};

  SharedInPlayAdPlacement();

  void Inject(Core::IoC::Resolver& resolver) override;
  void Update() override;

  Engine::SceneObject* CurrentAd() const { return _currentAd.Get(); }
  // For an integration that would run the placement.
  void SetCurrentState(IState* state) { _currentState = state; }
  void SetPriorityAds(std::vector<std::string> names) { _priorityAds = std::move(names); }
  WaitingState& Waiting() { return _waitingState; }
  RefreshState& Refresh() { return _refreshState; }

 private:
  Engine::SceneObject* Request();

  ISharedInPlayAdController* _controller = nullptr;
  std::vector<std::string> _priorityAds;
  float _duration = 0.0f;
  float _totalTime = 0.0f;
  WaitingState _waitingState;
  RefreshState _refreshState;
  IState* _currentState = nullptr;
  Engine::Ref<Engine::SceneObject> _currentAd;
};

}  // namespace Shared::Service::InPlayAds
