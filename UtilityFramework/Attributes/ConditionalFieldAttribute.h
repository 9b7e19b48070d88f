// Inspector annotation of a field: show it only while another field holds (or, with inverse, does
// not hold) one of the given values. Only holds its values here.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Shared/Utils/Boxed.h"

struct ConditionalFieldAttribute {
  std::string fieldToCheck;
  bool inverse = false;
  // The text form of each value, upper-cased, in the given order; a null value reads "".
  std::vector<std::string> compareValues;

  explicit ConditionalFieldAttribute(std::string fieldToCheck_, bool inverse_ = false,
                                     std::initializer_list<Shared::Utils::Boxed> compareValues_ = {});
};
