/*
 * Gathers the objects a run touches and plays what its script left undone. GetTargets merges the
 * targets of the proxies into one list without repeats. HasTrash tells whether a proxy is still
 * unplayed, and CollectTrash plays those; both look at the same groups, so a group added to one
 * belongs in the other too.
 */
#include "battle/direction/DirectionPlayerData.h"

#include <algorithm>

namespace Vantor {

namespace {

// Skips missing proxies and targets and keeps the first place of a repeated object: an invoker
// that also attacks is listed once, ahead of the attackers. The search is linear, which suits
// short lists.
void AddFocus(std::vector<IFieldObject*>& out, FieldObjectProxy* proxy) {
  IFieldObject* t = proxy ? proxy->target() : nullptr;
  if (t && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
}

template <class P>
void AddFocusList(std::vector<IFieldObject*>& out, const DirectionPlayerData::List<P>& list) {
  for (const auto& proxy : list) AddFocus(out, proxy.get());
}

// Null entries count as played, matching PlayUnplayed, so they can't make HasTrash report work
// that CollectTrash would skip.
template <class P>
bool AnyUnplayed(const DirectionPlayerData::List<P>& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& p) { return p && !p->IsDone(); });
}

template <class P, class F>
void PlayUnplayed(const DirectionPlayerData::List<P>& list, F play) {
  for (const auto& proxy : list) {
    // IsDone is read just before each play, so a proxy finished by an earlier play in the same
    // pass is skipped.
    if (proxy && !proxy->IsDone()) play(*proxy);
  }
}

}  // namespace

std::vector<IFieldObject*> DirectionPlayerData::GetTargets() {
  std::vector<IFieldObject*> out;
  AddFocus(out, invoker.get());
  AddFocus(out, playerAttack.get());
  AddFocus(out, attackedPlayer.get());
  AddFocus(out, winner.get());
  AddFocus(out, loser.get());
  AddFocusList(out, attacks);
  AddFocusList(out, attackedMinions);
  AddFocusList(out, damages);
  AddFocusList(out, heals);
  for (const auto& [key, list] : skillEffects) AddFocusList(out, list);
  AddFocusList(out, otherCommands);
  AddFocusList(out, moves);
  AddFocusList(out, pairs);
  AddFocusList(out, winnerPermanents);
  AddFocusList(out, loserPermanents);
  return out;
}

bool DirectionPlayerData::HasTrash() const {
  if (playerAttack && !playerAttack->IsDone()) return true;
  if (summon && !summon->IsDone()) return true;
  if (AnyUnplayed(attacks) || AnyUnplayed(damages) || AnyUnplayed(heals)) return true;
  for (const auto& [key, list] : skillEffects) {
    if (AnyUnplayed(list)) return true;
  }
  return AnyUnplayed(otherCommands) || AnyUnplayed(moves);
}

// Plays group by group in a fixed order, with attacks and the summon ahead of damages and heals,
// and moves last.
void DirectionPlayerData::CollectTrash() {
  PlayUnplayed(attacks, [](FieldAttackProxy& p) { p.DoAttack(); });
  if (playerAttack && !playerAttack->IsDone()) playerAttack->DoPlayerAttack();
  if (summon && !summon->IsDone()) summon->DoSummon();
  PlayUnplayed(damages, [](FieldDamageProxy& p) { p.DoDamage(); });
  PlayUnplayed(heals, [](FieldHealProxy& p) { p.DoHeal(); });
  for (const auto& [key, list] : skillEffects) PlayUnplayed(list, [](FieldSkillEffectProxy& p) { p.DoEffect(); });
  PlayUnplayed(otherCommands, [](FieldOtherEffectProxy& p) { p.DoEffect(); });
  PlayUnplayed(moves, [](FieldMoveProxy& p) { p.DoMove(); });
}

// Finds the list for the key or appends an empty one, so each key added here is stored once, in
// order of first use. Finish with the reference before asking for a new key, as appending may move
// the lists.
DirectionPlayerData::List<FieldSkillEffectProxy>& DirectionPlayerData::SkillEffectList(int32_t key) {
  for (auto& [k, list] : skillEffects) {
    if (k == key) return list;
  }
  skillEffects.emplace_back(key, List<FieldSkillEffectProxy>{});
  return skillEffects.back().second;
}

}  // namespace Vantor
