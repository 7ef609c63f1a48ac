/*
 * Fills the rows of the ranking lists and the faction gauge from their records. A row's OnSetup
 * picks the position badge, writes the texts and starts the asynchronous picture loads; the three
 * player rows share one template and differ in their points and badge look. Rows are reused, so a
 * set-up has to replace or hide what the previous record left, and callbacks check that their row
 * still exists. Presses travel from the row's event to the list's event, where the screen listens.
 */
#include "features/home/ranking/RankingListViews.h"

#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor {

namespace {

constexpr const char* kRankAtlas = "Atlas/UIRank/UIRank";
constexpr const char* kCommonAtlas = "Atlas/UICommon/UICommon";

// Switches the whole scene object, not just the component, and accepts null so that optional parts
// need no check at the call.
void RankingShow(eng::Component* part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

std::string RankingCardTypeName(int32_t type) {
  switch (static_cast<CardType>(type)) {
    case CardType::MINION: return UI::T::_("Card_Type_Minion");
    case CardType::SPELL: return UI::T::_("Card_Type_Spell");
    case CardType::RELIC: return UI::T::_("Card_Type_Relic");
    default: return {};
  }
}

}  // namespace

// Callers test for the empty result: the card text then leaves the faction out, and the gauge text
// writes no rate for it.
std::string RankingOrgName(Org org) {
  switch (org) {
    case Org::ZUZADA: return UI::T::_("Influence_ZuzAda");
    case Org::REZA_ZUVAV: return UI::T::_("Influence_RezaZuvav");
    case Org::RAZEVUR: return UI::T::_("Influence_Razevur");
    default: return {};
  }
}

int64_t RankingLocalPlayerId() {
  const auto set = PlayerDataManager::PlayerDataSet();
  const auto player = set ? set->GetPlayer() : nullptr;
  return player ? player->id : 0;
}

// ---- badges and row animation

void RankingIconViewItem::Setup(int32_t ranking, IManagedResourceUser* owner, int32_t rankId) {
  // The owner has two roles: its presence selects the rank look, and the image loads run on its
  // behalf.
  if (owner) {
    auto master = MasterDataManager::MasterDataSet();
    const auto rank = master ? master->GetRank(rankId) : nullptr;
    if (m_RankImageBig.image()) {
      RankingShow(m_RankImageBig.image(), true);
      if (rank) m_RankImageBig.LoadAsync(*owner, PathUtility::GetRankImagePath(rank->asset_id), false);
    }
    if (m_RankImageName.image()) {
      RankingShow(m_RankImageName.image(), true);
      // The id is padded to two digits, so rank 7 loads "ui_rank_lbl_07".
      m_RankImageName.LoadAsync(*owner, kRankAtlas, Korvet::Format("ui_rank_lbl_{0:D2}", rankId), true);
    }
    // Both branches switch all four parts, so a badge that changes its look keeps nothing of the
    // other one.
    RankingShow(m_Ranking.get(), false);
    RankingShow(m_Icon.image(), false);
    return;
  }
  RankingShow(m_RankImageBig.image(), false);
  RankingShow(m_RankImageName.image(), false);
  if (m_Ranking) {
    RankingShow(m_Ranking.get(), true);
    m_Ranking->SetText(std::to_string(ranking));
  }
  RankingShow(m_Icon.image(), true);
}

void SetupRankingBadges(const std::vector<eng::Ref<RankingIconViewItem>>& items, int32_t ranking,
                        IManagedResourceUser* owner, int32_t rankId) {
  for (const auto& item : items) {
    if (!item) continue;
    const bool shown = item->Serves(ranking);
    item->sceneObject().SetActive(shown);
    // Hidden badges are not set up, so they start no image loads.
    if (shown) item->Setup(ranking, owner, rankId);
  }
}

// Hashed once at start-up. The names must match the trigger parameters of the row's animator
// controller.
const int32_t RankingScrollViewItemAnimation::kPlayer = eng::anim::Animator::StringToHash("player");
const int32_t RankingScrollViewItemAnimation::kOther = eng::anim::Animator::StringToHash("other");
const int32_t RankingScrollViewItemAnimation::kMyRank = eng::anim::Animator::StringToHash("my_rank");

// ---- player rows

template <class Data>
ManagedPrefab<eng::SceneObject>& RankingPlayerScrollViewItem<Data>::Avatar() {
  return PrefabOnAnchor(m_Avatar, this, m_AvatarAnchor.get());
}

template <class Data>
ManagedPrefab<eng::SceneObject>& RankingPlayerScrollViewItem<Data>::Title() {
  return PrefabOnAnchor(m_Title, this, m_TitleAnchor.get());
}

template <class Data>
void RankingPlayerScrollViewItem<Data>::OnSetup(const Data& data) {
  static const PlayerData::PlayerInfo kNobody;
  const PlayerData::PlayerInfo& info = data.playerInfo ? *data.playerInfo : kNobody;
  // Rank point rows pass themselves as owner and get the rank look; the other rows pass null,
  // which shows the position number and leaves the rank id unused.
  SetupRankingBadges(m_RankingItems, data.ranking, BadgeShowsRank() ? this : nullptr, info.m_rank_id);
  if (eng::ui::Text* points = PointsText()) points->SetText(std::to_string(Points(data)));
  ShowPlayerAssetsOf(*this, info.m_icon_id, info.m_rank_id, info.m_title_id);
  if (m_UserName) m_UserName->SetText(info.name.value_or(""));
  const bool mine = info.player_id == RankingLocalPlayerId();
  using Animation = RankingScrollViewItemAnimation;
  // Triggered at each set-up, because a reused row may have shown a different player before.
  if (m_Animator) m_Animator->Play(mine ? Animation::kPlayer : Animation::kOther);
  // The first set-up's subscription stays: it reads the row's record at the time the scroll ends.
  eng::Ref<RankingPlayerScrollViewItem> self(this);
  // The scroll can end after the row is gone, so the callback holds a Ref and tests it instead of
  // using `this`.
  this->Using("OnEndAutoScroll", data.onEndAutoScroll.Subscribe([self] {
    RankingPlayerScrollViewItem* row = self.get();
    if (!row || !row->m_Animator) return;
    const auto& shown = row->data();
    // The call-out plays only on a row that shows the local player when the scroll ends.
    if (shown.playerInfo && shown.playerInfo->player_id == RankingLocalPlayerId())
      row->m_Animator->Play(RankingScrollViewItemAnimation::kMyRank);
  }));
}

// The template's bodies are in this source file, so each record type used elsewhere must be
// instantiated here. A new kind of player row needs its own line.
template class RankingPlayerScrollViewItem<RankingRankPointScrollCellData>;
template class RankingPlayerScrollViewItem<RankingPlayerPointScrollCellData>;
template class RankingPlayerScrollViewItem<RankingDeckShareNumScrollCellData>;

void RankingDeckShareNumScrollViewItem::OnPressDeckRecipe() {
  const auto& shown = data();
  // The event is raised even without player info, then with id 0.
  m_OnPressDeckRecipe.Invoke(shown.playerInfo ? shown.playerInfo->player_id : 0);
}

// ---- card rows

RankingCardUseRateScrollViewItem::RankingCardUseRateScrollViewItem(const RankingCardUseRateScrollViewItem&) = default;

std::string RankingCardUseRateScrollViewItem::GetCardInfoText(const MasterData::MCard& card) {
  std::string text;
  const std::string org = RankingOrgName(static_cast<Org>(card.org));
  // The space is added only with a name, so a card without a named faction starts directly with
  // its type.
  if (!org.empty()) text += org + " ";
  text += RankingCardTypeName(card.card_type);
  text += "\n";
  if (card.tribe && !card.tribe->empty()) {
    auto master = MasterDataManager::MasterDataSet();
    std::string tribes;
    for (int32_t id : *card.tribe) {
      const auto tribe = master ? master->GetTribe(id) : nullptr;
      // Unknown tribes are skipped before the comma is added: for three ids whose second is
      // unknown, the text is "A,C" and not "A,,C".
      if (!tribe) continue;
      if (!tribes.empty()) tribes += ",";
      tribes += tribe->name.value_or("");
    }
    text += tribes;
  }
  return text;
}

void RankingCardUseRateScrollViewItem::OnSetup(const RankingCardUseRateScrollCellData& data) {
  // Without an owner the badges show the position; the rank id 0 is not used.
  SetupRankingBadges(m_RankingItems, data.ranking, nullptr, 0);
  if (m_CardUseRate) m_CardUseRate->SetText(UI::T::_("Ranking_CardRate", {data.useRate}));
  auto master = MasterDataManager::MasterDataSet();
  const auto card = master ? master->GetCard(data.cardId) : nullptr;
  if (!card) {
    // Nothing to show of a card the master data does not know.
    Debug::LogError(Korvet::Format("ranking row: no card {0}", data.cardId));
    if (m_CardName) m_CardName->SetText("");
    if (m_InfoText) m_InfoText->SetText("");
    // A reused row may still hold the card face of its previous record, so it is released along
    // with the cleared texts.
    if (m_Card) m_Card->Release();
    RankingShow(m_InfluenceImage.image(), false);
    return;
  }
  if (m_CardName) m_CardName->SetText(card->name.value_or(""));
  if (m_InfoText) m_InfoText->SetText(GetCardInfoText(*card));
  if (m_CardAnchor) {
    // Created for the first known card and kept; later set-ups load the new card into the same
    // holder.
    if (!m_Card) m_Card = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
    eng::Ref<RankingCardUseRateScrollViewItem> self(this);
    m_Card->LoadAsync(*this, card, [self, card] {
      RankingCardUseRateScrollViewItem* row = self.get();
      // When the load ends, the row may be gone or its card face absent, so both are checked
      // before the face is set up.
      CardView* face = row && row->m_Card ? row->m_Card->entity() : nullptr;
      if (!face) return;
      CardViewModel model;
      model.card = card;
      model.ignoreCardBack = true;
      model.num = 0;
      model.size = static_cast<ConstDefines::CardDisplayType>(8);
      face->Setup(ConstDefines::CardDetailPlace::RANKING, model);
    });
  }
  if (m_InfluenceImage.image()) {
    const Org org = static_cast<Org>(card->org);
    // Cards without a faction hide the picture, which would otherwise stay from the previous
    // record.
    RankingShow(m_InfluenceImage.image(), org != Org::NONE);
    if (org != Org::NONE) m_InfluenceImage.LoadAsync(*this, kCommonAtlas, PathUtility::GetOrgImagePath(org), true);
  }
}

void RankingCardUseRateScrollViewItem::OnPressCard() {
  // Built at the time of the press from the row's current record, so a reused row opens the card
  // it shows now. It is a named variable because the listeners take it by non-const reference.
  CardDetailViewModel model =
      CardDetailViewModel::Build(data().cardId, 1, ConstDefines::CardDisplayType::Type_11, false);
  m_OnPressCard.Invoke(model);
}

// ---- lists

void RankingCardUseRateScrollView::OnCreateUIItem(RankingCardUseRateScrollViewItem* item) {
  eng::Ref<RankingCardUseRateScrollView> self(this);
  // Added when the row is created and not in OnSetup, which runs again for each reuse and would
  // pile up listeners.
  item->m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    if (self) self->m_OnPressCard.Invoke(card);
  });
}

void RankingDeckShareNumScrollView::OnCreateUIItem(RankingDeckShareNumScrollViewItem* item) {
  eng::Ref<RankingDeckShareNumScrollView> self(this);
  // Forwards the row's press in the same way, with the player id.
  item->m_OnPressDeckRecipe.AddListener([self](int64_t playerId) {
    if (self) self->m_OnPressDeckRecipe.Invoke(playerId);
  });
}

// ---- gauge

void RankingOrgWinRateViewItem::Setup(const RankingOrgWinRateViewModel& model) {
  // Cumulative shares, stacked in the order of the shown factions.
  float sum = 0;
  // Layers and factions are paired by index; a layer beyond the end of m_DispOrgs counts as NONE.
  for (size_t i = 0; i < m_GaugeImages.size(); ++i) {
    const Org org = i < m_DispOrgs.size() ? m_DispOrgs[i] : Org::NONE;
    eng::ui::Image* layer = m_GaugeImages[i].get();
    if (const double* rate = model.Find(org)) {
      // Rates are percentages and fills are fractions, added up on the way: 40, 35 and 25 give
      // fills of 0.40, 0.75 and 1.00.
      sum += static_cast<float>(*rate * 0.01);
      if (layer) layer->SetFillAmount(sum);
    } else if (layer) {
      // A faction without a rate adds nothing to the sum, so the next layer continues from the
      // same point. The fill is cleared because the gauge may hold an earlier result.
      layer->SetFillAmount(0);
    }
  }
  std::string text;
  // The text follows the order of the model's dictionary, not that of the gauge layers.
  for (const auto& [org, rate] : model.winRateDic) {
    if (!text.empty()) text += "\n";
    const std::string name = RankingOrgName(org);
    if (!name.empty()) text += UI::T::_("Ranking_OrgRate", {name, rate});
  }
  if (m_RateText) m_RateText->SetText(text);
  for (const auto& item : m_DispItems)
    if (item) item->SetActive(true);
  if (m_NoItem) m_NoItem->SetActive(false);
}

// The counterpart of Setup: hides the bar and the rates and shows the no-item panel. With an empty
// text the panel is shown without being given a new message.
void RankingOrgWinRateViewItem::Reset(const std::string& text) {
  for (const auto& item : m_DispItems)
    if (item) item->SetActive(false);
  if (m_NoItem) {
    m_NoItem->SetActive(true);
    if (!text.empty()) m_NoItem->Setup(text);
  }
}

}  // namespace Vantor
