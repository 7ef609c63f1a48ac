// The debug listener's callback messages of the game-centre channel SDK: a report or nothing, and no
// personal value shown whole.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "debug/tools/BSCallbackListernerDemo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using Vantor::SDK::BSCallbackListernerDemo;
  (void)BSCallbackListernerDemo::ReportOf(text);
  (void)BSCallbackListernerDemo::MaskedData(text);
  // An ASCII value of more than four characters keeps only its last two.
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  const std::string masked = BSCallbackListernerDemo::Mask(text);
  if (ascii && size > 4 && masked != std::string(size - 2, '*') + std::string(text.substr(size - 2))) std::abort();
  if (ascii && size <= 4 && masked != std::string(size, '*')) std::abort();
  return 0;
}
