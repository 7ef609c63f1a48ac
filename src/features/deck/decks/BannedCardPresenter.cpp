/*
 * Shows the cards banned in a story stage or a weekend challenge and opens the detail of a tapped
 * one. Either source is first reduced to a plain view model of cells and group texts, which the
 * presenter stores before it loads the view. The view fills its texts and list from that model and
 * passes presses on as events. A tap only stores the tapped card and raises a flag; the select
 * update then moves to the detail state and opens the detail with a model for each listed card.
 */
#include "features/deck/decks/BannedCardPresenter.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/StoryRecords.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// The master card of a banned id, or none with one warning per id.
std::shared_ptr<MasterData::MCard> BannedMasterCard(int32_t cardId, std::set<int32_t>& warned) {
  // Without master data each id counts as missing, which gives an empty list and not a failure.
  const auto master = MasterDataManager::MasterDataSet();
  auto card = master ? master->GetCard(cardId) : nullptr;
  // The insert succeeds only the first time an id is seen. The caller owns the set, so an id
  // listed three times warns once in one build, and again in the next build.
  if (!card && warned.insert(cardId).second)
    Debug::LogWarningFormat("BannedCardViewModel: no master card {0}; it is left out", cardId);
  return card;
}

// The list and the detail opened from it use different display types. OpenCardDetail builds its
// models with Type_11 as well, so the two places have to change together.
CardListScrollViewItemData BannedCell(std::shared_ptr<MasterData::MCard> card) {
  CardListScrollViewItemData cell;
  cell.card = std::move(card);
  cell.num = 1;
  cell.cardListDisplayType = ConstDefines::CardDisplayType::Type_10;
  cell.cardDetailDisplayType = ConstDefines::CardDisplayType::Type_11;
  return cell;
}

}  // namespace

BannedCardViewModel BannedCardViewModel::FromStage(const StageViewModel& stage) {
  BannedCardViewModel model;
  std::set<int32_t> warned;
  // CardListScrollViewItemDataComparer serves as both hash and equality, so it decides which cells
  // count as the same, not a comparison of ids here.
  std::unordered_set<CardListScrollViewItemData, CardListScrollViewItemDataComparer, CardListScrollViewItemDataComparer>
      shown;
  if (stage.bannedCardIds)
    for (int32_t id : *stage.bannedCardIds) {
      auto card = BannedMasterCard(id, warned);
      if (!card) continue;
      CardListScrollViewItemData cell = BannedCell(std::move(card));
      // The set takes a copy, which leaves the cell intact to be moved into the list. The list,
      // not the unordered set, keeps the stage's order.
      if (shown.insert(cell).second) model.cards.push_back(std::move(cell));
    }
  if (!stage.bannedGroups.empty()) {
    model.bannedGroups.emplace();
    // A null group or a null text becomes an empty string, so the texts keep their positions.
    for (const auto& group : stage.bannedGroups) model.bannedGroups->push_back(group ? group->text.value_or("") : "");
  }
  return model;
}

BannedCardViewModel BannedCardViewModel::FromWeekEndChallenge(const WeekEndChallengeViewModel& viewModel) {
  BannedCardViewModel model;
  // The list of groups is present but empty here. BannedCardView::Setup reads that the same way as
  // none: no subtitle and no group texts.
  model.bannedGroups.emplace();
  std::set<int32_t> warned;
  std::vector<int32_t> order;  // basic ids by first appearance
  std::map<int32_t, std::shared_ptr<MasterData::MCard>> lowest;
  if (viewModel.bannedCardIds)
    for (int32_t id : *viewModel.bannedCardIds) {
      auto card = BannedMasterCard(id, warned);
      if (!card) continue;
      // For a basic id already present, emplace changes nothing and returns the stored entry,
      // which is then replaced only by a smaller id. Cards 205 and then 105, both of basic id 100,
      // put 100 into the order once and leave 105 as the card shown.
      auto [it, added] = lowest.emplace(card->basic_m_card_id, card);
      if (added)
        order.push_back(card->basic_m_card_id);
      else if (card->id < it->second->id)
        it->second = card;
    }
  // The map is sorted by basic id, so the separate order list is what restores the order of first
  // appearance.
  for (int32_t basic : order) model.cards.push_back(BannedCell(lowest[basic]));
  return model;
}

// May run again on the same view: texts and cells are replaced, while the list listener is added
// once.
void BannedCardView::Setup(const BannedCardViewModel& viewModel) {
  if (m_Title) m_Title->SetText(UI::T::_("WorldStage_BannedCard"));
  const size_t groups = viewModel.bannedGroups ? viewModel.bannedGroups->size() : 0;
  if (m_SubTitle) m_SubTitle->SetText(groups > 0 ? UI::T::_("WorldStage_BannedCardSub") : std::string());
  for (size_t i = 0; i < m_BannedGroupTexts.size(); ++i) {
    eng::ui::Text* text = m_BannedGroupTexts[i].get();
    if (!text) continue;
    // The number of text slots is fixed by the layout. With one group and two slots, slot 0 shows
    // the text and slot 1 is hidden; the index check also guards the read of bannedGroups, which
    // may be absent.
    text->sceneObject().SetActive(i < groups);
    if (i < groups) text->SetText((*viewModel.bannedGroups)[i]);
  }
  if (CardListScrollView* list = m_CardListScrollView.get()) {
    list->sceneObject().SetActive(!viewModel.cards.empty());
    if (!viewModel.cards.empty()) list->Setup(this, viewModel.cards);
    // Without this mark a second Setup would add a second listener and a single tap would be
    // reported twice.
    if (!*listening_) {
      *listening_ = true;
      eng::Ref<BannedCardView> self(this);
      list->onPressCard().AddListener([self](CardDetailViewModel& model) {
        if (self) self->OnPressCardDetail(model);
      });
    }
  }
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
}

void BannedCardPresenter::Setup(const StageViewModel& stage) { SetupWith(BannedCardViewModel::FromStage(stage)); }

void BannedCardPresenter::Setup(const WeekEndChallengeViewModel& viewModel) {
  SetupWith(BannedCardViewModel::FromWeekEndChallenge(viewModel));
}

// The model is stored before the load starts, because OnLoaded reads it as soon as the view is
// there.
void BannedCardPresenter::SetupWith(BannedCardViewModel model) {
  bannedCardViewModel = std::move(model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  UIPresenterBase::Open(false);
}

void BannedCardPresenter::OnLoaded(BannedCardView& view) {
  view.Setup(bannedCardViewModel);
  NodeRef<BannedCardPresenter> self(this);
  view.m_OnPressCardDetail.AddListener([self](CardDetailViewModel& model) {
    BannedCardPresenter* presenter = self.get();
    if (!presenter) return;
    // The event hands out a reference to a model owned elsewhere, so a copy is kept for the later
    // update that opens the detail. It is stored before the flag is raised.
    presenter->cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
    presenter->flag.AddFlag(Flag::OnPressCardDetail);
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void BannedCardPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(Flag::OnPressCardDetail)) state.SetState(static_cast<int>(State::CardDetail), true);
      break;
    case State::CardDetail:
      // Opens on the first update of the state only; otherwise each update would open another
      // detail. Nothing here leaves this state: WaitSelect is handed to OpenFrom as the state to
      // return to.
      if (state.IsOnEnter()) OpenCardDetail();
      break;
  }
}

// The models follow the order of the list, so paging matches what is on screen. Each cell has a
// card, because both builders skip ids without one, and the id is read here without a check on
// that ground.
void BannedCardPresenter::OpenCardDetail() {
  std::vector<CardDetailPresenter::ModelPtr> models;
  for (const auto& cell : bannedCardViewModel.cards)
    models.push_back(std::make_shared<CardDetailViewModel>(
        CardDetailViewModel::Build(cell.card->id, 1, ConstDefines::CardDisplayType::Type_11, false)));
  CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::WaitSelect), ConstDefines::CardDetailPlace::BANNED_CARD,
                                cardDetailViewModel, std::move(models));
}

namespace {

void BuildBannedCards(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, BannedCardPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BannedCardView>();
  // A dark ground of its own (it opens over the stage or challenge screen), light words sized for the canvas and a
  // captioned close.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  const auto line = [&](std::string name, float y, float height, int size) {
    return &layouts::ReadableText(root, std::move(name), eng::Anchor::TopCenter, {0, y}, {640, height}, size,
                                  eng::ui::TextAnchor::MiddleCenter);
  };
  view.m_Title = line("Title", -70, 56, 34);
  view.m_SubTitle = line("SubTitle", -125, 36, 24);
  // One slot per row, 38 units apart: slot 0 sits at -170 and slot 1 at -208. Showing more groups
  // takes more slots here, and room above the list.
  for (int i = 0; i < 2; ++i)
    view.m_BannedGroupTexts.push_back(line("BannedGroupText" + std::to_string(i), -170.0f - 38 * i, 34, 22));
  eng::PrefabNode list = Area(root, "CardListScrollView", eng::Anchor::StretchAll, {0, -40}, {-40, -300});
  view.m_CardListScrollView = &layouts::CardListScrollViewLayout(list);
  view.m_CloseButton = &layouts::Captioned(
      Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &BannedCardView::OnPressClose),
      "Common_Close");
}

}  // namespace

void RegisterBannedCardLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BannedCardPresenter::kViewAsset);
  // The check lets this be called again without adding the same path twice.
  if (!registry.Contains(path)) registry.Add(path, BuildBannedCards);
}

}  // namespace Vantor
