/*
 * Shows one deck and runs the actions on it from a single state machine. View listeners mostly
 * raise flags; UpdateWaitSelect turns one flag at a time into a state, which opens a child screen,
 * starts a server call or plays the flick, and then returns to waiting unless the screen closes.
 * The current model is shared by all of this: flicks and the deck subscription replace it and set
 * the view up again. Child screens are awaited through m_Child and calls through deckConnection,
 * one at a time. Setup has to store the model before the view loads, since OnLoaded draws from it.
 */
#include "features/deck/decks/DeckDetailPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckChangePickers.h"
#include "features/deck/decks/DeckConnectionStates.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckSaveStates.h"
#include "features/deck/model/DeckValidator.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/tween/UiTweens.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using DetailPlace = ConstDefines::DeckDetailPlace;

// Like the two helpers below it, skips a reference the template left unbound, so the view's Setup
// can go through its widgets without testing each one.
void DeckDetailShow(const eng::Ref<CommonButtonViewItem>& button, bool shown) {
  if (button) button->sceneObject().SetActive(shown);
}

void DeckDetailLabel(const eng::Ref<CommonButtonViewItem>& button, const char* key) {
  if (button) button->Setup(UI::T::_(key));
}

void DeckDetailText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// An unset table becomes an empty list. The vector is a copy, but its rows are still the shared
// objects of the master or player data.
template <class T>
std::vector<std::shared_ptr<T>> DeckDetailRows(const std::optional<std::vector<std::shared_ptr<T>>>& table) {
  return table.value_or(std::vector<std::shared_ptr<T>>{});
}

}  // namespace

// ---- view ---------------------------------------------------------------------------------------------------

DeckDetailView::DeckDetailView(const DeckDetailView&) = default;

// The handle is made on first use, when the anchor is already bound, and then kept. Repeated
// setups load through that one handle instead of adding another under the anchor.
ManagedPrefab<>& DeckDetailView::Cover() {
  if (!*m_Cover) *m_Cover = std::make_unique<ManagedPrefab<>>(this, false, m_CoverAnchor.get());
  return **m_Cover;
}

ManagedPrefab<>& DeckDetailView::Avatar() {
  if (!*m_Avatar) *m_Avatar = std::make_unique<ManagedPrefab<>>(this, false, m_AvatarAnchor.get());
  return **m_Avatar;
}

// Sleeve id 0 hides the anchors and loads nothing; any other id shows them and loads the same
// sleeve prefab into each one.
void DeckDetailView::SetupSleeves(int32_t sleeveId) {
  if (m_CardSupplyAnchors.empty()) return;
  for (const auto& anchor : m_CardSupplyAnchors)
    if (anchor) anchor->sceneObject().SetActive(sleeveId != 0);
  if (sleeveId == 0) return;
  auto& handles = *m_Sleeves;
  // The sizes differ on the first call, when no handle exists yet. Afterwards the handles are
  // reused, one per anchor in the same order.
  if (handles.size() != m_CardSupplyAnchors.size()) {
    handles.clear();
    for (const auto& anchor : m_CardSupplyAnchors) handles.push_back(std::make_unique<ManagedPrefab<>>(this, false, anchor.get()));
  }
  const auto master = MasterDataManager::MasterDataSet();
  const auto sleeve = master ? master->GetSleeve(sleeveId) : nullptr;
  // An id that the master data does not know resolves to the path of asset 0.
  const std::string path = PathUtility::GetUIPrefabSleevePath(sleeve ? sleeve->asset_id : 0);
  for (auto& handle : handles) handle->LoadAsync(*this, path, nullptr);
}

// Runs on load, after every flick and after every update of the shown deck, on the same widgets.
// Whatever depends on the deck must therefore be set in both directions, or the previous deck's
// look would remain.
void DeckDetailView::Setup(Place place, const DeckDetailViewModel& model) {
  const PlayerData::TDeck empty;
  // A model without a deck reads from the empty one, which spares the code below its null checks.
  const PlayerData::TDeck& deck = model.deck ? *model.deck : empty;
  if (Korvet::nsInputFieldView* name = m_DeckNameInputFieldView.get()) {
    name->Setup("", 0, eng::ui::InputField::ContentType::Standard);
    name->SetInputFieldText(model.deckName);
    // In the copy place the deck belongs to the list being copied from, so its name can be read
    // but not typed over.
    if (place == Place::DECK_COPY) name->Readonly();
  }
  if (m_CoverAnchor) {
    // A deck with no first faction, org1 being 0, gets the neutral cover.
    const Org cover = deck.org1 == 0 ? Org::NEUTRAL : static_cast<Org>(deck.org1);
    Cover().LoadAsync(*this, PathUtility::GetDeckDetailCoverPrefabPath(cover), DressCoverOnLoad(Cover()));
  }
  if (m_AvatarAnchor) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto avatar = master && deck.avatar_id != 0 ? master->GetAvatar(deck.avatar_id) : nullptr;
    const int32_t asset = avatar ? avatar->asset_id : 0;
    // The figure shows only if the deck names an avatar, the master data has it and its asset id
    // is not 0. Otherwise the anchor is hidden, which also hides the figure of a deck shown
    // earlier.
    m_AvatarAnchor->sceneObject().SetActive(asset != 0);
    if (asset != 0) Avatar().LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(asset), nullptr);
  }
  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get()) orgs->Setup(this, model.deckOrg);

  const int32_t limit = ServerConst::MAX_DECK_CARD();
  DeckDetailText(m_CardNum, UI::T::_("DeckGraph_CardGraph_Total_DeckNumber", {model.cardNum}));
  // Only a count above the limit turns red: were the limit 40, 40 cards would stay white and 41
  // would not. White is set explicitly because the text may still be red from the previous deck.
  if (m_CardNum) m_CardNum->SetColor(model.cardNum > limit ? eng::Color(1, 0, 0, 1) : eng::Color(1, 1, 1, 1));
  DeckDetailText(m_CardNumMax, UI::T::_("DeckGraph_CardGraph_Total_DeckLimit", {limit}));
  DeckDetailText(m_MinionNum, UI::T::_("DeckGraph_CardGraph_Type_Number_Minion", {model.minionNum}));
  DeckDetailText(m_SpellNum, UI::T::_("DeckGraph_CardGraph_Type_Number_Spell", {model.spellNum}));
  DeckDetailText(m_RericNum, UI::T::_("DeckGraph_CardGraph_Type_Number_Relic", {model.relicNum}));
  if (DeckDetailCostGaugeCollection* graph = m_CostGraf.get()) graph->Setup(model.costGraf);
  SetupSleeves(deck.sleeve_id);
  if (DeckDetailExpansionCollection* strip = m_UseExpansionImages.get()) {
    // The strip needs only which expansions occur, so the ids are taken in the container's order
    // and the counts are left out.
    std::vector<int32_t> expansions;
    for (const auto& [id, count] : model.useExpansions) expansions.push_back(id);
    strip->Setup(this, expansions);
  }

  // Buttons absent from these lines, such as battle and share, get their phrase from
  // BuildDeckDetail.
  DeckDetailLabel(m_deckChangeSkinButton, "DeckSelect_Detail_ButtonChangeSkin");
  DeckDetailLabel(m_deckChangeSleeveButton, "DeckSelect_Detail_ButtonChangeSleeve");
  DeckDetailLabel(m_deckEditButton, "DeckSelect_Detail_ButtonEdit");
  DeckDetailLabel(m_deckDeleteButton, "DeckSelect_Detail_ButtonDelete");
  DeckDetailLabel(m_deckConfirmButton, "DeckSelect_Detail_ButtonCheck");
  DeckDetailLabel(m_deckCloseButton, "Common_Close");
  if (CommonButtonViewItem* remove = m_deckDeleteButton.get()) {
    // Greyed only: the press still reaches the presenter.
    const auto player = PlayerDataManager::GetPlayerDataSet();
    // With one deck left the button is greyed, with two it is not; missing player data counts as
    // too few.
    const bool few = !player || player->GetDeckList().size() < 2;
    remove->SetGrayScale(few);
    if (eng::SceneObject* overlay = remove->DisableObject()) overlay->SetActive(few);
  }

  DeckDetailShow(m_deckIdRecieveButton, false);
  // The place decides which of two buttons laid on the same spot is seen: edit or copy-to-edit in
  // the middle, battle or share on the right. Showing both of a pair would stack them.
  DeckDetailShow(m_BattleButton, place == Place::DECK_SELECT);
  DeckDetailShow(m_deckEditButton, place != Place::DECK_COPY);
  DeckDetailShow(m_deckCopyToEditButton, place == Place::DECK_COPY);
  DeckDetailShow(m_deckShareButton, place == Place::DECK_SHARE);
  // These are only ever hidden, never shown again, which holds because a presenter keeps the place
  // it was set up with.
  if (place == Place::DECK_COPY)
    for (const auto* button : {&m_deckChangeSkinButton, &m_deckChangeSleeveButton, &m_deckChangeDeckNameButton,
                               &m_deckDeleteButton})
      DeckDetailShow(*button, false);
}

// The left arrow stands for an earlier deck and the right one for a later deck. Their active state
// also serves as the end-of-list test in OnFlickLeft and OnFlickRight.
void DeckDetailView::SetupArrow(bool isFirst, bool isLast) {
  if (m_ArrowLeft) m_ArrowLeft->SetActive(!isFirst);
  if (m_ArrowRight) m_ArrowRight->SetActive(!isLast);
}

void DeckDetailView::OnFlickLeft() {
  // A leftward flick brings the next deck, so it counts only while the right arrow is shown. An
  // unbound arrow blocks the flick as well.
  if (m_ArrowRight && m_ArrowRight->activeSelf()) m_OnFlick.Invoke(UIEvent::FlickDirection::Left);
}

void DeckDetailView::OnFlickRight() {
  if (m_ArrowLeft && m_ArrowLeft->activeSelf()) m_OnFlick.Invoke(UIEvent::FlickDirection::Right);
}

void DeckDetailView::OnFlickGesture(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  auto* flick = dynamic_cast<kit::gesture::FlickGesture*>(&gesture);
  if (!flick) return;
  const eng::Vector2 v = flick->screenFlickVector();
  // Mostly vertical movement is ignored: (10, -40) does nothing, while (-30, 10) goes on as a
  // leftward flick.
  if (std::fabs(v.x) < std::fabs(v.y)) return;
  if (v.x < 0)
    OnFlickLeft();
  else
    OnFlickRight();
}

// ---- presenter ----------------------------------------------------------------------------------------------

void DeckDetailPresenter::Setup(Place _place, Model _model, std::vector<Model> _models, bool isFinal) {
  // All three are stored before the load below, because OnLoaded reads the place, the model and
  // the list.
  place = _place;
  model = std::move(_model);
  models = std::move(_models);
  // The opener marks only the model it opens with; every deck flicked to is checked against the same list.
  if (model) bannedCardIds = model->bannedCardIds;
  // The two assets come from the same builder and differ in page height, 640 for kViewAsset and
  // 600 for the other.
  LoadViewAsync(PathUtility::GetUIPrefabPath(isFinal ? kViewAsset : kViewAssetOther));
  VM* owner = vm();
  // Without a hub the screen still opens, but it does not follow later changes to the deck.
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    NodeRef<DeckDetailPresenter> self(this);
    Using("Deck", hub->OnUpdateDeckAsObservable().Subscribe([self](const SubscriptionManager::Deck& update) {
      DeckDetailPresenter* p = self.get();
      // OnDeckUpdated dereferences the deck at once, so an empty update or one without a deck is
      // stopped here.
      if (p && update && update->deck) p->OnDeckUpdated(update->deck, update->cards);
    }));
  }
  Open(false);
}

// Compares deck ids and not pointers, since the shown model may be a different object from the
// list's entry for the same deck. Gives -1 when there is no model or the list lacks it.
int32_t DeckDetailPresenter::ShownIndex() const {
  if (!model) return -1;
  const int64_t id = model->deckId;
  const auto it = std::find_if(models.begin(), models.end(), [id](const Model& m) { return m && m->deckId == id; });
  return it == models.end() ? -1 : static_cast<int32_t>(it - models.begin());
}

void DeckDetailPresenter::SetupArrow() {
  DeckDetailView* v = view();
  if (!v) return;
  if (models.empty()) {
    v->SetupArrow(false, false);
    return;
  }
  const int32_t index = ShownIndex();
  // With three decks, index 0 hides the left arrow and index 2 the right one; a single deck hides
  // both. For a deck outside the list, -1 matches neither end and both arrows stay.
  v->SetupArrow(index == 0, index + 1 == static_cast<int32_t>(models.size()));
}

void DeckDetailPresenter::OnLoaded(DeckDetailView& v) {
  if (model) v.Setup(place, *model);
  SetupArrow();
  NodeRef<DeckDetailPresenter> self(this);
  // The events only raise flags, so a press made while a child screen or call is running waits
  // until the machine is back in WaitSelect.
  v.m_OnPressDeckDetailMenu.AddListener([self](DeckDetailView::DeckDetaiMenuEvent e) {
    DeckDetailPresenter* p = self.get();
    if (!p) return;
    using E = DeckDetailView::DeckDetaiMenuEvent;
    switch (e) {
      case E::ChangeSkin: p->flag.AddFlag(Flag::OnPressDeckChangeSkin); break;
      case E::ChangeSleeve: p->flag.AddFlag(Flag::OnPressDeckChangeSleeve); break;
      case E::RecieveDeckId: p->flag.AddFlag(Flag::OnPressRecieveDeckId); break;
      case E::ChangeDeckName: p->flag.AddFlag(Flag::OnPressDeckChangeName); break;
      case E::Edit: p->flag.AddFlag(Flag::OnPressDeckEdit); break;
      case E::Delete: p->flag.AddFlag(Flag::OnPressDeckDelete); break;
      case E::Confirm: p->flag.AddFlag(Flag::OnPressDeckConfirm); break;
    }
  });
  v.m_OnFlick.AddListener([self](UIEvent::FlickDirection direction) {
    DeckDetailPresenter* p = self.get();
    if (!p) return;
    // A rightward flick raises OnNext, although it brings the previous deck of the list.
    if (direction == UIEvent::FlickDirection::Right) p->flag.AddFlag(Flag::OnNext);
    if (direction == UIEvent::FlickDirection::Left) p->flag.AddFlag(Flag::OnPrev);
  });
  v.m_OnPressClose.AddListener([self] {
    if (DeckDetailPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
  v.m_OnPressDecide.AddListener([self] {
    // Decide runs straight from the event, without a flag or a state of its own. The IsClosing
    // test keeps a second press from answering again.
    if (DeckDetailPresenter* p = self.get(); p && !p->IsClosing()) p->Decide();
  });
}

void DeckDetailPresenter::OnDeckUpdated(const std::shared_ptr<PlayerData::TDeck>& deck,
                                        const DeckDetailViewModel::Rows& cards) {
  // The hub reports changes to any deck, while this screen redraws only for the one it shows.
  if (!model || deck->id != model->deckId) return;
  // The update is built into a new model, so the matching list entry is pointed at it too.
  // Otherwise flicking away and back would bring up the deck as it was before the change.
  model = DeckDetailViewModel::Build(deck, cards);
  for (auto& entry : models)
    if (entry && entry->deckId == deck->id) entry = model;
  // If the view has not loaded yet there is nothing to redraw; OnLoaded will use the new model.
  if (DeckDetailView* v = view()) v->Setup(place, *model);
}

void DeckDetailPresenter::Decide() {
  if (!model) return;
  // Flicks and updates replace the model, so the banned ids kept from Setup are put on the current
  // one just before it is validated.
  model->bannedCardIds = bannedCardIds;
  const Korvet::ValidationResult result = DeckValidator::ForBattle(model)->Validate();
  if (result.valid) {
    auto answer = std::make_shared<UIAnswer::SelectDeck>();
    answer->viewModel = model;
    Close(answer, false);
    return;
  }
  // An invalid result may come without an error; the default one then stands in, and the toast is
  // still started. The screen stays open so that the player can change the deck or flick to
  // another.
  const Korvet::ValidationError error = result.error.value_or(Korvet::ValidationError{});
  StartSubState(ToastData::Build(ToastType::CommonFailed, error.title, error.message)->SubState(*this));
}

// Fades the group on the root, which covers the dimmed ground, the page and the arrows. The flick
// animation has a separate group on the page, so the two do not drive the same alpha.
void DeckDetailPresenter::FadeModal(float alpha, float duration) {
  DeckDetailView* v = view();
  if (!v || !v->m_ModalCanvasGroup) return;
  tw::Fade(v->m_ModalCanvasGroup, alpha, duration).Play();
}

void DeckDetailPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: UpdateWaitSelect(state); break;
    case State::ChangeSkin: UpdatePicker(state, true); break;
    case State::ChangeSleeve: UpdatePicker(state, false); break;
    case State::ChangeDeckName: UpdateChangeDeckName(state); break;
    case State::ChangeDeckNameConnection: UpdateChangeDeckNameConnection(state); break;
    case State::RecieveDeckId: ToWaitSelect(state); break;
    case State::Edit: {
      auto answer = std::make_shared<UIAnswer::EditDeck>();
      if (place == Place::DECK_COPY) {
        // The name is changed on the shown model itself, and that same object goes to the editor
        // as the answer.
        if (model) model->SetupNewCreateDeckName();
        answer->editMode = ConstDefines::DeckEditMode::COPY_TO_CREATE;
      } else {
        answer->editMode = ConstDefines::DeckEditMode::EDIT;
      }
      answer->viewModel = model;
      // The sub state ends even if a close is already under way, so no further action starts from
      // here.
      if (!IsClosing()) Close(answer, false);
      state.Term();
      break;
    }
    case State::Delete: UpdateDelete(state); break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Next:
    case State::Prev: {
      // Next is the rightward flick: it shows the deck before the shown one.
      const auto direction =
          state.IsState(static_cast<int>(State::Next)) ? UIEvent::FlickDirection::Right : UIEvent::FlickDirection::Left;
      // The steps of the flick live in a child sub state, while this state stays put and calls
      // UpdateFlick on every update until it reports the end.
      if (UpdateFlick(state.GetChild(), direction)) ToWaitSelect(state);
      break;
    }
  }
}

void DeckDetailPresenter::UpdateWaitSelect(SubState& state) {
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnPressDeckChangeSkin, State::ChangeSkin},
      {Flag::OnPressDeckChangeSleeve, State::ChangeSleeve},
      {Flag::OnPressDeckChangeName, State::ChangeDeckName},
      {Flag::OnPressRecieveDeckId, State::RecieveDeckId},
      {Flag::OnPressDeckEdit, State::Edit},
      {Flag::OnPressDeckDelete, State::Delete},
      {Flag::OnPressDeckConfirm, State::Confirm},
      {Flag::OnPrev, State::Prev},
      {Flag::OnNext, State::Next},
  };
  // The order of the table is the priority, and one flag is taken per update. If delete and a
  // flick are raised together, delete runs first and the flick stays pending until the machine
  // waits again.
  for (const auto& [raised, next] : kOrder)
    if (flag.OneTimeFlag(raised)) {
      state.SetState(static_cast<int>(next), true);
      return;
    }
}

// One state body serves both pickers; `skin` chooses the avatar picker, otherwise the sleeve
// picker opens. The modal fades out on entry and back in once the picker has answered.
void DeckDetailPresenter::UpdatePicker(SubState& state, bool skin) {
  if (state.IsOnEnter()) {
    FadeModal(0, modalFadeOutTime);
    const auto master = MasterDataManager::MasterDataSet();
    const auto player = PlayerDataManager::GetPlayerDataSet();
    const auto deck = model ? model->deck : nullptr;
    IUIPresenter* picker = nullptr;
    // A picker needs the deck and both data sets to build its rows; if one is missing, no picker
    // is created.
    if (deck && master && player) {
      if (skin) {
        auto* made = dynamic_cast<DeckChangeAvatarPresenter*>(CreateScreen(vm(), UIType::Deck_ChangeAvatar));
        if (made)
          made->Setup(DeckChangeAvatarData::Build(deck, DeckDetailRows(master->m_avatar_list),
                                                  DeckDetailRows(player->t_avatar_list), deck->avatar_id));
        picker = made;
      } else {
        auto* made = dynamic_cast<DeckChangeSleevePresenter*>(CreateScreen(vm(), UIType::Deck_ChangeSleeve));
        if (made)
          made->Setup(DeckChangeSleeveData::Build(deck, DeckDetailRows(master->m_sleeve_list),
                                                  DeckDetailRows(player->t_sleeve_list), deck->sleeve_id));
        picker = made;
      }
    }
    m_Child.Await(picker);
  }
  // The content of the answer is not read. A new avatar or sleeve appears here only when the deck
  // subscription delivers it to OnDeckUpdated.
  if (!m_Child.Take()) return;
  FadeModal(1, modalFadeInTime);
  ToWaitSelect(state);
}

void DeckDetailPresenter::UpdateChangeDeckName(SubState& state) {
  if (state.IsOnEnter()) {
    auto* dialog = dynamic_cast<DeckSaveComfirmPresenter*>(CreateScreen(vm(), UIType::Deck_Save_Confirm));
    m_Child.Await(dialog);
    // The dialog starts from the current name, or from an empty one without a model.
    if (dialog) dialog->Setup(DeckSaveComfirmViewModel{model ? model->deckName : std::string()});
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto* named = dynamic_cast<UIAnswer::SaveDeck*>(answer->get());
  // A null answer or one of another type means the name was not confirmed, and the deck keeps its
  // name.
  if (!named || !model) {
    ToWaitSelect(state);
    return;
  }
  // Written before the state changes, because the connection state takes the name from the model.
  model->deckName = named->deckName;
  state.SetState(static_cast<int>(State::ChangeDeckNameConnection), true);
}

void DeckDetailPresenter::UpdateChangeDeckNameConnection(SubState& state) {
  if (state.IsOnEnter()) {
    // The two lists run in parallel, so a null row is left out of both. Rows of card 101 three
    // times, null and card 205 twice give ids 101, 205 and counts 3, 2.
    std::vector<int32_t> ids, nums;
    for (const auto& row : model->deckCards) {
      if (!row) continue;
      ids.push_back(row->m_card_id);
      nums.push_back(row->num);
    }
    const int32_t sort = model->deck ? model->deck->sort : 0;
    // The edit call takes the whole deck, not just a name, so the cards, sort value and factions
    // are passed along from the model.
    deckConnection = MakeNode<DeckEditState>(*this, model->deckId, std::move(ids), std::move(nums), sort, model->deckName,
                                             model->deckOrg);
  }
  ConnectionStateBase* call = deckConnection.get();
  // Keeps waiting until the call has succeeded, failed or been cancelled; all three outcomes lead
  // back to WaitSelect.
  if (call && !call->IsSucceed() && !call->IsFailed() && !call->IsCanceled()) return;
  // Kill comes before Reset, since the raw pointer was taken from the reference that Reset gives
  // up.
  if (call) call->Kill();
  deckConnection.Reset();
  ToWaitSelect(state);
}

void DeckDetailPresenter::UpdateDelete(SubState& state) {
  if (state.IsOnEnter()) deckConnection = MakeNode<DeckDeleteState>(*this, std::vector<int64_t>{model ? model->deckId : 0});
  ConnectionStateBase* call = deckConnection.get();
  if (call && !call->IsSucceed() && !call->IsFailed() && !call->IsCanceled()) return;
  // The outcome is read before Kill and Reset, after which the call must no longer be asked.
  const bool deleted = call && call->IsSucceed();
  if (call) call->Kill();
  deckConnection.Reset();
  if (deleted) {
    // The deck no longer exists, so the screen closes with a null answer, as it does for the close
    // button. After a failure or cancellation the deck stays on screen.
    if (!IsClosing()) Close(nullptr, false);
    state.Term();
    return;
  }
  ToWaitSelect(state);
}

void DeckDetailPresenter::UpdateConfirm(SubState& state) {
  if (state.IsOnEnter()) {
    auto* contents = dynamic_cast<DeckContentsPresenter*>(CreateScreen(vm(), UIType::Deck_Contents));
    m_Child.Await(contents);
    if (contents) contents->Setup(model);
  }
  // The contents screen is only for looking, so its answer serves as the signal that it has
  // closed.
  if (m_Child.Take()) ToWaitSelect(state);
}

// Called anew on each update of the Next and Prev states, so progress is kept outside it, in the
// child sub state and in m_FlickStepDone.
bool DeckDetailPresenter::UpdateFlick(SubState& flick, UIEvent::FlickDirection direction) {
  DeckDetailView* v = view();
  NodeRef<DeckDetailPresenter> self(this);
  auto advance = [self] {
    // Goes through a weak reference, so a step that finishes after the presenter is gone sets
    // nothing.
    if (DeckDetailPresenter* p = self.get()) p->m_FlickStepDone = true;
  };
  // Moves to the neighbouring deck: from index 2, a rightward flick asks for 1 and a leftward one
  // for 3. A deck that is not in the list counts as index 0.
  auto swap = [this, v, direction] {
    const int32_t step = direction == UIEvent::FlickDirection::Right ? -1 : 1;
    const int32_t index =
        Korvet::nsNumExtension::CalLimitLoop(std::max(ShownIndex(), 0) + step, 0, static_cast<int32_t>(models.size()));
    // A null entry in the list leaves the current deck in place.
    if (models[static_cast<size_t>(index)]) model = models[static_cast<size_t>(index)];
    if (v && model) v->Setup(place, *model);
    // Must follow the change of model, because the arrows are worked out from the index of the
    // shown deck.
    SetupArrow();
  };
  // swap indexes the list, so the call is also told whether there is anything in it.
  return UpdateFlickSteps(flick, v ? v->m_FlickModalAnimation.get() : nullptr, !models.empty(), direction,
                          m_FlickStepDone, advance, swap);
}

// ---- templates ----------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// Press is a template parameter so that any press method of the view fits. The phrase may stay
// empty for buttons that the view's Setup labels later.
template <class Press>
CommonButtonViewItem& DeckDetailButton(eng::PrefabNode parent, const char* name, eng::Vector2 position, DeckDetailView& view,
                                       Press press, const std::string& phrase = {}) {
  CommonButtonViewItem& button = layouts::StyleLabelledButton(
      Button(parent, name, eng::Anchor::BottomCenter, position, {180, 60}, view, press), phrase);
  if (eng::ui::Text* label = button.m_Label.get()) label->SetFontSize(20);
  return WithDisableOverlay(button);
}

// A caption and its number on the page's right column.
eng::ui::Text& DeckDetailCount(eng::PrefabNode page, const std::string& name, const char* phrase, eng::Vector2 at,
                               float captionWidth) {
  using eng::ui::TextAnchor;
  // `at.x` is the left edge of the pair, while the rects are placed by their centres. With x 300
  // and a caption width of 80, the caption is centred at 340 and spans 300 to 380; the number, 40
  // wide and centred at 400, follows directly.
  layouts::ReadableText(page, name + "Caption", eng::Anchor::TopLeft, {at.x + captionWidth / 2, at.y}, {captionWidth, 30},
                      16, TextAnchor::MiddleLeft, phrase);
  return layouts::ReadableText(page, name, eng::Anchor::TopLeft, {at.x + captionWidth + 20, at.y}, {40, 30}, 18,
                             TextAnchor::MiddleRight);
}

// The half-modal over the dimmed deck list, as wide as the portrait screen: the deck's cover and sleeves on the
// left, its name, factions, numbers and cost curve on the right, two rows of labelled buttons along the bottom.
void BuildDeckDetail(eng::PrefabBuilder& b, const char* asset, float height) {
  using eng::ui::TextAnchor;
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckDetailView>();
  // This group is the one FadeModal drives; the page gets its own further down for the flick.
  view.m_ModalCanvasGroup = &root.Add<eng::ui::CanvasGroup>();
  auto& gesture = root.Add<kit::gesture::FlickGesture>();
  gesture.direction = kit::gesture::FlickGesture::GestureDirection::Horizontal;
  // The view receives the gesture itself and sorts out the direction, so presenters listen only to
  // m_OnFlick.
  gesture.flicked.AddPersistentListener(view, &DeckDetailView::OnFlickGesture);
  layouts::Ground(root, "Dim", layouts::kDimColor, true);

  eng::PrefabNode page = Area(root, "Page", eng::Anchor::MiddleCenter, {0, 0}, {700, height});
  auto& pageGround = page.Add<eng::ui::Image>();
  pageGround.SetSprite(BuiltInStandInSprite(kPlainSprite));  // a bare image would be a box naming "Page"
  pageGround.SetColor(layouts::kWindowColor);
  auto& pageGroup = page.Add<eng::ui::CanvasGroup>();
  auto& modal = root.Add<UIFlickModalAnimation>();
  modal.m_CanvasGroup = &pageGroup;
  view.m_FlickModalAnimation = &modal;

  // The cover and the avatar share a centre, with the avatar's area slightly smaller, so the
  // figure stands within the cover.
  view.m_CoverAnchor = &Area(page, "CoverAnchor", eng::Anchor::TopLeft, {145, -205}, {240, 280}).transform();
  view.m_AvatarAnchor = &Area(page, "AvatarAnchor", eng::Anchor::TopLeft, {145, -205}, {220, 270}).transform();
  eng::PrefabNode sleeves = Area(page, "CardSupplyAnchors", eng::Anchor::TopLeft, {145, -400}, {260, 90});
  // The anchors lie at 45, 130 and 215. At 64 wide they leave gaps of 21, and the last ends at 247
  // of the 260 available. SetupSleeves makes one handle for each anchor added here.
  for (int i = 0; i < 3; ++i)
    view.m_CardSupplyAnchors.emplace_back(
        &Area(sleeves, "CardSupplyAnchor" + std::to_string(i), eng::Anchor::MiddleLeft, {45.0f + 85.0f * i, 0}, {64, 90})
             .transform());

  eng::PrefabNode nameNode = Area(page, "DeckName", eng::Anchor::TopLeft, {150, -40}, {260, 44});
  nameNode.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
  auto& field = nameNode.Add<eng::ui::InputField>();
  auto& nameView = nameNode.Add<Korvet::nsInputFieldView>();
  nameView.InputField = &field;
  nameView.InputText = &layouts::ReadableText(nameNode, "Text", eng::Anchor::StretchAll, {0, 0}, {-16, 0}, 22,
                                            TextAnchor::MiddleLeft);
  nameView.Placeholder = &layouts::ReadableText(nameNode, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {-16, 0}, 18,
                                              TextAnchor::MiddleLeft);
  // The engine's input field and the wrapping view must point at the same text and placeholder, so
  // the field takes them from the view.
  field.textComponent = nameView.InputText.get();
  field.placeholder = nameView.Placeholder.get();
  view.m_DeckNameInputFieldView = &nameView;
  view.m_deckChangeDeckNameButton = &layouts::StyleLabelledButton(
      Button(page, "ChangeDeckNameButton", eng::Anchor::TopLeft, {340, -40}, {100, 48}, view, &DeckDetailView::OnPressChangeDeckName),
      "DeckEdit_ButtonNameEdit");
  view.m_deckIdRecieveButton = &layouts::StyleLabelledButton(
      Button(page, "DeckIdButton", eng::Anchor::TopLeft, {450, -40}, {100, 48}, view, &DeckDetailView::OnPressRecieveDeckId),
      "DeckSelect_Detail_ButtonDeckId");

  // The right column.
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(page, "Org", eng::Anchor::TopLeft, {400, -100}, {200, 64}));
  view.m_CardNum = &DeckDetailCount(page, "CardNum", "DeckEdit_CardNum", {300, -150}, 80);
  // Continues the card count: that number ends at 420, and this text, 50 wide and centred at 445,
  // starts there.
  view.m_CardNumMax = &layouts::ReadableText(page, "CardNumMax", eng::Anchor::TopLeft, {445, -150}, {50, 30}, 18,
                                           TextAnchor::MiddleLeft);
  view.m_MinionNum = &DeckDetailCount(page, "MinionNum", "Card_Type_Minion", {300, -185}, 70);
  view.m_SpellNum = &DeckDetailCount(page, "SpellNum", "Card_Type_Spell", {440, -185}, 60);
  view.m_RericNum = &DeckDetailCount(page, "RericNum", "Card_Type_Relic", {570, -185}, 60);
  view.m_CostGraf = &layouts::BuildCostGauge(Area(page, "CostGraf", eng::Anchor::TopLeft, {495, -290}, {390, 150}));
  eng::PrefabNode(view.m_CostGraf->sceneObject()).Rect(eng::Anchor::StretchAll);
  view.m_UseExpansionImages =
      &layouts::BuildExpansionStrip(Area(page, "UseExpansionImages", eng::Anchor::TopLeft, {495, -390}, {390, 40}), 6);
  eng::PrefabNode(view.m_UseExpansionImages->sceneObject()).LocalScale({0.6f, 0.6f, 1});

  // Two rows of buttons, each row inside the page's width.
  const float y = 45;
  view.m_deckChangeSkinButton =
      &DeckDetailButton(page, "ChangeSkinButton", {-258, y + 75}, view, &DeckDetailView::OnPressDeckChangeSkin);
  view.m_deckChangeSleeveButton =
      &DeckDetailButton(page, "ChangeSleeveButton", {-86, y + 75}, view, &DeckDetailView::OnPressDeckChangeSleeve);
  view.m_deckConfirmButton = &DeckDetailButton(page, "ConfirmButton", {86, y + 75}, view, &DeckDetailView::OnPressDeckConfirm);
  view.m_deckDeleteButton = &DeckDetailButton(page, "DeleteButton", {258, y + 75}, view, &DeckDetailView::OnPressDeckDelete);
  // The four buttons are 172 apart, so at the standard width of 180 they would overlap by 8. At
  // 164 they leave gaps of 8, and the row reaches 340 to either side of the centre of a page that
  // extends 350.
  for (CommonButtonViewItem* narrow : {view.m_deckChangeSkinButton.get(), view.m_deckChangeSleeveButton.get(),
                                       view.m_deckConfirmButton.get(), view.m_deckDeleteButton.get()})
    eng::PrefabNode(narrow->sceneObject()).rect().SetSizeDelta({164, 60});
  view.m_deckCloseButton = &DeckDetailButton(page, "CloseButton", {-200, y}, view, &DeckDetailView::OnPressClose);
  view.m_deckEditButton = &DeckDetailButton(page, "EditButton", {0, y}, view, &DeckDetailView::OnPressDeckEdit);
  // Shares its place and its press method with the edit button. The presenter tells the two apart
  // by its place, not by the button.
  view.m_deckCopyToEditButton = &DeckDetailButton(page, "CopyToEditButton", {0, y}, view, &DeckDetailView::OnPressDeckEdit,
                                                "Deck_CopyToDeckEdit");
  view.m_BattleButton = &DeckDetailButton(page, "BattleButton", {200, y}, view, &DeckDetailView::OnPressDecide,
                                        "Footer_ButtonBattle");
  // Shares its place and press with the battle button, so both end in Decide and its battle check.
  view.m_deckShareButton = &DeckDetailButton(page, "ShareButton", {200, y}, view, &DeckDetailView::OnPressDecide,
                                           "DeckSelect_Detail_ButtonShare");

  // The arrows to the neighbouring decks, over the page's upper corners.
  const auto arrow = [&](const char* name, eng::Anchor anchor, float x, void (DeckDetailView::*press)(), const char* phrase) {
    CommonButtonViewItem& button = layouts::StyleLabelledButton(
        Button(root, name, anchor, {x, height / 2 + 40}, {90, 56}, view, press), phrase);
    if (eng::ui::Text* label = button.m_Label.get()) label->SetFontSize(18);
    return &button.sceneObject();
  };
  view.m_ArrowLeft = arrow("ArrowLeft", eng::Anchor::MiddleLeft, 55, &DeckDetailView::OnPressPrev, "DeckEdit_PagePrev");
  view.m_ArrowRight = arrow("ArrowRight", eng::Anchor::MiddleRight, -55, &DeckDetailView::OnPressNext, "DeckEdit_PageNext");
}

}  // namespace

void RegisterDeckDetailLayouts(eng::PrefabRegistry& registry) {
  const std::pair<const char*, float> variants[] = {{DeckDetailPresenter::kViewAsset, 640},
                                                    {DeckDetailPresenter::kViewAssetOther, 600}};
  for (const auto& [asset, height] : variants) {
    const std::string path = PathUtility::GetUIPrefabPath(asset);
    // The builder runs later than this loop, so it captures copies of the name and height instead
    // of referring to the loop's variables.
    if (!registry.Contains(path))
      registry.Add(path, [asset = asset, height = height](eng::PrefabBuilder& b) { BuildDeckDetail(b, asset, height); });
  }
  // The covers are registered with the same path function that the view's Setup uses to load them,
  // so the two cannot drift apart.
  RegisterDeckCovers(registry, &PathUtility::GetDeckDetailCoverPrefabPath);
  RegisterDeckChangePickerLayouts(registry);
}

}  // namespace Vantor
