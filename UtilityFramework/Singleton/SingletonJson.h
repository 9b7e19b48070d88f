// Base of a data object read from the text resource "Json/" + T's class name, reached as T::I().
// The text is kept in rawJson, unparsed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Http.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Diagnostics/Benchmark.h"
#include "UtilityFramework/Singleton/JsonData.h"

template <class T>
class SingletonJson : public JsonData {
 public:
  // Throws when the resource is missing or empty. Nothing is kept after a failed load, so every
  // access tries again (and throws again) rather than handing out an object without data.
  static T& I() {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) {
      auto created = std::make_unique<T>();
      const std::string tag = created->TAG();
      const std::string path = created->PATH();
      Benchmark::Start();
      std::optional<std::string> text = Engine::Resources::LoadText(path);
      Benchmark::Stop(tag + " " + path);
      if (!text) throw std::runtime_error(tag + " - the text resource failed to load: " + path);
      if (text->empty()) throw std::runtime_error(tag + " - the loaded rawJson is empty, path=" + path);
      created->rawJson = std::move(*text);
      slot = std::move(created);
    }
    return *slot;
  }
  // For tests: drops the instance.
  static void ResetInstance() { Slot().reset(); }

  std::string TAG() const override { return std::string(Engine::TypeName<T>::Short()); }

  // A routine that fetches `url` and, on success, makes the body the instance's rawJson and
  // calls `callback` (when given).
  static Engine::Routine GetJsonOnline(std::string url, std::function<void()> callback) {
    Benchmark::Start();
    std::shared_ptr<const Engine::HttpRequest> request = Engine::Http::Get(url);
    // A named awaiter: GCC 12 mishandles the destruction of a temporary one that owns a capture.
    Engine::WaitUntil answered{[request] { return request->isDone(); }};
    co_await answered;
    Benchmark::Stop(std::string(Engine::TypeName<T>::Short()) + " GetDataOnline");
    if (request->result() != Engine::HttpResult::Success) co_return;
    I().rawJson = request->text();
    if (callback) callback();
  }

 protected:
  SingletonJson() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
