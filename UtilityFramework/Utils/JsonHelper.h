// Lists and arrays through the engine's JSON, which reads and writes objects only: each travels
// inside a one-field wrapper object. T is any type Engine::Json carries. Malformed text or a value
// of the wrong type throws Engine::JsonError.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("Items", &Wrapper::Items)}; }
  };
  template <class T>
  struct WrapperArray {
    std::vector<T> array;
    static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("array", &WrapperArray::array)}; }
  };
  template <class T>
  struct WrappeList {
    std::vector<T> list;
    static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("list", &WrappeList::list)}; }
  };

  // {"Items": [...]}, compact or indented by four blanks.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return Engine::Json::Serialize(Wrapper<T>{array}, prettyPrint ? 4 : -1);
  }
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    Wrapper<T> wrapper;
    Engine::Json::Populate(json, wrapper);
    return wrapper.Items;
  }
  // A bare JSON array.
  template <class T>
  static std::vector<T> getJsonArray(std::string_view json) {
    WrapperArray<T> wrapper;
    Engine::Json::Populate("{ \"array\": " + std::string(json) + "}", wrapper);
    return wrapper.array;
  }
  template <class T>
  static std::vector<T> getJsonList(std::string_view json) {
    WrappeList<T> wrapper;
    Engine::Json::Populate("{ \"list\": " + std::string(json) + "}", wrapper);
    return wrapper.list;
  }
};
