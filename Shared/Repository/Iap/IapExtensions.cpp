/*
 * Turns an item id into a product id by asking the catalogue resolved from the container, and
 * falls back to the given text.
 */
#include "Shared/Repository/Iap/IapExtensions.h"

#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Iap/IIapItemRepository.h"

namespace Shared::Repository::Iap {

std::string IapExtensions::ToIapProductId(std::string_view itemId) {
  auto* repository = Core::IoC::IoCExtensions::TryResolve<IIapItemRepository>();
  if (!repository || !repository->IsItemId(itemId)) return std::string(itemId);
  // IsItemId has just confirmed the id in the same catalogue, so the pointer is dereferenced
  // without a null check.
  return repository->GetById(itemId)->ProductId;
}

}  // namespace Shared::Repository::Iap
