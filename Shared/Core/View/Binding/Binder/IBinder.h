// A link from one UI element to one repository: the element shows the stored value and follows
// every change until Unbind. A binder whose element has been destroyed unbinds itself at the next
// change and writes nothing.
#pragma once

namespace Shared::Core::View::Binding::Binder {

class IBinder {
 public:
  virtual ~IBinder() = default;
  // Subscribes and shows the current value.
  virtual IBinder& Bind() = 0;
  virtual void Unbind() = 0;
};

}  // namespace Shared::Core::View::Binding::Binder
