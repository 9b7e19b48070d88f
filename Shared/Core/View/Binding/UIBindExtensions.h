// The binding operations for any class that declares ISharedUtility, forwarding to the project
// container's bind container. It is asked of the container on every call rather than kept, so
// that nothing outlives the container it came from; the container answers the same single
// instance each time. Without a container nothing is bound and every operation answers false.
#pragma once

#include <concepts>
#include <memory>

#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/Binding/Container/IBindContainer.h"

namespace Shared::Core::View::Binding {

// Gives callers static binding calls that look up the bind container and pass the request on. The
// first group takes a repository pointer from the caller; the second takes a repository class,
// resolves it and then calls the first group. A false answer can therefore mean a missing
// container, a missing repository or a refusal by the container itself. No state is kept here
// between calls.
class UIBindExtensions {
 public:
  static bool Bind(Engine::Text* textLabel, Repository::IIntRepository* repository,
                   std::shared_ptr<Binder::ITextFormatter<int>> formatter,
                   std::shared_ptr<Binder::IntTextBinder::PresenterType> presenter) {
    auto* c = ResolveContainer();
    // The short circuit leaves the formatter and presenter unmoved when there is no container.
    return c && c->Bind(textLabel, repository, std::move(formatter), std::move(presenter));
  }
  static bool Bind(Engine::Text* textLabel, Repository::IStringRepository* repository,
                   std::shared_ptr<Binder::ITextFormatter<std::string>> formatter,
                   std::shared_ptr<Binder::StringTextBinder::PresenterType> presenter) {
    auto* c = ResolveContainer();
    return c && c->Bind(textLabel, repository, std::move(formatter), std::move(presenter));
  }
  // The repository pointer's type picks among the three label overloads, so a null formatter or
  // presenter is no obstacle to the choice.
  static bool Bind(Engine::Text* textLabel, Repository::IBoolRepository* repository,
                   std::shared_ptr<Binder::ITextFormatter<bool>> formatter,
                   std::shared_ptr<Binder::BoolTextBinder::PresenterType> presenter) {
    auto* c = ResolveContainer();
    return c && c->Bind(textLabel, repository, std::move(formatter), std::move(presenter));
  }
  // The constraint keeps this overload to images and classes derived from them.
  template <class TView>
  requires std::derived_from<TView, Engine::Image>
  static bool Bind(TView* image, Repository::IIntRepository* repository,
                   std::shared_ptr<Binder::FilledImageBinder::PresenterType> presenter) {
    auto* c = ResolveContainer();
    return c && c->Bind(image, repository, std::move(presenter));
  }
  // TView and T are deduced from the view and the repository alone. The presenter's nested type
  // takes no part in deduction, so its argument may be anything convertible to that pointer.
  template <class TView, class T>
  static bool Bind(TView* view, Repository::IJsonRepository<T>* repository,
                   std::shared_ptr<typename Binder::JsonBinder<TView, T>::PresenterType> presenter) {
    auto* c = ResolveContainer();
    return c && c->Bind(view, repository, std::move(presenter));
  }
  // Looks among elements bound with Bind. A scene object bound with BindActive is kept in the
  // other list and needs UnbindActive.
  static bool Unbind(const Engine::Object* element) {
    auto* c = ResolveContainer();
    return c && c->Unbind(element);
  }
  static bool BindActive(Engine::SceneObject* sceneObj, Repository::IBoolRepository* repository, bool isReversed) {
    auto* c = ResolveContainer();
    return c && c->BindActive(sceneObj, repository, isReversed);
  }
  static bool UnbindActive(const Engine::SceneObject* sceneObj) {
    auto* c = ResolveContainer();
    return c && c->UnbindActive(sceneObj);
  }

  // The shortcuts take the repository of class TRepo from the project container (false when
  // there is none).
  template <class TRepo>
  requires std::derived_from<TRepo, Repository::IIntRepository>
  static bool Bind(Engine::Text* textLabel, std::shared_ptr<Binder::ITextFormatter<int>> formatter,
                   std::shared_ptr<Binder::IntTextBinder::PresenterType> presenter) {
    TRepo* repository = IoC::IoCExtensions::TryResolve<TRepo>();
    // The cast hands over the interface pointer the four-argument overload expects; that overload
    // then looks up the container.
    return repository && Bind(textLabel, static_cast<Repository::IIntRepository*>(repository), std::move(formatter),
                              std::move(presenter));
  }
  template <class TRepo>
  requires std::derived_from<TRepo, Repository::IStringRepository>
  static bool Bind(Engine::Text* textLabel, std::shared_ptr<Binder::ITextFormatter<std::string>> formatter,
                   std::shared_ptr<Binder::StringTextBinder::PresenterType> presenter) {
    TRepo* repository = IoC::IoCExtensions::TryResolve<TRepo>();
    return repository && Bind(textLabel, static_cast<Repository::IStringRepository*>(repository), std::move(formatter),
                              std::move(presenter));
  }
  template <class TRepo>
  requires std::derived_from<TRepo, Repository::IBoolRepository>
  static bool Bind(Engine::Text* textLabel, std::shared_ptr<Binder::ITextFormatter<bool>> formatter,
                   std::shared_ptr<Binder::BoolTextBinder::PresenterType> presenter) {
    TRepo* repository = IoC::IoCExtensions::TryResolve<TRepo>();
    return repository && Bind(textLabel, static_cast<Repository::IBoolRepository*>(repository), std::move(formatter),
                              std::move(presenter));
  }
  template <class TRepo>
  requires std::derived_from<TRepo, Repository::IBoolRepository>
  static bool BindActive(Engine::SceneObject* sceneObj, bool isReversed) {
    TRepo* repository = IoC::IoCExtensions::TryResolve<TRepo>();
    // With a repository present, the answer is that of the three-argument BindActive, so an object
    // already bound gives false.
    return repository && BindActive(sceneObj, static_cast<Repository::IBoolRepository*>(repository), isReversed);
  }

 private:
  // The one place the container is looked up. The result may be null, and callers test it before
  // use.
  static Container::IBindContainer* ResolveContainer() {
    return IoC::IoCExtensions::TryResolve<Container::IBindContainer>();
  }
};

}  // namespace Shared::Core::View::Binding
