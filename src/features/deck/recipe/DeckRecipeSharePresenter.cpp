/*
 * Runs the screen on which a player shares a deck: choosing key cards, an arch type and a name,
 * then sending them to the server. Setup stores the deck and starts loading the view; OnLoaded
 * then builds the model, fills the view and adds the listeners. Edits go straight into the model's
 * contentModel, which the preview, the confirm screen and the request all use, while deciding and
 * asking for help raise flags that OnUpdateSelect picks up in State::Wait. DeckShareState makes
 * the call and judges the reply: success closes the screen, failure or cancelling returns to
 * waiting. The last part builds the prefab.
 */
#include "features/deck/recipe/DeckRecipeSharePresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/master/ICard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "net/ReadReply.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

// ---- model ----------------------------------------------------------------------------------------------------

std::shared_ptr<DeckRecipeShareViewModel> DeckRecipeShareViewModel::Build(const std::shared_ptr<PlayerData::TDeck>& deck) {
  auto model = std::make_shared<DeckRecipeShareViewModel>();
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Without player data or a deck the card list is empty. The full list is kept beside the
  // filtered one because KeyCardIdsToSend has to look up the deck's own rows again.
  model->originalDeckCards = set && deck ? set->GetDeckCardList(deck->id) : DeckRecipeContentViewItemModel::Cards{};
  const auto normal = DeckRecipeContentViewItemModel::GetNormalDeckCards(model->originalDeckCards);
  model->contentModel = DeckRecipeContentViewItemModel::Build(deck, normal);
  for (const auto& row : normal) {
    // A row with no copies left gets no cell, so it cannot be picked as a key card.
    if (!row || row->num <= 0) continue;
    // There is one cell per row and not per copy: a row with num 3 becomes a single cell showing
    // 3.
    auto cell = std::make_shared<DeckRecipeCardListScrollViewItemData>();
    cell->card = DeckCardViewModel::Build(row->m_card_id, model->contentModel->deckOrgData, false);
    cell->num = row->num;
    model->cards.push_back(std::move(cell));
  }
  return model;
}

// ---- view -----------------------------------------------------------------------------------------------------

void DeckRecipeShareView::Setup(const DeckRecipeShareViewModel& model) {
  // Setup may be called again with another model. The listeners must be added once, or a single
  // press would be reported twice, and a second report would undo the key card choice made by the
  // first.
  if (!*listening_) {
    *listening_ = true;
    // The listeners hold this reference and test it before use, so an event arriving after the
    // view is gone does nothing.
    eng::Ref<DeckRecipeShareView> self(this);
    if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get())
      list->onPressCard.AddListener([self](CardDetailViewModel& card) {
        if (self) self->m_OnPressCard.Invoke(card);
      });
    if (Korvet::nsInputFieldView* input = m_DeckNameInput.get())
      input->SetEndEditAction([self](eng::ui::InputField& field) {
        if (self) self->OnEndEditDeckName(field.text());
      });
  }
  if (DeckRecipeContentViewItem* item = m_Item.get(); item && model.contentModel) item->Setup(this, model.contentModel);
  if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get()) list->Setup(this, model.cards);
  const size_t keyCards = model.contentModel ? model.contentModel->keyCardIdList.size() : 0;
  if (eng::ui::Text* t = m_KeyCardNum.get()) t->SetText(std::to_string(keyCards));
  if (Korvet::nsInputFieldView* input = m_DeckNameInput.get()) {
    // The length limit comes from the server's constants, so the field and the server work from
    // the same maximum.
    input->Setup(UI::T::_("Common_InputField_DeckName"), ServerConst::MAX_DECK_NAME(),
                 eng::ui::InputField::ContentType::Standard);
    if (model.contentModel && !model.contentModel->deckName.empty())
      input->SetInputFieldText(model.contentModel->deckName);
  }
}

// Takes the whole list and not a change to it. The isSelect marks live in the cell data that the
// list shares with the model, so they must be set before this call; OnChangedAll then makes the
// list show them.
void DeckRecipeShareView::SetKeyCardList(const std::vector<int32_t>& keyCardIds) {
  if (DeckRecipeContentViewItem* item = m_Item.get()) item->SetKeyCardList(keyCardIds);
  if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
  if (eng::ui::Text* t = m_KeyCardNum.get()) t->SetText(std::to_string(keyCardIds.size()));
}

// Refreshes the preview alone. The presenter has already written the value into the model, which
// is where the request takes it from.
void DeckRecipeShareView::SetArchType(ArchType archType) {
  if (DeckRecipeContentViewItem* item = m_Item.get()) item->SetArchType(static_cast<int32_t>(archType));
}

// A missing input gives an empty name, which OnPressDecide refuses just like one left blank.
std::string DeckRecipeShareView::GetDeckName() const {
  const Korvet::nsInputFieldView* input = m_DeckNameInput.get();
  return input ? input->GetInputFieldText() : std::string();
}

// Keeps the preview in step with the typed name. The name that is sent is read from the input
// again in OnPressDecide.
void DeckRecipeShareView::OnEndEditDeckName(const std::string& text) {
  if (DeckRecipeContentViewItem* item = m_Item.get()) item->SetDeckName(text);
}

// ---- call -----------------------------------------------------------------------------------------------------

DeckShareState::DeckShareState(IBehaviour* parent, DeckRecipeModelPtr _model, int64_t _deck_id, int32_t _arch_type,
                               std::vector<int32_t> _key_card_ids, std::string _deck_name)
    : ConnectionStateBase(parent, std::make_shared<DeckShare>(), true),
      model(std::move(_model)),
      deck_id(_deck_id),
      arch_type(_arch_type),
      key_card_ids(std::move(_key_card_ids)),
      deck_name(std::move(_deck_name)) {}

// The values were copied when the state was constructed, so later edits to the model do not alter
// this request.
void DeckShareState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckShare::RequestData>();
  request->deck_id = deck_id;
  request->arch_type = arch_type;
  request->key_card_ids = key_card_ids;
  request->deck_name = deck_name;
  record.Request = std::move(request);
}

void DeckShareState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // If the reply cannot be read, result keeps its earlier value, null on a first call, and
  // HasErrorOnSuccess counts null as an error.
  if (auto response = ReadReply<DeckShare::ResponseData>(reply, "deck/share")) result = response->result;
}

// A call that got through can still be a refusal: the deck is already shared or its name holds a
// forbidden word. This relies on OnSuccess having filled result beforehand.
bool DeckShareState::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !result || result->already_exists || result->has_ngword;
}

// Shows the confirm screen with the same model the player has been editing. The lambda holds its
// own shared pointer to that model, so it does not depend on this state still being alive.
ConnectionStateBase::ConfirmResult DeckShareState::ConfirmAction(SubState& child) {
  DeckRecipeModelPtr shown = model;
  return ConnectionHookSteps::Confirm(*this, child, UIType::Deck_RecipeShareConfirm, [shown](IUIPresenter& screen) {
    if (auto* confirm = dynamic_cast<DeckRecipeShareConfirmPresenter*>(&screen)) confirm->Setup(shown);
  });
}

bool DeckShareState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("DeckRecipe_Share_Title"),
                                    UI::T::_("DeckRecipe_Share_Success"));
}

// The first match wins: a reply with both has_ngword and already_exists set shows the forbidden
// word message. With no result, or neither set, the general failure text is used.
bool DeckShareState::ErrorAction(SubState& child, ResponseStatus) {
  const char* key = result && result->has_ngword       ? "DeckRecipe_Share_HasNgWord"
                    : result && result->already_exists ? "DeckRecipe_Share_AlreadyExists"
                                                       : "DeckRecipe_Share_Failed";
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("DeckRecipe_Share_Title"),
                                    UI::T::_(key));
}

// ---- presenter ------------------------------------------------------------------------------------------------

void DeckRecipeSharePresenter::Setup(std::shared_ptr<PlayerData::TDeck> _deck) {
  // Must be stored before the load starts, because OnLoaded builds the model from it.
  deck = std::move(_deck);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeSharePresenter::OnLoaded(DeckRecipeShareView& view) {
  // Until this runs model is null, and the methods that need it return early, so updates before
  // the view has loaded do nothing.
  model = DeckRecipeShareViewModel::Build(deck);
  view.Setup(*model);
  NodeRef<DeckRecipeSharePresenter> self(this);
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    if (self) self->OnPressCard(card);
  });
  view.m_OnChangedArchType.AddListener([self](ArchType type) {
    DeckRecipeSharePresenter* p = self.get();
    if (!p || !p->model) return;
    // The model is changed first, so the choice counts for the request even if there is no view to
    // refresh.
    p->model->contentModel->archType = static_cast<int32_t>(type);
    if (DeckRecipeShareView* v = p->view()) v->SetArchType(type);
  });
  view.m_OnPressDecide.AddListener([self] {
    if (self) self->OnPressDecide();
  });
  view.m_OnPressHelpArchType.AddListener([self] {
    // Only notes the press. The help screen is opened by OnUpdateSelect, so it cannot start in the
    // middle of a share call.
    if (self) self->flag.AddFlag(Flag::OnPressHelpArchType);
  });
  view.m_OnPressClose.AddListener([self] {
    // Closes with a null answer, whereas a successful share closes with Select01, so the opener
    // can tell the two apart.
    if (self) self->Close(nullptr, false);
  });
}

// Turns a card's key mark on or off, keeping the cell's isSelect and the model's key list in
// agreement.
void DeckRecipeSharePresenter::OnPressCard(const CardDetailViewModel& card) {
  if (!model || !card.card) return;
  const int32_t id = card.card->GetId();
  DeckRecipeCardCell found;
  for (const auto& cell : model->cards)
    if (cell->card && cell->card->GetId() == id) found = cell;
  if (!found) return;
  // A reference into the model, so the edits below are what KeyCardIdsToSend later reads.
  std::vector<int32_t>& keys = model->contentModel->keyCardIdList;
  // The list keeps the order of choosing. From 5, 8, 9, pressing 8 leaves 5, 9; pressing it again
  // gives 5, 9, 8, so it returns at the end and not in its old place.
  if (auto at = std::find(keys.begin(), keys.end(), id); at != keys.end()) {
    found->isSelect = false;
    keys.erase(at);
  } else if (static_cast<int32_t>(keys.size()) >= DeckRecipeContentViewItemModel::KeyCardMax) {
    // With the maximum already chosen, a press on an unmarked card changes nothing. One of the
    // marked cards has to be released first.
    return;
  } else {
    found->isSelect = true;
    keys.push_back(id);
  }
  if (DeckRecipeShareView* v = view()) v->SetKeyCardList(keys);
}

// Checks the input before anything is sent, key cards first and then the name, so a player missing
// both sees the key card message.
void DeckRecipeSharePresenter::OnPressDecide() {
  if (!model) return;
  DeckRecipeContentViewItemModel& recipe = *model->contentModel;
  const auto impossible = [this](const char* key) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("DeckRecipe_Share_Title"), UI::T::_(key))
                      ->SubState(*this));
  };
  // OnPressCard never lets the list grow past KeyCardMax, so passing this test means exactly that
  // many are chosen.
  if (static_cast<int32_t>(recipe.keyCardIdList.size()) < DeckRecipeContentViewItemModel::KeyCardMax) {
    impossible("DeckRecipe_Share_NoSetKeyCard");
    return;
  }
  DeckRecipeShareView* v = view();
  // Written into the model before the flag is raised, because State::DeckShare takes the name from
  // there.
  recipe.deckName = v ? v->GetDeckName() : std::string();
  if (recipe.deckName.empty()) {
    impossible("DeckRecipe_Share_NoName");
    return;
  }
  // Reached once both checks have passed. State::DeckShare does not repeat them, so other code
  // raising this flag would have to check for itself.
  flag.AddFlag(Flag::OnPressDecide);
}

// Turns the chosen key cards into the ids of rows the deck really holds. If the key is 100 and the
// deck has row 205 whose basic_m_card_id is 100, then 205 is sent. The result follows the order of
// the keys; a key without a matching row is left out, and without master data the list is empty.
std::vector<int32_t> DeckRecipeSharePresenter::KeyCardIdsToSend() const {
  std::vector<int32_t> ids;
  if (!model) return ids;
  const auto master = MasterDataManager::MasterDataSet();
  for (int32_t key : model->contentModel->keyCardIdList)
    for (const auto& row : model->originalDeckCards) {
      if (!row || row->num < 1) continue;
      const auto card = master ? master->GetCard(row->m_card_id) : nullptr;
      if (card && card->basic_m_card_id == key) {
        ids.push_back(row->m_card_id);
        // One id per key: when several rows share a basic card, the first one in the deck's order
        // stands for them all.
        break;
      }
    }
  return ids;
}

void DeckRecipeSharePresenter::OnUpdateSelect(SubState& state) {
  if (!model) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // The decide press is tested first. If both flags are up, the help flag is not looked at in
      // this pass and stays for a later one.
      if (flag.OneTimeFlag(Flag::OnPressDecide))
        state.SetState(static_cast<int>(State::DeckShare), true);
      else if (flag.OneTimeFlag(Flag::OnPressHelpArchType))
        state.SetState(static_cast<int>(State::HelpArchType), true);
      break;
    case State::DeckShare: {
      const DeckRecipeContentViewItemModel& recipe = *model->contentModel;
      // The connection is made on entry alone; later updates just ask how it went. Making it on
      // each update would start the share again and again.
      if (state.IsOnEnter())
        connectionStateBase = MakeNode<DeckShareState>(*this, model->contentModel, recipe.tdeckId, recipe.archType,
                                                       KeyCardIdsToSend(), recipe.deckName);
      DeckShareState* share = connectionStateBase.get();
      // With no connection there would be nothing to wait for, so the screen goes back to taking
      // presses instead of staying stuck here.
      if (!share) {
        state.SetState(static_cast<int>(State::Wait), true);
        break;
      }
      if (share->IsSucceed()) {
        // The call is ended before its reference is dropped, and share must not be used after
        // this. Clearing the reference leaves nothing of this call behind for the next attempt.
        share->Kill();
        connectionStateBase.Reset();
        auto answer = std::make_shared<UIAnswer::SystemDialog>();
        answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
        Close(answer, false);
      } else if (share->IsFailed() || share->IsCanceled()) {
        // Cancelling is treated like failing. The model is left alone, so the key cards, arch type
        // and name are still there for another try. While the call is still running no branch
        // applies and the state stays.
        share->Kill();
        connectionStateBase.Reset();
        state.SetState(static_cast<int>(State::Wait), true);
      }
      break;
    }
    case State::HelpArchType:
      if (state.IsOnEnter()) {
        // The cast gives null if the screen could not be made or is of another type, so Setup is
        // called only after a check.
        auto* help = dynamic_cast<DeckArchTypeHelpPresenter*>(CreateScreen(vm(), UIType::Deck_ArchTypeHelp));
        m_Child.Await(help);
        if (help) help->Setup();
      }
      // Asked on every update, the entry one included, until the help screen has answered. After
      // that the share screen takes presses again.
      if (m_Child.Take()) state.SetState(static_cast<int>(State::Wait), true);
      break;
  }
}

// ---- template -------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

void ArchToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position, const char* phrase,
                eng::ui::ToggleGroup& group, bool on, DeckRecipeShareView& view,
                void (DeckRecipeShareView::*changed)(bool)) {
  eng::ui::Toggle& toggle = layouts::CaptionedFilterToggle(parent, std::move(name), position, 190, phrase);
  // Set without notifying, so giving a toggle its starting value is not taken for a choice by the
  // player.
  toggle.SetIsOnWithoutNotify(on);
  // The shared group is what makes the arch types exclude each other.
  toggle.SetGroup(&group);
  toggle.onValueChanged.AddPersistentListener(view, changed);
}

void BuildRecipeShare(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeSharePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  // Added before the children, because the fields and button handlers below are bound to it as the
  // nodes are built.
  auto& view = root.Add<DeckRecipeShareView>();
  // A full screen of its own, top to bottom: what it is, the deck as the browser shows it, its shared name and
  // key card count, its arch type, its cards (a press marks a key card), then close and share.
  layouts::Ground(root, "Back", layouts::kWindowColor, true);
  layouts::ReadableText(root, "Title", eng::Anchor::StretchTop, {0, -70}, {-40, 44}, 30, eng::ui::TextAnchor::MiddleCenter,
                        "DeckRecipe_Share_Title");
  // The browser's cell, laid out 1000 wide, within the canvas.
  eng::PrefabNode item = Area(root, "Item", eng::Anchor::TopCenter, {0, -200}, {1000, 240});
  // At this scale the 1000 by 240 cell takes up 660 by 158.4 on the canvas. The cell's own layout
  // stays as it is in the browser, so the two do not drift apart.
  item.LocalScale({0.66f, 0.66f, 1});
  view.m_Item = &layouts::BuildDeckRecipeContent(item, 3);
  eng::PrefabNode field = Area(root, "DeckNameInput", eng::Anchor::TopLeft, {250, -320}, {460, 56});
  eng::ui::InputField& input = TextInput(field);
  if (input.placeholder)
    eng::PrefabNode(input.placeholder->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName("DeckRecipe_Share_NameHint");
  field.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  // Sits on the same node as the plain input field. The view works through this wrapper for the
  // length limit, the text and the end of editing.
  view.m_DeckNameInput = &field.Add<Korvet::nsInputFieldView>();
  layouts::ReadableText(root, "KeyCardHeading", eng::Anchor::TopRight, {-150, -320}, {180, 40}, 20,
                        eng::ui::TextAnchor::MiddleRight, "DeckRecipe_Share_KeyCards");
  // Has no phrase, since Setup and SetKeyCardList write the count at run time.
  view.m_KeyCardNum = &layouts::ReadableText(root, "KeyCardNum", eng::Anchor::TopRight, {-30, -320}, {50, 40}, 24,
                                             eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode arch = Area(root, "ArchTypeToggles", eng::Anchor::StretchTop, {0, -390}, {0, 60});
  auto& group = arch.Add<eng::ui::ToggleGroup>();
  // The first toggle is the one that starts switched on; the group should have just one such
  // toggle. The three are placed 200 apart, at 20, 220 and 420.
  ArchToggle(arch, "BeatDownToggle", {20, -5}, "DeckArchType_BeatDown", group, true, view,
             &DeckRecipeShareView::OnChangedArcTypeBeatDown);
  ArchToggle(arch, "ComboToggle", {220, -5}, "DeckArchType_Combo", group, false, view,
             &DeckRecipeShareView::OnChangedArcTypeCombo);
  ArchToggle(arch, "ControlToggle", {420, -5}, "DeckArchType_Control", group, false, view,
             &DeckRecipeShareView::OnChangedArcTypeControl);
  layouts::Captioned(Button(root, "HelpArchTypeButton", eng::Anchor::TopRight, {-60, -390}, {90, 44}, view,
                            &DeckRecipeShareView::OnPressHelpArchType),
                     "Common_Help");
  // Stretched with its parent, 40 narrower and 570 shorter. With the pivot in the middle, moving
  // it down by 155 splits the 570 into 440 above, for the preview, name and toggles, and 130
  // below, for the buttons.
  view.m_CardListScrollView = &layouts::BuildDeckRecipeCardList(
      Area(root, "CardListScrollView", eng::Anchor::StretchAll, {0, -155}, {-40, -570}));
  layouts::Captioned(Button(root, "DecideButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view,
                            &DeckRecipeShareView::OnPressDecide),
                     "DeckRecipe_Share_Decide");
  layouts::Captioned(Button(root, "CloseButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view,
                            &DeckRecipeShareView::OnPressClose),
                     "Common_Close");
}

}  // namespace

// Must run before Setup loads the view, and both build the path from kViewAsset so that they meet.
// An entry already under that path is kept, so calling this twice does no harm.
void RegisterDeckRecipeShareLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckRecipeSharePresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildRecipeShare);
}

}  // namespace Vantor
