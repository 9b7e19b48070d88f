/*
 * Gives the two icons opposite active states, skipping a null one.
 */
#include "UtilityFramework/UI/Buttons/SettingButton.h"

void SettingButton::SetOn(bool on) {
  if (onIcon) onIcon->SetActive(on);
  if (offIcon) offIcon->SetActive(!on);
}
