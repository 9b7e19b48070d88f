// An attribution forwarding rule's condition as remote configuration may send it, with event
// parameters of every kind: compiled and evaluated, ending in a value or an expression error.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Platform/Sdk/Expression/Expression.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString(4096);
  try {
    Sdk::Expression::Expression expression(text);
    for (int i = 0; i < 4 && input.remaining_bytes() > 0; ++i) {
      std::string name = input.ConsumeRandomLengthString(16);
      switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
          expression.SetParameter(std::move(name), nullptr);
          break;
        case 1:
          expression.SetParameter(std::move(name), input.ConsumeBool());
          break;
        case 2:
          expression.SetParameter(std::move(name), input.ConsumeIntegral<std::int64_t>());
          break;
        case 3:
          expression.SetParameter(std::move(name), input.ConsumeFloatingPoint<double>());
          break;
        default:
          expression.SetParameter(std::move(name), input.ConsumeRandomLengthString(64));
          break;
      }
    }
    expression.Evaluate().ToString();
  } catch (const Sdk::Expression::ExpressionError&) {
  }
  return 0;
}
