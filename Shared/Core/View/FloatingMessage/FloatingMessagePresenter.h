// The rise of a floating message: it moves up by Height while fading out, on real time. A message
// is declined (not shown, not queued) when it comes within half the duration of the previous one,
// or while the previous one is still rising where the new one would overlap it.
#pragma once

#include <memory>
#include <optional>

#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Core/Presenter/IPresenter.h"

namespace Shared::Core::View::FloatingMessage {

class FloatingMessagePresenter : public Presenter::IFloatingMessagePresenter {
 public:
  // Without a height the rise is a quarter of the screen height, measured on first use.
  FloatingMessagePresenter(std::optional<float> height, float duration) : _height(height), _duration(duration) {}

  // Runs after the scene has activated the message and made it the last sibling.
  Engine::Routine Present(Presenter::ViewRef view) override;
  float Height();

 private:
  bool Overlaps(const Engine::RectTransform& next) const;

  std::optional<float> _height;
  float _duration;
  // Unscaled time of the last shown message.
  double _startTime = -1.0;
  // The message still rising, if any. Shared with the rise's completion callback, which may run
  // after the presenter is gone.
  std::shared_ptr<Engine::Ref<Engine::RectTransform>> _lastMessage =
      std::make_shared<Engine::Ref<Engine::RectTransform>>();
};

}  // namespace Shared::Core::View::FloatingMessage
