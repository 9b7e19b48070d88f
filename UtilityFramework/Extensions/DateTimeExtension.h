// Date-time helpers of the utility framework.
#pragma once

#include "UtilityFramework/Utils/DateTime.h"

class DateTimeExtension {
 public:
  // The date and kind of dateTime at the given time of day; std::out_of_range for a value outside
  // its range.
  static DateTime ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    return DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hours, minutes, seconds, milliseconds,
                    dateTime.Kind());
  }
};
