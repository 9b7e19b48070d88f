/*
 * Activates one object and deactivates the other, with null ones skipped.
 */
#include "UtilityFramework/UI/Buttons/ToggleButton.h"

void ToggleButton::SetOn(bool on) {
  if (onObj) onObj->SetActive(on);
  if (offObj) offObj->SetActive(!on);
}
