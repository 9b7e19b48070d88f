/*
 * Copies settings from the props under the input roots to props at the same places under the
 * output roots. SyncFallingObjects gathers both sets, finds an output for an input by distance and
 * passes the pair to CopyFallingObjectData, which copies the name, five values directly and then
 * the fields in kCopiedFields. inputSyncedObjects is emptied at the start of a sync and ends up
 * holding the inputs that found a match.
 */
#include "Scripts/View/Tools/FallingObjectSyncTool.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// Keeps the order of the roots, which decides between several outputs in reach; missing roots are
// skipped, and a prop under two listed roots appears twice.
std::vector<FallingObject*> ActivePropsUnder(const std::vector<Engine::Ref<Engine::Transform>>& roots) {
  std::vector<FallingObject*> props;
  for (const auto& ref : roots)
    if (Engine::Transform* root = ref.Get()) {
      const auto found = root->sceneObject().GetComponentsInChildren<FallingObject>();
      props.insert(props.end(), found.begin(), found.end());
    }
  return props;
}

using FieldCopy = void (*)(const FallingObject& from, FallingObject& to);

struct NamedField {
  std::string_view name;
  // None where the prop has no private field of that name.
  FieldCopy copy;
};

// The prop's settings copied by name. setLayersRecursively is a public field of the prop, so the
// copy of private fields passes it by.
constexpr std::array<NamedField, 8> kCopiedFields{{
    {"_sizeRequired", [](const FallingObject& f, FallingObject& t) { t.SetSizeRequired(f.SizeRequired()); }},
    {"_botSizeRequired", [](const FallingObject& f, FallingObject& t) { t.SetBotSizeRequired(f.BotSizeRequired()); }},
    {"_objectType", [](const FallingObject& f, FallingObject& t) { t.SetObjectType(f.ObjectType()); }},
    {"_DMType", [](const FallingObject& f, FallingObject& t) { t.SetDMType(f.DMType()); }},
    {"_uniqueObjectTag", [](const FallingObject& f, FallingObject& t) { t.SetUniqueObjectTag(f.uniqueObjectTag()); }},
    {"_objectTags", [](const FallingObject& f, FallingObject& t) { t.SetObjectTags(f.objectTags()); }},
    {"_canBeTransparent",
     [](const FallingObject& f, FallingObject& t) { t.SetCanBeTransparent(f.CanBeTransparent()); }},
    {"setLayersRecursively", nullptr},
}};

}  // namespace

void FallingObjectSyncTool::SyncFallingObjects() {
  const std::vector<FallingObject*> inputs = ActivePropsUnder(inputTransforms);
  const std::vector<FallingObject*> outputs = ActivePropsUnder(outputTransforms);
  inputSyncedObjects.clear();
  for (FallingObject* input : inputs) {
    const Engine::Vector3 at = input->transform().position();
    // Takes the first output in reach, not the nearest: with a tolerance of 0.01, one 0.009 away
    // wins over a later one 0.001 away.
    const auto match = std::find_if(outputs.begin(), outputs.end(), [&](FallingObject* output) {
      return Engine::Vector3::Distance(at, output->transform().position()) <= positionTolerance;
    });
    if (match != outputs.end()) CopyFallingObjectData(*input, **match);
  }
}

void FallingObjectSyncTool::CopyFallingObjectData(FallingObject& from, FallingObject& to) {
  to.sceneObject().SetName(from.name());
  // Keeps an input from being listed twice, as when this is called directly, without the clearing
  // in SyncFallingObjects.
  const bool listed = std::any_of(inputSyncedObjects.begin(), inputSyncedObjects.end(),
                                  [&](const auto& ref) { return ref.Get() == &from; });
  if (!listed) inputSyncedObjects.emplace_back(&from);
  to.SetPoints(from.Points());
  to.SetCoinsValue(from.CoinsValue());
  to.SetGemsValue(from.GemsValue());
  to.SetOnlyForPlayer(from.OnlyForPlayer());
  to.SetPooledObject(from.PooledObject());
  for (const NamedField& field : kCopiedFields)
    if (field.copy) field.copy(from, to);
}

}  // namespace Game
