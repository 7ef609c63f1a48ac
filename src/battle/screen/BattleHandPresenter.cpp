/*
 * Keeps one side's hand as an ordered list of card references and works out the elliptical fan the
 * cards lie on. Setup picks the side and starts loading its view; Add appends a card, hangs its
 * view under the hand view and then tells the card. Queries read the list through Live, which
 * leaves out destroyed cards, so the index and count they report fit together as input for
 * GetSlot, whose result DoHandSlot turns into a move. RegisterBattleHandLayouts supplies the two
 * prefabs under the same paths Setup loads.
 */
#include "battle/screen/BattleHandPresenter.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleCardFacade.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsListExtensions.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

// ---- the fan

BattleHandView::Slot BattleHandView::GetSlot(int32_t index, int32_t count, bool isOpponent) const {
  // The table is indexed by card count and clamped to its last entry; an empty table leaves the
  // spread at 0, which puts the whole hand on the middle slot.
  float spread = 0.0f;
  if (!m_DeltaDegs.empty())
    spread = m_DeltaDegs[static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(m_DeltaDegs.size()) - 1))];
  // The spread reaches to both sides of the middle, so count - 1 gaps share twice its value. Five
  // cards with a spread of 12 get a step of 24 / 4 = 6, and the own hand's angles are 102, 96, 90,
  // 84 and 78. Below two cards the step is 0, which also avoids dividing by zero.
  const float step = count >= 2 ? 2.0f * spread / static_cast<float>(count - 1) : 0.0f;
  const float i = static_cast<float>(index);
  // Angles run counter-clockwise from the positive x axis, so the own hand counts down from the
  // left of 90 and the opponent's counts up from the left of 270; this keeps index 0 leftmost in
  // both.
  const float theta = isOpponent ? 270.0f - spread + step * i : 90.0f + spread - step * i;
  const float rad = theta * eng::Mathf::Deg2Rad;
  const eng::Vector2 p(m_A * std::cos(rad), m_B * std::sin(rad));
  // Taken from the point itself, since on an ellipse with unequal axes its direction differs from
  // theta. Angle has no sign, so the side of the middle decides the sign of the lean below.
  const float alpha = eng::Vector2::Angle(p, isOpponent ? eng::Vector2(0, -1) : eng::Vector2(0, 1));
  Slot slot;
  slot.position = eng::Vector3(m_Offset.x + p.x, m_Offset.y + p.y, 0.0f);
  // The card leans away from the fan's middle: right of it clockwise in the own hand.
  slot.zRotation = isOpponent ? (p.x < 0.0f ? -alpha : alpha) : (p.x > 0.0f ? -alpha : alpha);
  slot.cardAngle = p.normalized();
  return slot;
}

tw::Sequence BattleHandView::DoHandSlot(eng::Ref<eng::Transform> card, const Slot& slot) const {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Join(tw::Move(card, slot.position, kSlotDuration, true).SetEase(tw::Ease::InQuad));
  sequence.Join(tw::Rotate(card, eng::Vector3(0.0f, 0.0f, slot.zRotation), kSlotDuration, tw::RotateMode::Shortest, true));
  sequence.Join(tw::Scale(card, eng::Vector3(1.0f, 1.0f, 1.0f), kSlotDuration).SetEase(tw::Ease::Linear));
  return sequence;
}

// ---- the hand

void BattleHandPresenter::Setup(BattleController* battleController, bool isPlayer) {
  // Side and controller are set before the load starts, so they are in place whenever the view
  // arrives.
  controller = battleController;
  isOpponent = !isPlayer;
  if (isPlayer) {
    Debug::Log("## Load Battle_UIHandPlayerArea ##");
    LoadViewAsync(PathUtility::GetUIPrefabPath(kPlayerViewAsset));
  } else {
    Debug::Log("## Load Battle_UIHandOpponentArea ##");
    LoadViewAsync(PathUtility::GetUIPrefabPath(kOpponentViewAsset));
  }
  Open(false);
}

// Destroyed cards are skipped but not erased, which keeps this const; Add and RemoveWhere do the
// erasing. The result is a copy, so callers can loop over it while the hand's own list changes.
std::vector<BattleCard*> BattleHandPresenter::Live() const {
  std::vector<BattleCard*> live;
  for (const NodeRef<BattleCard>& held : m_HandCards)
    if (BattleCard* card = held.get()) live.push_back(card);
  return live;
}

void BattleHandPresenter::Add(BattleCard& card) {
  // Compared by object, not by uid: a second object with the same uid is accepted.
  for (const NodeRef<BattleCard>& held : m_HandCards)
    if (held.get() == &card) {
      Debug::LogErrorFormat("カードを手札に重複登録しようとしました プレイヤー={0} name={1}", !card.IsOpponent(),
                            card.GetName());
      return;
    }
  std::erase_if(m_HandCards, [](const NodeRef<BattleCard>& held) { return !held; });
  m_HandCards.emplace_back(&card);
  BattleHandView* hand = view();
  // Either view may be absent; the card then still joins the list, but nothing is reparented here.
  if (BattleCardFacade* face = card.view(); face && hand) {
    face->transform().SetParent(&hand->transform(), true);
    // Keeping the world position may alter the local scale, so it is set back to 1; the card then
    // takes on the scale of the hand view.
    face->transform().SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  }
  // Later cards draw above earlier ones.
  const std::vector<BattleCard*> cards = Live();
  for (size_t i = 0; i < cards.size(); ++i)
    if (BattleCardFacade* face = cards[i]->view()) face->transform().SetSiblingIndex(static_cast<int>(i));
  // Told last, so that the card already counts in GetIndex and GetNum when it reacts.
  card.OnHand(this);
}

void BattleHandPresenter::Add(const std::vector<BattleCard*>& cards) {
  for (BattleCard* card : cards)
    if (card) Add(*card);
}

void BattleHandPresenter::Remove(int32_t uid) {
  RemoveWhere(uid, [uid](const BattleCard& held) { return held.GetUID() == uid; });
}

void BattleHandPresenter::Remove(const BattleCard& card) {
  // Two objects may carry one uid for a while (a card leaving as its successor arrives): only this one goes.
  RemoveWhere(card.GetUID(), [&card](const BattleCard& held) { return &held == &card; });
}

void BattleHandPresenter::RemoveWhere(int32_t uid, const std::function<bool(const BattleCard&)>& match) {
  Debug::Log("BattleHandPresenter RemoveHandCardDict UID=" + std::to_string(uid));
  // Must come before the search, because match dereferences each reference it is given.
  std::erase_if(m_HandCards, [](const NodeRef<BattleCard>& held) { return !held; });
  auto it = std::find_if(m_HandCards.begin(), m_HandCards.end(),
                         [&match](const NodeRef<BattleCard>& held) { return match(*held); });
  if (it == m_HandCards.end()) return;
  // Read before the erase, which invalidates the iterator.
  const bool opponent = (*it)->IsOpponent();
  m_HandCards.erase(it);
  Debug::Log(Korvet::Format("    Remove IsOpponent={0} cardUID={1}", opponent, uid));
}

// Compares uids, so of two cards sharing one uid both get the position of the first.
int32_t BattleHandPresenter::GetIndex(const BattleCard& card) const {
  const std::vector<BattleCard*> cards = Live();
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i]->GetUID() == card.GetUID()) return static_cast<int32_t>(i);
  return -1;
}

int32_t BattleHandPresenter::GetNum() const { return static_cast<int32_t>(Live().size()); }

std::vector<BattleCard*> BattleHandPresenter::GetCards() const { return Live(); }

BattleCard* BattleHandPresenter::Find(int32_t uid) const {
  for (BattleCard* card : Live())
    if (card->GetUID() == uid) return card;
  return nullptr;
}

// A card without battle data counts as not usable.
bool BattleHandPresenter::HasUsableCard() const {
  const std::vector<BattleCard*> cards = Live();
  return std::any_of(cards.begin(), cards.end(),
                     [](BattleCard* card) { return card->GetBattleCardData() && card->GetBattleCardData()->CanPlay(); });
}

BattleCard* BattleHandPresenter::FindRandom() const {
  const std::vector<BattleCard*> cards = Live();
  return cards.empty() ? nullptr : Korvet::nsListExtensions::Random(cards);
}

void BattleHandPresenter::UpdateHandCard(const std::vector<HandCardData>& records) {
  // Records only update cards found by uid; their order does not change the order of the hand.
  for (const HandCardData& record : records)
    if (BattleCard* card = Find(record.UID)) card->UpdateHandCardData(record);
}

void BattleHandPresenter::Refresh() {
  for (BattleCard* card : Live())
    if (BattleCardFacade* face = card->view()) face->ResetAnimator();
}

void BattleHandPresenter::CardPlayCancel() {
  for (BattleCard* card : Live()) card->PlayCancel();
}

// ---- views

namespace {

// The opponent's card backs are shown at this scale of the own hand's cards.
constexpr float kOpponentHandScale = 0.45f;

// The fan's middle slot is the view's centre: the own hand fans along the top of a tall ellipse whose
// spread stays inside the canvas's width and above the panel's bottom row; the opponent's hand shows its
// backs small in the top band, fanning along the bottom of its ellipse.
void BuildHandView(eng::PrefabBuilder& b, const char* name, bool opponent) {
  eng::PrefabNode root = b.Root(name);
  root.Rect(eng::Anchor::StretchAll);
  auto& view = root.Add<BattleHandView>();
  view.m_B = 700.0f;
  // Shifts the ellipse by its vertical semi-axis, so the middle slot lands on the origin: for the
  // own hand 700 * sin(90) - 700 = 0.
  view.m_Offset = eng::Vector2(0.0f, opponent ? view.m_B : -view.m_B);
  view.m_A = opponent ? 380.0f : 680.0f;
  // Entry n serves a hand of n cards: three cards spread 7 degrees to each side, ten or more
  // spread 20. Entries 0 and 1 are 0, so a lone card sits in the middle.
  view.m_DeltaDegs = {0.0f, 0.0f, 4.0f, 7.0f, 10.0f, 12.0f, 14.0f, 16.0f, 17.0f, 18.0f, 20.0f};
  // Scaling the root shrinks slot distances and cards together, so the fan is computed in unscaled
  // units.
  if (opponent) root.LocalScale({kOpponentHandScale, kOpponentHandScale, 1.0f});
}

}  // namespace

void RegisterBattleHandLayouts(eng::PrefabRegistry& registry) {
  for (bool opponent : {false, true}) {
    const char* name = opponent ? BattleHandPresenter::kOpponentViewAsset : BattleHandPresenter::kPlayerViewAsset;
    const std::string path = PathUtility::GetUIPrefabPath(name);
    // A path registered earlier keeps its layout, so calling this again changes nothing.
    if (registry.Contains(path)) continue;
    // The builder may run later; capturing the bare pointer is enough because the names are string
    // constants that live as long as the program.
    registry.Add(path, [name, opponent](eng::PrefabBuilder& b) { BuildHandView(b, name, opponent); });
  }
}

}  // namespace Vantor
