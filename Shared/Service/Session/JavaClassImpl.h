// A Java class path and its two parts, split at the last "."; nothing uses it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Service::Session {

class JavaClassImpl {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.JavaClassImpl";

  // An empty path gives "null" for all three; a path without a dot is the class name, with an
  // empty package.
  explicit JavaClassImpl(std::string_view fullPath);

  const std::string& FullPath() const { return _fullPath; }
  const std::string& PackageName() const { return _packageName; }
  const std::string& ClassName() const { return _className; }
  // Its JSON.
  std::string ToString() const;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("FullPath", &JavaClassImpl::_fullPath),
                      Engine::Json::Field("PackageName", &JavaClassImpl::_packageName),
                      Engine::Json::Field("ClassName", &JavaClassImpl::_className)};
  }

 private:
  std::string _fullPath;
  std::string _packageName;
  std::string _className;
};

}  // namespace Shared::Service::Session
