// What a UI element tells the layout about its size: minimum, preferred and flexible extents per
// axis (-1: no preference) and the priority among the element's layout components.
#pragma once

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called before the values of an axis are read.
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

}  // namespace Engine
