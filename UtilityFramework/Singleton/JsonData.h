// A data object whose JSON text is kept as read, under the resource path "Json/" + its class name.
#pragma once

#include <string>

class JsonData {
 public:
  virtual ~JsonData() = default;

  // The JSON text of the object, unparsed.
  std::string rawJson;

  // The short name of the object's class.
  virtual std::string TAG() const { return "JsonData"; }
  std::string PATH() const { return "Json/" + TAG(); }
  // The object as JSON text.
  std::string ToString() const;
  // Does nothing.
  void LogToString() const {}
};
