/*
 * Splits at the last dot, so "a.b.Main" gives the package "a.b" and the class "Main".
 */
#include "Shared/Service/Session/JavaClassImpl.h"

namespace Shared::Service::Session {

JavaClassImpl::JavaClassImpl(std::string_view fullPath) {
  if (fullPath.empty()) {
    _fullPath = _packageName = _className = "null";
    return;
  }
  _fullPath = std::string(fullPath);
  auto dot = fullPath.rfind('.');
  if (dot == std::string_view::npos) {
    _className = _fullPath;
    return;
  }
  // A path that ends in a dot gets an empty class name, not "null".
  _packageName = std::string(fullPath.substr(0, dot));
  _className = std::string(fullPath.substr(dot + 1));
}

std::string JavaClassImpl::ToString() const { return Engine::Json::Serialize(*this); }

}  // namespace Shared::Service::Session
