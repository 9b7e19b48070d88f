/*
 * Turns the given comparison values into upper-case text once, at construction, so whatever
 * compares against them must upper-case its own side too.
 */
#include "UtilityFramework/Attributes/ConditionalFieldAttribute.h"

#include <utility>

#include "UtilityFramework/Extensions/StringExtension.h"

ConditionalFieldAttribute::ConditionalFieldAttribute(std::string fieldToCheck_, bool inverse_,
                                                     std::initializer_list<Shared::Utils::Boxed> compareValues_)
    : fieldToCheck(std::move(fieldToCheck_)), inverse(inverse_) {
  // The text "Easy" is kept as "EASY"; a null still adds an entry, so positions match the given
  // list.
  for (const Shared::Utils::Boxed& value : compareValues_)
    compareValues.push_back(StringExtension::ToUpper(value.ToText().value_or("")));
}
