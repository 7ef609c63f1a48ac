/*
 * Shows a deck's contents with one cell per copy of a card, beside the deck's counts and cost
 * graph, and opens the detail of a pressed card. OnLoaded expands the deck model into the
 * presenter's card list, and the list cells share those same model objects. A press goes from the
 * scroll list through the view's event to the presenter, which finds the pressed model by its
 * address, remembers it and raises a flag. OnUpdateSelect then turns that flag into the CardDetail
 * state.
 */
#include "features/deck/decks/DeckContentsPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "data/master/ServerConst.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void DeckContentsScrollViewItem::Setup(const DeckContentsScrollCellData& cell) {
  CardViewModel face;
  if (cell.cardDetailViewModel) face.card = cell.cardDetailViewModel->card;
  face.ignoreCardBack = true;
  face.size = ConstDefines::CardDisplayType::Type_05;
  ShowCard(ConstDefines::CardDetailPlace::DECK_CONTENTS, face, cell.sleeveId, false);
}

// Items without a card model are ignored, since the event passes the model by reference and needs
// a real object behind it.
void DeckContentsScrollView::OnPressUIItem(ScrollItemBase<DeckContentsScrollCellData>* item) {
  if (!item || !item->data().cardDetailViewModel) return;
  m_OnPressCard.Invoke(*item->data().cardDetailViewModel);
}

// Fills the widgets from the deck model and the list from the expanded cards. Without a model it
// returns at once, leaving texts and list untouched and connecting no listener. Each widget is
// tested before use, so a template may leave some of them out.
void DeckContentsView::Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> _model,
                             const std::vector<std::shared_ptr<CardDetailViewModel>>& cards) {
  model = std::move(_model);
  if (!model) return;
  const DeckDetailViewModel& m = *model;
  if (m_deckName) m_deckName->SetText(m.deckName);
  if (m_OrgViewItem) m_OrgViewItem->Setup(this, m.deckOrg);
  const int32_t max = ServerConst::MAX_DECK_CARD();
  if (m_CardNum) {
    m_CardNum->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckNumber", {m.cardNum}));
    // Only a count above the limit turns red: with a limit of 40, a deck of 40 stays white and one
    // of 41 is red.
    m_CardNum->SetColor(m.cardNum > max ? eng::Color::red : eng::Color::white);
  }
  if (m_CardNumMax) m_CardNumMax->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckLimit", {max}));
  if (m_MinionNum) m_MinionNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Minion", {m.minionNum}));
  if (m_SpellNum) m_SpellNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Spell", {m.spellNum}));
  if (m_RericNum) m_RericNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Relic", {m.relicNum}));
  if (m_CostGraf) m_CostGraf->Setup(m.costGraf);
  if (m_UseExpansionImages) {
    std::vector<int32_t> expansions;
    // Only the expansion ids go to the strip; how many cards come from each plays no part.
    for (const auto& [id, count] : m.useExpansions) expansions.push_back(id);
    m_UseExpansionImages->Setup(this, expansions);
  }
  if (DeckContentsScrollView* list = m_deckSelectDetailScrollView.get()) {
    // All cells carry the same sleeve, the deck's own, or 0 when the model has no deck behind it.
    const int32_t sleeveId = m.deck ? m.deck->sleeve_id : 0;
    std::vector<DeckContentsScrollCellData> cells;
    for (const auto& card : cards) cells.push_back({card, sleeveId});
    list->Setup(parent ? parent : this, cells);
    // Setup can run more than once on a view, but the listener is added only the first time;
    // otherwise one press would raise m_OnPressCard several times.
    if (!*listening_) {
      *listening_ = true;
      eng::Ref<DeckContentsView> self(this);
      list->onPressItem().AddListener([self](const DeckContentsScrollCellData& cell) {
        if (self && cell.cardDetailViewModel) self->m_OnPressCard.Invoke(*cell.cardDetailViewModel);
      });
    }
  }
}

// Turns the deck's rows into one model per copy: a row with num 3 yields three separate objects,
// and a row with num 0 yields none. Separate objects are what let the presenter tell one copy from
// another when a cell is pressed.
std::vector<std::shared_ptr<CardDetailViewModel>> DeckContentsPresenter::BuildCards(const DeckDetailViewModel& model) {
  std::vector<std::shared_ptr<CardDetailViewModel>> out;
  for (const auto& row : model.deckCards) {
    if (!row) continue;
    // A row the master data lacks gives no face; the deck model has warned of it.
    auto card = DeckCardViewModel::Build(row->m_card_id, model.deckOrg, false);
    if (!card || !card->mcard) continue;
    for (int32_t i = 0; i < row->num; ++i)
      out.push_back(std::make_shared<CardDetailViewModel>(
          CardDetailViewModel::Build(card, 1, ConstDefines::CardDisplayType::Type_03, false)));
  }
  // Orders the copies by sort id. The stable sort keeps equal ids in row order, so the copies of
  // one row stay together even when another row has the same sort id; ids 30, 10, 10 become 10,
  // 10, 30.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->card->GetSortId() < b->card->GetSortId(); });
  return out;
}

void DeckContentsPresenter::Setup(std::shared_ptr<DeckDetailViewModel> _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  Open(false);
}

void DeckContentsPresenter::OnLoaded(DeckContentsView& view) {
  // The list must be built before the view is set up, because the cells point to these models and
  // the press listener searches the same list. A missing deck model gives an empty one.
  cards = model ? BuildCards(*model) : std::vector<std::shared_ptr<CardDetailViewModel>>{};
  view.Setup(this, model, cards);
  NodeRef<DeckContentsPresenter> self(this);
  // The event hands over a plain reference, while the detail needs the shared pointer. Comparing
  // addresses works because cells and presenter share the same objects; a copied model would match
  // nothing.
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    DeckContentsPresenter* presenter = self.get();
    if (!presenter) return;
    // The cell's own model, so that the detail opens on this very copy.
    for (const auto& c : presenter->cards)
      if (c.get() == &card) presenter->selectCardDetailViewModel = c;
    presenter->flag.AddFlag(Flag::OnPressCardDetail);
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void DeckContentsPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Select:
      if (flag.OneTimeFlag(Flag::OnPressCardDetail)) state.SetState(static_cast<int>(State::CardDetail), true);
      break;
    case State::CardDetail:
      // The detail is opened on the state's first update only, so staying in CardDetail does not
      // open it again.
      if (state.IsOnEnter()) OpenCardDetail();
      break;
  }
}

// Passes the whole card list along with the pressed card, and the number of the Select state, as
// this presenter has no transition of its own out of CardDetail.
void DeckContentsPresenter::OpenCardDetail() {
  CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::Select), ConstDefines::CardDetailPlace::DECK_CONTENTS,
                                selectCardDetailViewModel, cards);
}

namespace {

// Builds the view's template and stores each widget in the view field that Setup fills, so a new
// widget needs both its node here and its field assignment.
void BuildDeckContents(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckContentsPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckContentsView>();
  // Its own dark ground: the deck's counts and graph read apart from the screen below.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  view.m_deckName = &Label(root, "DeckName", eng::Anchor::TopLeft, {220, -50}, {400, 40});
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(root, "OrgViewItem", eng::Anchor::TopLeft, {500, -50}, {180, 60}));
  view.m_CardNum = &Label(root, "CardNum", eng::Anchor::TopLeft, {100, -110}, {120, 32});
  view.m_CardNumMax = &Label(root, "CardNumMax", eng::Anchor::TopLeft, {220, -110}, {120, 32});
  view.m_MinionNum = &Label(root, "MinionNum", eng::Anchor::TopLeft, {100, -150}, {120, 32});
  view.m_SpellNum = &Label(root, "SpellNum", eng::Anchor::TopLeft, {220, -150}, {120, 32});
  view.m_RericNum = &Label(root, "RericNum", eng::Anchor::TopLeft, {340, -150}, {120, 32});
  view.m_CostGraf = &layouts::BuildCostGauge(Area(root, "CostGraf", eng::Anchor::TopRight, {-200, -100}, {360, 120}));
  view.m_UseExpansionImages =
      &layouts::BuildExpansionStrip(Area(root, "UseExpansionImages", eng::Anchor::TopLeft, {300, -190}, {400, 40}), 5);
  view.m_CardPlacementContent = &Area(root, "CardPlacementContent", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  eng::PrefabNode listNode = Area(root, "DeckSelectDetailScrollView", eng::Anchor::StretchAll, {0, -80}, {-40, -380});
  view.m_deckSelectDetailScrollView =
      &CardGridList<DeckContentsScrollView, DeckContentsScrollViewItem, DeckContentsScrollCellData>(
          listNode, {110, 154}, {8, 8}, 5, 110.0f / 190.0f);
  // The colour is set only if the list node carries an image, since GetComponent may find none.
  if (auto* ground = listNode.object().GetComponent<eng::ui::Image>()) ground->SetColor(layouts::kRowColor);
  layouts::Captioned(
      Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &DeckContentsView::OnPressClose),
      "Common_Close");
}

}  // namespace

void RegisterDeckContentsLayout(eng::PrefabRegistry& registry) {
  // Uses the parts path, as the presenter's Setup does; the two must stay the same for the view to
  // be found.
  const std::string path = PathUtility::GetUIPrefabPartsPath(DeckContentsPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildDeckContents);
}

}  // namespace Vantor
