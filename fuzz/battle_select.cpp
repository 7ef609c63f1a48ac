// One card-choice object of a selection request, read by the record of each battle version. A text reads
// or fails with a read error; anything else escaping, or a crash, is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "battle/rules/BattleJson.h"
#include "battle/rules/SelectCardData.h"

namespace {

using namespace Vantor;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "battle_select: %s\n", what);
  std::abort();
}

template <class Record>
void ReadCardChoice(const BattleJsonValue& json) {
  try {
    const Record record(json);
    const auto& ids = record.cardIds();
    const auto& costs = record.costs();
    if (costs && !costs->empty() && (!ids || ids->size() != costs->size())) Fail("costs not parallel to the cards");
    (void)record.ToLog();
  } catch (const BattleReadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const BattleJsonValue json = BattleJson::Parse(text);
    ReadCardChoice<Command::Default::SelectCardData>(json);
    ReadCardChoice<Command::Ver3::SelectCardData>(json);
  } catch (const BattleReadError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battle_select: %s\n", e.what());
    Fail("another error escaped the reading");
  }
  return 0;
}
