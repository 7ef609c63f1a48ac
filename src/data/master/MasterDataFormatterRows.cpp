#include "data/master/MasterDataFormatterRows.h"

#include <memory>

#include "data/master/CardCatalogue.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MItem.h"
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/ProfileRecords.h"
#include "net/msgpack/Formatters.h"

namespace MasterData {

namespace {

// A master table is an array of rows, each of which may be nil.
template <class R>
void AddTable(std::vector<Vantor::FormatterRow>& rows) {
  rows.push_back(Vantor::MessagePack::ArrayRow<std::shared_ptr<R>>());
  rows.push_back(Vantor::MessagePack::RecordRow<R>());
}

}  // namespace

std::vector<Vantor::FormatterRow> MasterDataFormatterRows() {
  std::vector<Vantor::FormatterRow> rows;
  AddTable<MAvatar>(rows);
  AddTable<MCard>(rows);
  AddTable<MCardSkill>(rows);
  AddTable<MCondition>(rows);
  AddTable<MEffect>(rows);
  AddTable<MExpansion>(rows);
  AddTable<MIcon>(rows);
  AddTable<MIllustrator>(rows);
  AddTable<MItem>(rows);
  AddTable<MItemSet>(rows);
  AddTable<MMessage>(rows);
  AddTable<MOrg>(rows);
  AddTable<MRange>(rows);
  AddTable<MRank>(rows);
  AddTable<MSleeve>(rows);
  AddTable<MSpecial>(rows);
  AddTable<MSpecialVoicePattern>(rows);
  AddTable<MTarget>(rows);
  AddTable<MTitle>(rows);
  AddTable<MTribe>(rows);
  AddTable<MVoiceActor>(rows);
  return rows;
}

}  // namespace MasterData
