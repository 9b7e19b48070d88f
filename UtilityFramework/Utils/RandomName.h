// Display names for computer-controlled players, drawn without repeats until every name has been
// used; then the list refills.
#pragma once

#include <array>
#include <string>
#include <string_view>

class RandomName {
 public:
  static constexpr std::array<std::string_view, 18> fakeNames = {
      "Harris", "Davis", "Walker",  "CMartinez", "Clark",   "GRobinson", "Lewis",   "Anderson", "Thomas",
      "White",  "James", "John",    "Robert",    "Michael", "William",   "Richard", "Joseph",   "Charles"};

  // A name not drawn since the last refill or Clear.
  static std::string GetRandomName();
  // Starts over: the next draw refills the list.
  static void Clear();
};
