/*
 * Draws one deck tile and runs its behaviour: the presenter keeps the deck, its card rows and the
 * selection, turns them into a view model, and the view redraws itself from that model. Setup
 * stores the data before it starts loading the view, because OnLoaded builds the first model from
 * those fields. A subscription to deck updates replaces the data and rebuilds the model later.
 * Presses and drags go from the view back through the presenter's events, while flags move a small
 * state machine that can glide the tile to an anchor. The layout builders at the end make the tile
 * and cover prefabs.
 */
#include "features/deck/decks/DeckItemPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

// ---- view ---------------------------------------------------------------------------------------------------

ManagedPrefab<>& DeckItemView::Cover() {
  // The handle is created at first use and then reused, so later loads go through the same object
  // under the same anchor. Avatar and Sleeve follow the same pattern.
  if (!*m_Cover) *m_Cover = std::make_unique<ManagedPrefab<>>(this, false, m_CoverAnchor.get());
  return **m_Cover;
}

ManagedPrefab<>& DeckItemView::Avatar() {
  if (!*m_Avatar) *m_Avatar = std::make_unique<ManagedPrefab<>>(this, false, m_AvatarAnchor.get());
  return **m_Avatar;
}

ManagedPrefab<>& DeckItemView::Sleeve() {
  if (!*m_Sleeve) *m_Sleeve = std::make_unique<ManagedPrefab<>>(this, false, m_DeckSleeveAnchor.get());
  return **m_Sleeve;
}

// Shows or hides one optional part by its asset id. The handle comes as a member pointer and is
// called only when there is something to load, so a tile without an avatar or sleeve makes no
// handle through here. With id 0 the path is ignored, which lets callers build it unconditionally.
void DeckItemView::ShowPart(eng::Transform* anchor, ManagedPrefab<>& (DeckItemView::*handle)(), int32_t assetId,
                            const std::string& path) {
  if (!anchor) return;
  const bool shown = assetId != 0;
  anchor->sceneObject().SetActive(shown);
  if (shown) (this->*handle)().LoadAsync(*this, path, nullptr);
}

// Redraws the tile from the model and can be called again whenever the model changes. A null model
// returns before any object is touched, so the previous drawing stays.
void DeckItemView::Setup(const DeckItemViewModelPtr& _model) {
  model = _model;
  if (!model) return;
  const auto& deck = model->deck;
  // A tile marked new counts as new even when it carries a deck. With neither the mark nor a deck,
  // both halves are hidden and the tile stays blank.
  const bool isDeck = !model->isNew && deck;
  if (deck) m_DeckId = deck->id;
  if (m_DeckObject) m_DeckObject->SetActive(isDeck);
  if (m_NewObject) m_NewObject->SetActive(model->isNew);
  // Switched on for every deck at first; the empty caution case further down switches it off
  // again.
  if (m_ErrorWordObject) m_ErrorWordObject->SetActive(isDeck);
  // Each redraw turns the swap area off, so a caller that wants the tile to be a drop target must
  // turn it on after this call, as OnLoaded and the deck update do.
  if (m_SwapArea) m_SwapArea->SetActive(false);
  if (model->isNew) {
    if (m_NewText) m_NewText->SetText(UI::T::_("DeckSelect_ButtonNewDeck"));
    return;
  }
  if (!deck) return;
  if (m_DeckName) m_DeckName->SetText(deck->name.value_or(""));
  if (model->caution.empty()) {
    if (m_ErrorWordObject) m_ErrorWordObject->SetActive(false);
  } else {
    if (CommonBadgeIcon* badge = m_CautionBadge.get()) badge->DispExclamation();
    if (m_Caution) m_Caution->SetText(model->caution);
  }
  // Only the cover falls back to neutral for an unset first org; the emblems below receive the raw
  // values, zero included.
  const Org cover = deck->org1 == 0 ? Org::NEUTRAL : static_cast<Org>(deck->org1);
  if (m_CoverAnchor)
    Cover().LoadAsync(*this, PathUtility::GetDeckItemCoverPrefabPath(cover), DressCoverOnLoad(Cover()));

  // An id the master tables lack shows nothing, as id 0 does.
  const auto master = MasterDataManager::MasterDataSet();
  // Both the missing table set and id 0 end as a null row and so as asset id 0, which ShowPart
  // treats as hidden.
  const auto avatar = master && deck->avatar_id != 0 ? master->GetAvatar(deck->avatar_id) : nullptr;
  const int32_t avatarAsset = avatar ? avatar->asset_id : 0;
  ShowPart(m_AvatarAnchor.get(), &DeckItemView::Avatar, avatarAsset, PathUtility::GetCharaStandPrefabPath(avatarAsset));
  const auto sleeve = master && deck->sleeve_id != 0 ? master->GetSleeve(deck->sleeve_id) : nullptr;
  const int32_t sleeveAsset = sleeve ? sleeve->asset_id : 0;
  ShowPart(m_DeckSleeveAnchor.get(), &DeckItemView::Sleeve, sleeveAsset, PathUtility::GetUIPrefabSleevePath(sleeveAsset));

  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get())
    orgs->Setup(this, DeckOrgData(static_cast<Org>(deck->org1), static_cast<Org>(deck->org2), static_cast<Org>(deck->org3)));
  if (m_CheckDeleteObject) m_CheckDeleteObject->SetActive(model->selectState == State::SelectOn);
}

// ---- presenter ----------------------------------------------------------------------------------------------

int32_t DeckItemPresenter::CountCards(const std::optional<Cards>& rows) {
  // Adds up copies, not rows: rows with num 3 and 2 and a null row between them give 5. A missing
  // list gives 0.
  int32_t total = 0;
  if (rows)
    for (const auto& row : *rows)
      if (row) total += row->num;
  return total;
}

// Picks the text key for the caution, where an empty string means no caution. The card count is
// judged first, so a deck one card short that also holds a banned card gets the count warning; the
// banned message appears only at exactly the maximum. A missing list is warned about whatever the
// total.
std::string DeckItemPresenter::CautionKey(const std::optional<Cards>& rows, int32_t total, bool banned) {
  if (rows && total == ServerConst::MAX_DECK_CARD()) return banned ? "DeckSelect_BannedCard_Error" : "";
  return "Common_DeckNumWarnbing";
}

void DeckItemPresenter::Setup(std::shared_ptr<PlayerData::TDeck> deck, std::optional<Cards> _cards, bool isNew,
                              bool useSwapArea, std::vector<eng::Ref<eng::Transform>> _dragAnchors, bool _hasBanCard) {
  m_Deck = std::move(deck);
  cards = std::move(_cards);
  m_isNew = isNew;
  m_useSwapArea = useSwapArea;
  dragAnchors = std::move(_dragAnchors);
  hasBanCard = _hasBanCard;
  num = CountCards(cards);
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  // The callback holds a node reference instead of a plain pointer and asks it again on each
  // update, so an update arriving after the presenter is gone does nothing.
  NodeRef<DeckItemPresenter> self(this);
  if (VM* owner = vm(); owner && owner->subscription)
    Using("Deck", owner->subscription->OnUpdateDeckAsObservable().Subscribe([self](const SubscriptionManager::Deck& update) {
      DeckItemPresenter* p = self.get();
      // Updates are published for all decks, so each tile keeps only those with its own deck id. A
      // tile set up without a deck ignores them all.
      if (!p || !p->m_Deck || !update || !update->deck || update->deck->id != p->m_Deck->id) return;
      p->m_Deck = update->deck;
      p->cards = update->cards;
      p->num = CountCards(p->cards);
      // Once an update for its deck arrives, a tile that was shown as new becomes an ordinary deck
      // tile.
      p->m_isNew = false;
      p->m_model = p->BuildModel();
      if (DeckItemView* v = p->view()) v->Setup(p->m_model);
      // Has to follow the view's Setup, which has just switched the swap area off.
      if (DeckItemView* v = p->view(); v && v->m_SwapArea) v->m_SwapArea->SetActive(p->m_useSwapArea);
    }));
  Open(false);
}

// Builds a fresh model from the presenter's fields. The selection is read from its own field, so a
// rebuild after a deck update keeps the tile's mark.
DeckItemViewModelPtr DeckItemPresenter::BuildModel() const {
  auto made = std::make_shared<DeckItemViewModel>();
  made->isNew = m_isNew;
  made->useSwapArea = m_useSwapArea;
  made->deck = m_Deck;
  const std::string key = CautionKey(cards, num, hasBanCard);
  made->caution = key.empty() ? std::string() : UI::T::_(key);
  made->selectState = m_SelectState;
  return made;
}

void DeckItemPresenter::SetSelectState(DeckItemViewModel::State state) {
  // Stored apart from the model so that a selection made before the view has loaded is still
  // picked up when OnLoaded builds the model.
  m_SelectState = state;
  if (m_model) m_model->selectState = state;
  if (DeckItemView* v = view()) v->Setup(m_model);
}

// Null means redraw with the current model. A given model replaces only the displayed one; the
// deck and rows held here stay, and the next deck update builds from those.
void DeckItemPresenter::Reload(DeckItemViewModelPtr model) {
  if (model) m_model = std::move(model);
  if (DeckItemView* v = view()) v->Setup(m_model);
}

// Only records the request. SelectWait is the one state that reads the flag, so a call made during
// a glide leaves that glide's target alone and waits for the state to return.
void DeckItemPresenter::SetAutoLayoutState(int32_t index) {
  targetIndex = index;
  flag.AddFlag(Flag::OnPressAutoLayout);
}

// Gives the anchor's local position, not a world one. With three anchors, indexes 0 to 2 are
// valid; -1, 3 or an empty reference give a default vector.
eng::Vector3 DeckItemPresenter::GetTargetPositonFromIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= dragAnchors.size() || !dragAnchors[static_cast<size_t>(index)])
    return {};
  return dragAnchors[static_cast<size_t>(index)]->localPosition();
}

void DeckItemPresenter::OnLoaded(DeckItemView& v) {
  m_model = BuildModel();
  v.Setup(m_model);
  if (v.m_SwapArea) v.m_SwapArea->SetActive(m_useSwapArea);
  NodeRef<DeckItemPresenter> self(this);
  if (DragAndDrop* drag = v.m_DragAndDrop.get()) {
    // Dragging and being a drop target go together: both follow the one flag from Setup, and the
    // drag listeners are attached only when it is set.
    drag->Setup(m_useSwapArea, m_useSwapArea);
    drag->SetActive(m_useSwapArea);
    if (m_useSwapArea) {
      drag->onBeginDrag().AddListener(eng::WeakRelay(self, &DeckItemPresenter::onBeginDrag));
      drag->onDrag().AddListener([self](const Hits& hits) {
        DeckItemPresenter* p = self.get();
        DeckItemView* view = p ? p->view() : nullptr;
        if (!view) return;
        Hits others;
        // The dragged tile's own swap area can be among the hits, so it is dropped here and
        // listeners see only what lies under the tile.
        for (const auto& hit : hits)
          if (hit && hit.get() != view->m_SwapArea.get()) others.push_back(hit);
        p->onDrag.Invoke(others);
      });
      drag->onEndDrag().AddListener(eng::WeakRelay(self, &DeckItemPresenter::onEndDrag));
    }
  }
  v.m_OnPressDeckItem.AddListener([self](DeckItemViewModelPtr) {
    // Passes on the presenter's current model and ignores the one the view sent.
    if (DeckItemPresenter* p = self.get()) p->onPressDeckItem.Invoke(p->m_model);
  });
}

void DeckItemPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::SelectWait:
      // Being controlled wins when both flags are raised. The auto layout flag is then not read
      // and stays for the next time the tile is in SelectWait.
      if (flag.OneTimeFlag(Flag::OnPressControlled))
        state.SetState(static_cast<int>(State::Controlled), true);
      else if (flag.OneTimeFlag(Flag::OnPressAutoLayout))
        state.SetState(static_cast<int>(State::AutoLayout), true);
      break;
    case State::Controlled: break;
    case State::AutoLayout: {
      // The glide is started once, on entry. Without this check each update during the state would
      // start another tween.
      if (!state.IsOnEnter()) break;
      DeckItemView* v = view();
      // With no view there is nothing to move and no tween whose end could leave this state, so it
      // goes straight back to waiting.
      if (!v) {
        state.SetState(static_cast<int>(State::SelectWait));
        break;
      }
      // Not a drop target until it has arrived.
      if (v->m_SwapArea) v->m_SwapArea->SetActive(false);
      // Placed by the glide from now on: the grid around it would pull it back to its cell every frame.
      eng::ui::LayoutElement* free = v->sceneObject().GetComponent<eng::ui::LayoutElement>();
      if (!free) free = &v->sceneObject().AddComponent<eng::ui::LayoutElement>();
      free->ignoreLayout = true;
      NodeRef<DeckItemPresenter> self(this);
      tw::Move(eng::Ref<eng::Transform>(&v->transform()), GetTargetPositonFromIndex(targetIndex), kGlideSeconds, true)
          .SetEase(tw::Ease::OutExpo)
          .OnComplete([self] {
            // Presenter, view and state are all looked up again, because any of them may have gone
            // while the tween ran.
            DeckItemPresenter* p = self.get();
            if (!p) return;
            if (DeckItemView* view = p->view(); view && view->m_SwapArea) view->m_SwapArea->SetActive(true);
            if (SubState* s = p->selectState()) s->SetState(static_cast<int>(State::SelectWait));
          })
          .Play();
      break;
    }
  }
}

// ---- layout -------------------------------------------------------------------------------------------------

namespace {

void BuildDeckItem(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(DeckItemPresenter::kViewAsset);
  root.Rect(eng::Anchor::TopLeft, {0, 0}, {200, 280});
  layouts::BuildDeckItemView(root);
}

}  // namespace

// Builds the tile's parts under a node the caller has already made and sized, and fills in the
// view's references to them. The view checks many of these for null, but the names and areas set
// here decide what it can show.
DeckItemView& layouts::BuildDeckItemView(eng::PrefabNode root) {
  using namespace detail_layouts;
  // Nearly clear at alpha 0.01: it gives the whole tile a graphic to press and drag without
  // visibly tinting it.
  root.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.01f));
  auto& view = root.Add<DeckItemView>();
  root.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &DeckItemView::OnPressItem);
  view.m_DragAndDrop = &root.Add<DragAndDrop>();

  eng::PrefabNode deck = Area(root, "Deck", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_DeckObject = &deck.object();
  view.m_CoverAnchor = &Area(deck, "CoverAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  view.m_DeckSleeveAnchor = &Area(deck, "SleeveAnchor", eng::Anchor::BottomLeft, {50, 70}, {80, 110}).transform();
  view.m_AvatarAnchor = &Area(deck, "AvatarAnchor", eng::Anchor::StretchAll, {0, 20}, {-20, -60}).transform();
  // Sized for the deck list's 124 x 176 cells: the name wraps at the top, the factions and the caution below it.
  view.m_DeckName = &layouts::ReadableText(deck, "DeckName", eng::Anchor::TopCenter, {0, -24}, {116, 44}, 14,
                                         eng::ui::TextAnchor::MiddleCenter);
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(deck, "Org", eng::Anchor::BottomCenter, {0, 64}, {200, 64}));
  // Halves the emblem row, so its 200 x 64 area takes up 100 x 32 and fits within a 124 wide cell.
  eng::PrefabNode(view.m_OrgViewItem->sceneObject()).LocalScale({0.5f, 0.5f, 1});
  eng::PrefabNode error = Area(root, "ErrorWord", eng::Anchor::BottomCenter, {0, 24}, {120, 44});
  // A dark red band under the caution (a bare image would be a box naming "ErrorWord").
  auto& errorBand = error.Add<eng::ui::Image>();
  errorBand.SetSprite(BuiltInStandInSprite(kPlainSprite));
  errorBand.SetColor(eng::Color(0.35f, 0.05f, 0.05f, 1));
  view.m_ErrorWordObject = &error.object();
  // Takes 96 of the band's 120 width and sits 10 to the right, which leaves the left end to the 18
  // wide badge.
  view.m_Caution = &layouts::ReadableText(error, "Caution", eng::Anchor::StretchAll, {10, 0}, {-24, 0}, 14,
                                        eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode badge = Area(error, "Badge", eng::Anchor::MiddleLeft, {10, 0}, {18, 18});
  auto& icon = badge.Add<CommonBadgeIcon>();
  icon.Text = &Label(badge, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_CautionBadge = &icon;

  eng::PrefabNode added = Area(root, "New", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_NewObject = &added.object();
  view.m_NewText = &layouts::ReadableText(added, "NewText", eng::Anchor::MiddleCenter, {0, 0}, {116, 40}, 18,
                                        eng::ui::TextAnchor::MiddleCenter);

  eng::PrefabNode check = Area(root, "CheckDelete", eng::Anchor::TopRight, {-24, -24}, {40, 40});
  check.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.2f, 0.2f, 1));
  view.m_CheckDeleteObject = &check.object();
  // Starts hidden; the view's Setup shows it once the model's state is SelectOn.
  check.Active(false);
  eng::PrefabNode swap = Area(root, "SwapArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  swap.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.01f));
  view.m_SwapArea = &swap.object();
  swap.Active(false);
  return view;
}

// Paths already in the registry are skipped, so registering twice is harmless.
void RegisterDeckItemLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPartsPath(DeckItemPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildDeckItem);
  RegisterDeckCovers(registry, &PathUtility::GetDeckItemCoverPrefabPath);
}

// The returned callback refers to the handle itself, not a copy, so the handle must outlive the
// load. It looks up the instance when it runs and does nothing if none was made.
std::function<void()> DressCoverOnLoad(ManagedPrefab<>& cover) {
  return [&cover] {
    if (eng::SceneObject* made = cover.instance()) DressPlainImagesOfNewPart(*made);
  };
}

// Registers one plain coloured cover per org. The path function is a parameter so the same four
// covers can be registered under another set of paths.
void RegisterDeckCovers(eng::PrefabRegistry& registry, std::string (*pathOf)(Org)) {
  const std::pair<Org, eng::Color> covers[] = {{Org::ZUZADA, {0.6f, 0.15f, 0.15f, 1}},
                                               {Org::REZA_ZUVAV, {0.15f, 0.3f, 0.6f, 1}},
                                               {Org::RAZEVUR, {0.15f, 0.5f, 0.2f, 1}},
                                               {Org::NEUTRAL, {0.4f, 0.4f, 0.4f, 1}}};
  for (const auto& [org, color] : covers) {
    const std::string cover = pathOf(org);
    if (registry.Contains(cover)) continue;
    // The colour is copied into the builder because the local table is gone by the time a prefab
    // is built after this function returns.
    registry.Add(cover, [color = color](eng::PrefabBuilder& b) {
      eng::PrefabNode node = b.Root("Cover");
      node.Rect(eng::Anchor::StretchAll);
      node.Add<eng::ui::Image>().SetColor(color);
    });
  }
}

}  // namespace Vantor
