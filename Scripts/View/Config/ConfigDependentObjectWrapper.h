// A configuration asset that holds one default object and several alternatives keyed by a
// configuration id, and hands out the one the current id selects. The choice is made once, on the
// first Get(), and made again after the asset was disabled.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "UtilityFramework/Extensions/StringExtension.h"

namespace Game {

template <class T>
class ConfigDependentObjectWrapper {
 public:
  struct Pair {
    std::string m_ConfigID;
    std::optional<T> m_ProvidedObject;

    std::pair<const std::string&, const std::optional<T>&> Deconstruct() const {
      return {m_ConfigID, m_ProvidedObject};
    }
  };

  virtual ~ConfigDependentObjectWrapper() = default;

  // The selected object; none when the selected entry holds none.
  const std::optional<T>& Get() {
    ConfigCheck();
    return m_CurrentObject;
  }
  // Forgets the choice, so that the next Get() chooses again.
  void OnDisable() {
    m_ConfigCheckFlag = false;
    m_CurrentObject.reset();
  }

  std::optional<T> m_Default;
  std::vector<Pair> m_Configs;

 protected:
  ConfigDependentObjectWrapper() = default;
  virtual std::string GetCurrentConfigID() const = 0;

 private:
  static std::string Normalise(std::string_view id) { return StringExtension::ToLower(StringExtension::Trim(id)); }

  void ConfigCheck() {
    if (m_ConfigCheckFlag) return;
    m_ConfigCheckFlag = true;
    m_CurrentObject = m_Default;
    const std::string raw = GetCurrentConfigID();
    if (raw.empty()) return;
    const std::string id = Normalise(raw);
    for (const Pair& pair : m_Configs) {
      if (Normalise(pair.m_ConfigID) != id) continue;
      m_CurrentObject = pair.m_ProvidedObject;
      return;
    }
    Engine::Log::Warning("[ConfigDependentObjectWrapper] No matching config found for '" + id + "'");
  }

  std::optional<T> m_CurrentObject;
  bool m_ConfigCheckFlag = false;
};

}  // namespace Game
