/*
 * Flips on/off state and lets a group switch off the other members when one turns on. Toggle::Set
 * is the usual way in: it checks the group's rule, stores the state, updates the graphic, has the
 * group turn the others off, and only then calls its own listeners. The group holds references to
 * its toggles, which join and leave through SetGroup and OnDestroy.
 */
#include "Platform/Engine/UI/Toggle.h"

#include <algorithm>

#include "Platform/Engine/UI/Graphic.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
  _group = group;
  if (group) {
    group->Register(*this);
    // A toggle that joins while on wins over the members already on.
    if (_isOn && isActiveAndEnabled()) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  ToggleGroup* g = _group.Get();
  // In an active group that must keep one on, the only toggle on stays on.
  if (!on && g && g->isActiveAndEnabled() && isActiveAndEnabled() && !g->allowSwitchOff() &&
      g->ActiveToggles() == std::vector<Toggle*>{this})
    return;
  // Stored before the group is told, so listeners of the toggles being turned off already see this
  // one on.
  _isOn = on;
  ShowGraphic();
  if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = _graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _group.Get()) g->Unregister(*this);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  // References whose toggle is gone are skipped, and registration order is kept.
  for (const auto& ref : _toggles)
    if (Toggle* t = ref.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), &toggle), _toggles.end());
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  // Filters on the on state alone; whether a toggle is active and enabled is not asked.
  for (Toggle* t : Toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = _allowSwitchOff;
  // Lifted for the loop, since Set would otherwise refuse to turn off the last one on. Listeners
  // called meanwhile see switching off as allowed.
  _allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, sendCallback);
  _allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  for (Toggle* t : Toggles())
    if (t != &toggle && t->isOn()) {
      // Written directly instead of through Set, so the rule that keeps one on is not consulted
      // for the toggles giving way.
      t->_isOn = false;
      t->ShowGraphic();
      if (sendCallback) t->_onValueChanged.Invoke(false);
    }
}

void ToggleGroup::Start() {
  if (!_allowSwitchOff && !AnyTogglesOn())
    for (Toggle* t : Toggles())
      if (t->isActiveAndEnabled()) {
        // Goes through SetIsOn, so listeners hear this initial choice.
        t->SetIsOn(true);
        return;
      }
}

}  // namespace Engine
