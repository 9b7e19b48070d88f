// Stable ids of names (animator parameters and states, shader properties): 32-bit FNV-1a of the
// name's bytes, the same in every run and on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::Detail {

constexpr int HashName(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Engine::Detail
