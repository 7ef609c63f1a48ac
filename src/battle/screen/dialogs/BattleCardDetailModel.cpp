/*
 * Turns a card or a unit on the field into a snapshot for the detail, and groups one or two such
 * snapshots for a view. For a unit, Build keeps the record and runs BuildBuffData, which hands the
 * effects of its affected skills to AppendSkillLines to become titled lines, related ones merged.
 * Skills with a box of their own are left out, so the test in BuildBuffData must stay the opposite
 * of the one in BattleCardDetailPresenter::ShortSkills, or a skill would show twice or not at all.
 */
#include "battle/screen/dialogs/BattleCardDetailModel.h"

#include <optional>
#include <utility>

#include "battle/rules/BattleCardData.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/IFieldObject.h"
#include "battle/screen/dialogs/BattleCardDetailUtility.h"
#include "data/master/ForwardedCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// A unit's card as it stood when the detail was asked for: its card's answers with the unit's power and
// toughness. The detail keeps this rather than the unit, which may leave the field while it is open.
class BattleCardDetailUnitCard : public ForwardedCard {
 public:
  BattleCardDetailUnitCard(std::shared_ptr<const ICard> card, int32_t power, int32_t toughness,
                           std::optional<int32_t> toughnessMax)
      : m_Card(std::move(card)), m_Power(power), m_Toughness(toughness), m_ToughnessMax(toughnessMax) {}

  int32_t GetPower() const override { return m_Power; }
  int32_t GetToughness() const override { return m_Toughness; }
  // The unit's maximum HP when its record is known: a buffed unit that took damage shows the damage mark.
  int32_t GetToughnessMax() const override { return m_ToughnessMax ? *m_ToughnessMax : ForwardedCard::GetToughnessMax(); }

 protected:
  const ICard* data() const override { return m_Card.get(); }

 private:
  std::shared_ptr<const ICard> m_Card;
  int32_t m_Power = 0;
  int32_t m_Toughness = 0;
  std::optional<int32_t> m_ToughnessMax;
};

const AffectedSkillEffect* DetailEffectAt(const std::vector<std::optional<AffectedSkillEffect>>& effects, size_t i) {
  return effects[i] ? &*effects[i] : nullptr;
}

// The lines of one affected skill. Each effect is in exactly one line: an effect merged into a Buff or
// Debuff line is marked taken, and one passed over starts a line of its own when the walk reaches it.
void AppendSkillLines(const MasterData::MasterDataSet& master, const MasterData::MCardSkill& skill,
                      const std::vector<std::optional<AffectedSkillEffect>>& effects,
                      std::vector<BattleCardBuffData>& lines) {
  const std::string title = skill.name.value_or("");
  const size_t count = effects.size();
  std::vector<bool> taken(count, false);
  for (size_t i = 0; i < count; ++i) {
    const AffectedSkillEffect* effect = DetailEffectAt(effects, i);
    if (taken[i] || !effect) continue;
    const auto kind = static_cast<SkillType>(effect->Type);
    const std::shared_ptr<MasterData::MEffect> record = master.GetEffect(effect->EffectType);
    if (!BattleCardDetailUtility::HasDetail(kind) || !record) continue;
    const int32_t argNum = BattleCardDetailUtility::GetArgNum(kind);
    // Kinds with fewer than two arguments do not merge: two equal effects give two lines, both
    // with the record's own value.
    if (argNum < 2) {
      lines.push_back({title, BattleCardDetailUtility::GetDetail(kind, record->effect_type, record->value, 0, 0)});
      continue;
    }
    // One (id, value) pair per argument, id 0 meaning free. Say argNum is 2 and the run holds id
    // 10 worth 1 for slot 0, id 11 worth 2 for slot 1, then id 10 worth 1 again: the slots end as
    // (10, 2) and (11, 2). An id 12 for slot 0 finds it held by 10, stays unmarked and later opens
    // a second line.
    std::vector<std::pair<int32_t, int32_t>> slots(static_cast<size_t>(argNum), {0, 0});
    taken[i] = true;
    // GetArgIndex has to answer -1 or an index below argNum, as it indexes the slots directly. On
    // -1 the first effect adds no value, but its line is still written and can collect later
    // effects.
    if (const int32_t slot = BattleCardDetailUtility::GetArgIndex(kind, *record); slot != -1)
      slots[static_cast<size_t>(slot)] = {record->id, record->value};
    for (size_t j = i + 1; j < count; ++j) {
      const AffectedSkillEffect* next = DetailEffectAt(effects, j);
      // Merging covers one unbroken run of a Type: an empty entry or another Type ends it, and the
      // same Type further on starts a new line. Entries already taken are stepped over without
      // ending the run.
      if (!next || next->Type != effect->Type) break;
      if (taken[j]) continue;
      const std::shared_ptr<MasterData::MEffect> nextRecord = master.GetEffect(next->EffectType);
      if (!nextRecord) continue;
      const int32_t slot = BattleCardDetailUtility::GetArgIndex(kind, *nextRecord);
      if (slot == -1) continue;
      auto& [id, value] = slots[static_cast<size_t>(slot)];
      if (id == 0) {
        id = nextRecord->id;
        value = nextRecord->value;
        taken[j] = true;
      } else if (id == nextRecord->id) {
        value += nextRecord->value;
        taken[j] = true;
      }
    }
    std::vector<int32_t> values;
    // Slot order, not effect order, decides the order of the arguments; a slot nothing filled
    // passes 0.
    for (const auto& [id, value] : slots) values.push_back(value);
    lines.push_back({title, BattleCardDetailUtility::GetDetail(kind, record->effect_type, values)});
  }
}

}  // namespace

std::shared_ptr<BattleCardDetailModel> BattleCardDetailModel::Build(BattleCardDetailType type, int32_t uid,
                                                                    std::shared_ptr<const ICard> card) {
  auto model = std::make_shared<BattleCardDetailModel>();
  model->type = type;
  model->uid = uid;
  model->mcard = std::move(card);
  return model;
}

std::shared_ptr<BattleCardDetailModel> BattleCardDetailModel::Build(BattleCardDetailType type, int32_t uid,
                                                                    const BattleCardData& card) {
  return Build(type, uid, std::shared_ptr<const ICard>(card.Clone()));
}

std::shared_ptr<BattleCardDetailModel> BattleCardDetailModel::Build(BattleCardDetailType type,
                                                                    const IFieldObject& permanent) {
  auto model = std::make_shared<BattleCardDetailModel>();
  model->type = type;
  model->fieldObject = permanent.GetFieldObject();
  // Without a record the uid is 0, the effect lines are an empty list and the maximum toughness is
  // the card's own.
  model->uid = model->fieldObject ? model->fieldObject->CardUid : 0;
  std::shared_ptr<const ICard> card = permanent.GetBattleCardData();
  if (!card) card = permanent.GetCard();
  std::optional<int32_t> toughnessMax;
  if (model->fieldObject) toughnessMax = model->fieldObject->MaxLife;
  model->mcard = std::make_shared<BattleCardDetailUnitCard>(std::move(card), permanent.GetPower(), permanent.GetToughness(),
                                                            toughnessMax);
  // The cast gives null for an IFieldObject that is not a FieldPermanent, and the presenter then
  // skips the range and relic steps. The const goes because the model refers to a non-const unit.
  model->fieldPermanent = const_cast<FieldPermanent*>(dynamic_cast<const FieldPermanent*>(&permanent));
  model->buffData = model->fieldObject ? BuildBuffData(*model->fieldObject) : std::vector<BattleCardBuffData>{};
  return model;
}

std::vector<BattleCardBuffData> BattleCardDetailModel::BuildBuffData(const FieldObject& record) {
  std::vector<BattleCardBuffData> lines;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !record.AffectedSkills) return lines;
  for (const std::optional<AffectedSkill>& affected : *record.AffectedSkills) {
    if (!affected) continue;
    // A hidden skill is listed here even with its short description enabled, since ShortSkills
    // gives it no box.
    const std::shared_ptr<MasterData::MCardSkill> skill = master->GetCardSkill(affected->SkillId);
    // A skill with a short description is shown in a skill box of its own.
    if (!skill || (skill->enable_short_description && !skill->hidden)) continue;
    if (affected->Effects) AppendSkillLines(*master, *skill, *affected->Effects, lines);
  }
  return lines;
}

std::shared_ptr<BattleCardDetailViewModel> BattleCardDetailViewModel::Build(std::shared_ptr<BattleCardDetailModel> model,
                                                                            bool isBackgroundActive) {
  auto viewModel = std::make_shared<BattleCardDetailViewModel>();
  if (model) viewModel->models.push_back(std::move(model));
  viewModel->IsBackgroundActive = isBackgroundActive;
  return viewModel;
}

std::shared_ptr<BattleCardDetailViewModel> BattleCardDetailViewModel::Build(std::shared_ptr<BattleCardDetailModel> model1,
                                                                            std::shared_ptr<BattleCardDetailModel> model2,
                                                                            bool isBackgroundActive) {
  // A null model is dropped, not stored. If model1 is null and model2 is not, model2 becomes
  // First(), and its unit drives the range and relic lines.
  auto viewModel = Build(std::move(model1), isBackgroundActive);
  if (model2) viewModel->models.push_back(std::move(model2));
  return viewModel;
}

}  // namespace Vantor
