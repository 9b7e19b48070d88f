/*
 * Finds the template object for a behaviour class, trying the app's path before the framework's.
 * The caching loader sits on top: it answers from its map while the object is alive and otherwise
 * runs the plain lookup and remembers the result.
 */
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"

#include "Platform/Engine/Resources.h"

namespace Shared::Core::Repository::Template {

namespace {

constexpr std::string_view kShared = "Shared/";

std::string WithoutShared(std::string path) {
  // Searching again from the erase position removes each occurrence: "Shared/View/Shared/Foo"
  // becomes "View/Shared/Foo", then "View/Foo".
  for (auto at = path.find(kShared); at != std::string::npos; at = path.find(kShared, at))
    path.erase(at, kShared.size());
  return path;
}

// The template at `path` when it carries the class asked for.
Engine::SceneObject* LoadCarrying(const std::string& path, bool (*carries)(const Engine::SceneObject&)) {
  Engine::SceneObject* o = Engine::Resources::LoadTemplate(path);
  // An object without the class counts as not found, so an unsuitable override falls through to
  // the framework's template.
  return o && carries(*o) ? o : nullptr;
}

}  // namespace

Engine::SceneObject* FeatureTemplateRepository::GetOrLoadObject(std::string_view /*fullName*/, const std::string& path,
                                                                Carrier carries) {
  if (path.starts_with(kShared))
    if (Engine::SceneObject* own = LoadCarrying(WithoutShared(path), carries)) return own;
  Engine::SceneObject* o = LoadCarrying(path, carries);
  if (o) o->SetActive(false);
  return o;
}

Engine::SceneObject* CacheFeatureTemplateRepository::GetOrLoadObject(std::string_view fullName, const std::string& path,
                                                                     Carrier carries) {
  auto cached = _templateCache.find(fullName);
  // The reference can be empty once its object is destroyed; the template is then loaded again.
  if (cached != _templateCache.end())
    if (Engine::SceneObject* o = cached->second.Get()) return o;
  Engine::SceneObject* o = FeatureTemplateRepository::GetOrLoadObject(fullName, path, carries);
  // Overwrites a dead entry, which a plain insert would keep. Misses are not stored, so the next
  // call searches again.
  if (o) _templateCache.insert_or_assign(std::string(fullName), o);
  return o;
}

}  // namespace Shared::Core::Repository::Template
