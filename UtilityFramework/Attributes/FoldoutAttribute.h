// Inspector annotation of a field: group it (and, with foldEverything, the fields after it) under
// a folding header. Only holds its values here.
#pragma once

#include <string>
#include <utility>

struct FoldoutAttribute {
  std::string name;
  bool foldEverything = false;

  explicit FoldoutAttribute(std::string name_, bool foldEverything_ = false)
      : name(std::move(name_)), foldEverything(foldEverything_) {}
};
