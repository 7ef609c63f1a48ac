// One selection request object of a battle server call, read as a request of every select type and by the
// card-choice record of each battle version. A text reads or fails with a read or not-implemented error;
// anything else escaping, or a crash, is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageDataManager.h"
#include "battle/rules/SelectCardData.h"
#include "battle/rules/SelectTargetUtility.h"
#include "core/korvet/NotImplementedError.h"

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

void ReadRequest(const BattleJsonValue& json, const BattleLongArray& args) {
  try {
    const std::shared_ptr<ISelectTarget> target = SelectTargetUtility::Create(json, args);
    if (!target) Fail("a request read as null");
    (void)target->ToLog();
    if (const auto* counter = dynamic_cast<const SelectCounter*>(target.get())) {
      if (counter->limit != (args && !args->empty() ? 12 : 5)) Fail("the counter limit is not the call's");
    }
  } catch (const BattleReadError&) {
  } catch (const NotImplementedError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const BattleJsonValue json = BattleJson::Parse(text);
    ReadCardChoice<Command::Default::SelectCardData>(json);
    ReadCardChoice<Command::Ver3::SelectCardData>(json);
    for (int32_t version : {1, 3}) {
      BattleMessageDataManager::Setup(version, BattleMessageDataManager::Classes());
      ReadRequest(json, std::nullopt);
      ReadRequest(json, std::vector<int64_t>{12});
    }
  } catch (const BattleReadError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battle_select: %s\n", e.what());
    Fail("another error escaped the reading");
  }
  return 0;
}
