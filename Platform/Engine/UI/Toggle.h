// An on/off control: a tap flips it (while interactable), its graphic (a checkmark) shows while
// it is on, and in a toggle group at most one is on. ToggleGroup keeps that rule: turning one on
// turns the others off, and unless the group allows all off, the last one on cannot be turned off.
#pragma once

#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT("Engine.Toggle")

 public:
  bool isOn() const { return _isOn; }
  // Calls the value-changed listeners when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);
  // Shown (full alpha) while on, hidden while off.
  Graphic* graphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* graphic);
  Event<bool>& onValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<Graphic> _graphic;
  Event<bool> _onValueChanged;
};

class ToggleGroup : public Behaviour {
  ENGINE_COMPONENT("Engine.ToggleGroup")

 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Turns every toggle off, even when the group does not allow it.
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the others off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

 protected:
  // A group that does not allow all off starts with its first toggle on.
  void Start() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  std::vector<Toggle*> Toggles() const;

  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
