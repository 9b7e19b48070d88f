// Row lookups shared by the level tables. Every table ships with rows; a table without any (a
// broken asset) logs an error and reads as one default row, so no lookup divides by zero. An index
// below 0 (a damaged saved level) reads row 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Log.h"

namespace Game::SheetRows {

template <class Row>
const Row& At(const std::vector<Row>& rows, long long index, bool wrap, std::string_view where) {
  if (rows.empty()) {
    Engine::Log::Error(std::string(where) + ": the table has no rows");
    static const Row none{};
    return none;
  }
  const std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
  return rows[wrap ? at % rows.size() : std::min(at, rows.size() - 1)];
}

// Indexes past the end wrap around.
template <class Row>
const Row& Wrapped(const std::vector<Row>& rows, long long index, std::string_view where) {
  return At(rows, index, true, where);
}

// Indexes past the end read the last row.
template <class Row>
const Row& Capped(const std::vector<Row>& rows, long long index, std::string_view where) {
  return At(rows, index, false, where);
}

}  // namespace Game::SheetRows
