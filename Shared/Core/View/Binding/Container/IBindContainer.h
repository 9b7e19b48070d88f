// The binders of the app's UI elements, one per element: each Bind answers true when it made a
// binding and false, changing nothing, when the element was already bound. Scene objects bound
// to a flag for their active state are kept apart from the other elements.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/View/Binding/Binder/BoolSceneObjectActiveBinder.h"
#include "Shared/Core/View/Binding/Binder/BoolTextBinder.h"
#include "Shared/Core/View/Binding/Binder/FilledImageBinder.h"
#include "Shared/Core/View/Binding/Binder/IntTextBinder.h"
#include "Shared/Core/View/Binding/Binder/JsonBinder.h"
#include "Shared/Core/View/Binding/Binder/StringTextBinder.h"

namespace Shared::Core::View::Binding::Container {

class IBindContainer {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.View.Binding.Container.IBindContainer";
  using BinderFactory = std::function<std::unique_ptr<Binder::IBinder>()>;

  virtual ~IBindContainer() = default;

  bool Bind(Engine::Text* textLabel, Repository::IIntRepository* repository,
            std::shared_ptr<Binder::ITextFormatter<int>> formatter,
            std::shared_ptr<Binder::IntTextBinder::PresenterType> presenter) {
    return BindElement(textLabel, [=] {
      return std::make_unique<Binder::IntTextBinder>(textLabel, repository, formatter, presenter);
    });
  }
  bool Bind(Engine::Text* textLabel, Repository::IStringRepository* repository,
            std::shared_ptr<Binder::ITextFormatter<std::string>> formatter,
            std::shared_ptr<Binder::StringTextBinder::PresenterType> presenter) {
    return BindElement(textLabel, [=] {
      return std::make_unique<Binder::StringTextBinder>(textLabel, repository, formatter, presenter);
    });
  }
  bool Bind(Engine::Text* textLabel, Repository::IBoolRepository* repository,
            std::shared_ptr<Binder::ITextFormatter<bool>> formatter,
            std::shared_ptr<Binder::BoolTextBinder::PresenterType> presenter) {
    return BindElement(textLabel, [=] {
      return std::make_unique<Binder::BoolTextBinder>(textLabel, repository, formatter, presenter);
    });
  }
  template <class TView>
  requires std::derived_from<TView, Engine::Image>
  bool Bind(TView* image, Repository::IIntRepository* repository,
            std::shared_ptr<Binder::FilledImageBinder::PresenterType> presenter) {
    return BindElement(image,
                       [=] { return std::make_unique<Binder::FilledImageBinder>(image, repository, presenter); });
  }
  template <class TView, class T>
  bool Bind(TView* view, Repository::IJsonRepository<T>* repository,
            std::shared_ptr<typename Binder::JsonBinder<TView, T>::PresenterType> presenter) {
    return BindElement(view,
                       [=] { return std::make_unique<Binder::JsonBinder<TView, T>>(view, repository, presenter); });
  }
  // True when the element had a binder, which is unbound and forgotten.
  virtual bool Unbind(const Engine::Object* element) = 0;
  bool BindActive(Engine::SceneObject* sceneObj, Repository::IBoolRepository* repository, bool isReversed) {
    return BindActiveElement(sceneObj, [=] {
      return std::make_unique<Binder::BoolSceneObjectActiveBinder>(sceneObj, repository, isReversed);
    });
  }
  virtual bool UnbindActive(const Engine::SceneObject* sceneObj) = 0;

 protected:
  // Makes, binds and keeps the element's binder unless the element has one.
  virtual bool BindElement(Engine::Object* element, const BinderFactory& make) = 0;
  virtual bool BindActiveElement(Engine::SceneObject* sceneObj, const BinderFactory& make) = 0;
};

}  // namespace Shared::Core::View::Binding::Container
