/*
 * One static state lets in-play placements and mediators find each other by placement name without
 * holding pointers to one another. Lists are handed out as fresh copies of raw pointers, so a
 * callback may register or remove entries while a caller is looping. Two changes are pushed to the
 * mediators, a V1 placement leaving and a provider being set; anything else has to be looked up.
 */
#include "Shared/Service/InPlayAds/InPlayAdRegistry.h"

#include <algorithm>

#include "Shared/Service/InPlayAds/UIInPlayAdMediator.h"
#include "Shared/Service/InPlayAds/UIInPlayAdPlacement.h"
#include "Shared/Service/InPlayAds/UIInPlayAdPlacementV2.h"

namespace Shared::Service::InPlayAds {

namespace {
// Prunes dead references from the stored list itself before copying. The pointers are live at the
// time of the call and should not be kept across frames.
template <class T>
std::vector<T*> Live(std::vector<Engine::Ref<T>>& list) {
  std::erase_if(list, [](const Engine::Ref<T>& r) { return !r.Get(); });
  std::vector<T*> out;
  for (const auto& r : list) out.push_back(r.Get());
  return out;
}

template <class T>
void Append(std::vector<Engine::Ref<T>>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void Erase(std::vector<Engine::Ref<T>>& list, T& item) {
  std::erase_if(list, [&](const Engine::Ref<T>& r) { return r == &item || !r.Get(); });
}
}  // namespace

InPlayAdRegistry::State& InPlayAdRegistry::Data() {
  static State state;
  return state;
}

InPlayAdProvider InPlayAdRegistry::Provider() { return Data().provider; }
std::vector<UIInPlayAdPlacementV2*> InPlayAdRegistry::Placements() { return Live(Data().placements); }
std::vector<UIInPlayAdMediator*> InPlayAdRegistry::Mediators() { return Live(Data().mediators); }

std::map<std::string, UIInPlayAdPlacement*> InPlayAdRegistry::V1Placements() {
  std::map<std::string, UIInPlayAdPlacement*> out;
  for (const auto& [name, placement] : Data().v1Placements)
    if (UIInPlayAdPlacement* p = placement.Get()) out.emplace(name, p);
  return out;
}

void InPlayAdRegistry::Register(UIInPlayAdPlacementV2& placement) { Append(Data().placements, placement); }
void InPlayAdRegistry::Remove(UIInPlayAdPlacementV2& placement) { Erase(Data().placements, placement); }
void InPlayAdRegistry::Register(UIInPlayAdMediator& mediator) { Append(Data().mediators, mediator); }
void InPlayAdRegistry::Remove(UIInPlayAdMediator& mediator) { Erase(Data().mediators, mediator); }

void InPlayAdRegistry::Register(UIInPlayAdPlacement& placement) {
  const std::string& name = placement.PlacementName();
  if (name.empty()) return;
  auto& entries = Data().v1Placements;
  auto it = entries.find(name);
  // A live holder keeps the name; a dead one is replaced below, so a new placement can take over
  // its name.
  if (it != entries.end() && it->second.Get()) return;
  entries.insert_or_assign(name, Engine::Ref<UIInPlayAdPlacement>(&placement));
}

void InPlayAdRegistry::Remove(UIInPlayAdPlacement& placement) {
  const std::string& name = placement.PlacementName();
  if (name.empty()) return;
  // The entry goes before the mediator is told, so a lookup made from the callback no longer finds
  // the placement.
  Data().v1Placements.erase(name);
  for (UIInPlayAdMediator* mediator : Mediators())
    if (mediator->PlacementName() == name) {
      mediator->OnPlacementRemoved();
      return;
    }
}

void InPlayAdRegistry::RegisterPotentialProvider(InPlayAdProvider provider) {
  // A second provider is ignored until a reset: after Adverty, registering Gadsme changes nothing
  // and no mediator is told.
  if (Data().provider != InPlayAdProvider::None) return;
  Data().provider = provider;
  for (UIInPlayAdMediator* mediator : Mediators()) mediator->OnPotentialProviderChanged(provider);
}

// Mediators are not told; they see the change when they next filter their list.
void InPlayAdRegistry::ResetPotentialProvider() { Data().provider = InPlayAdProvider::None; }

UIInPlayAdPlacement* InPlayAdRegistry::GetPlacement(const UIInPlayAdMediator& mediator) {
  auto& entries = Data().v1Placements;
  auto it = entries.find(mediator.PlacementName());
  return it == entries.end() ? nullptr : it->second.Get();
}

void InPlayAdRegistry::Clear() { Data() = {}; }

}  // namespace Shared::Service::InPlayAds
