/*
 * Holds the same starting state twice, as JSON for the API peer and as objects in the client's
 * static managers, and gives tests the calls to work an editor between the two. The base
 * constructor receives the peer's half; the nested Setup then installs the client's half. A test
 * calls Open first, because the drivers work on the editor it stores. The waiting helpers pass a
 * condition to Run, which lets the flow advance until it holds or time is up.
 */
#pragma once
// The deck editor's flow tests over the local API peer: fifteen cards of each faction and five NEUTRAL ones, three
// copies of each owned on both sides, the deck 501 of the player, decks of 40, the real editor and its modals, the
// deck dialogs' buttons, and drivers for the faction screen, the dialogs and the card list.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ServerConstDefine.h"
#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/card/CardListWorld.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace Vantor::EditorFlowTests {

using Mode = ConstDefines::DeckEditMode;
using EditState = DeckEditPresenter::State;
using Answer = UIAnswer::SystemDialog::AnswerType;

inline constexpr int32_t kZuzada = 1001;     // 1001..1015
inline constexpr int32_t kRezaZuvav = 2001;  // 2001..2015
inline constexpr int32_t kRazevur = 3001;    // 3001..3015
inline constexpr int32_t kNeutral = 9001;    // 9001..9005
inline constexpr int64_t kOwnDeck = 501;

// The discard and shortage dialogs have a second select button, while the excess dialog offers
// only select and cancel.
inline const char* kEditorDialogRows = R"({"settings": [
  {"systemDialogTypeStr": "SubmitOK", "systemDialogType": 1, "selectSprite": "ok"},
  {"systemDialogTypeStr": "YesNo", "systemDialogType": 3, "selectSprite": "yes", "cancelSprite": "no"},
  {"systemDialogTypeStr": "DeckEdit_Discard", "systemDialogType": 7, "selectSprite": "a", "select2Sprite": "b", "cancelSprite": "c"},
  {"systemDialogTypeStr": "DeckEdit_SaveShortage", "systemDialogType": 8, "selectSprite": "a", "select2Sprite": "b", "cancelSprite": "c"},
  {"systemDialogTypeStr": "DeckEdit_SaveExcess", "systemDialogType": 9, "selectSprite": "a", "cancelSprite": "c"}
]})";

// 3 x 15 + 5 = 50 ids. Master data, server cards and both sides' players are built from this one
// list, so they agree on which cards exist.
inline std::vector<int32_t> OwnedCards() {
  std::vector<int32_t> ids;
  for (int32_t base : {kZuzada, kRezaZuvav, kRazevur})
    for (int32_t i = 0; i < 15; ++i) ids.push_back(base + i);
  for (int32_t i = 0; i < 5; ++i) ids.push_back(kNeutral + i);
  return ids;
}

// The thousands of the id give the faction's number: 1015 gives 1, 2001 gives 2, 9005 gives 9.
inline int32_t OrgOf(int32_t cardId) { return cardId / 1000 == 9 ? 9 : cardId / 1000; }

// The sort value runs from 1 to 50 in the order of OwnedCards. 1 + id % 5 spreads the cards over 1
// to 5, so 1004 gets 5 and 1005 gets 1. Setup comes after the list is in place.
inline std::shared_ptr<MasterData::MasterDataSet> FlowMaster() {
  auto set = std::make_shared<MasterData::MasterDataSet>();
  std::vector<std::shared_ptr<MasterData::MCard>> cards;
  int32_t sort = 1;
  for (int32_t id : OwnedCards())
    cards.push_back(std::make_shared<MasterData::MCard>(
        CardListTests::ListCard(id, "card" + std::to_string(id), OrgOf(id), 1, 1 + id % 5, 1, 1, sort++)));
  set->m_card_list = cards;
  set->Setup();
  return set;
}

inline nlohmann::json ServerCards() {
  nlohmann::json cards = nlohmann::json::array();
  for (int32_t id : OwnedCards()) cards.push_back({{"i", id}, {"o", OrgOf(id)}, {"ba", id}});
  return cards;
}

using Rows = std::vector<std::pair<int32_t, int32_t>>;

// `n` cards from `first` on, `copies` each.
inline Rows Cards(int32_t first, int32_t n, int32_t copies = 3) {
  // Ids are simply counted up, without a check against the faction's range: Cards(kZuzada, 2)
  // gives {1001, 3} and {1002, 3}, but more than 15 would run past 1015.
  Rows rows;
  for (int32_t i = 0; i < n; ++i) rows.emplace_back(first + i, copies);
  return rows;
}
// Rows are appended in the order given and not merged, so a card named in two parts appears twice.
inline Rows Join(std::initializer_list<Rows> parts) {
  Rows all;
  for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The server's player: three copies of every card and the deck 501 (ZUZADA, 1001 x 2).
inline nlohmann::json ServerPlayer() {
  nlohmann::json set = nlohmann::json::object();
  set["t_card_list"] = nlohmann::json::array();
  for (int32_t id : OwnedCards()) set["t_card_list"].push_back({{"i", id}, {"n", 3}});
  // The additional braces make an array that holds one object. The values repeat those of the
  // client's deck in Setup: id 501, name "Old", sort 7, first faction 1.
  set["t_deck_list"] = nlohmann::json::array(
      {{{"i", kOwnDeck}, {"n", "Old"}, {"d", ""}, {"s", 7}, {"o", 1}, {"o2", 0}, {"o3", 0}, {"a", 0}, {"l", 0}}});
  set["t_deck_card_list"] = nlohmann::json::array({{{"i", 1}, {"t", kOwnDeck}, {"m", kZuzada}, {"n", 2}}});
  return set;
}

// The state is shared through static managers, so only one such world should be alive at a time.
struct FlowWorld : PeerTests::CollectionPeerWorld<CardListTests::ListWorld> {
  // The limits 40 and 3 are the peer's; Setup gives the client the same two, and they have to be
  // changed together.
  FlowWorld() : CollectionPeerWorld(ServerPlayer(), ServerCards(), {{"max_deck_card", 40}, {"max_same_card", 3}}) {}
  // Clears the static player data, which would otherwise outlast the test.
  ~FlowWorld() { PlayerDataManager::SetPlayerDataSet(nullptr); }

  // Built after the bases, so the master data and the constants are the flow's.
  struct Setup {
    // Runs while editor, closed and closeAnswer are not yet initialised, since they are declared
    // further down; it must not touch them.
    explicit Setup(FlowWorld& w) {
      MasterDataManager::SetMasterDataSet(FlowMaster());
      auto constants = std::make_shared<ServerConstDefine>();
      constants->max_deck_card = 40;
      constants->max_same_card = 3;
      constants->max_card_possessed = 9;
      constants->max_deck_build_card = 50;
      constants->max_deck_name = 20;
      w.http->SetServerConstDefine(constants);
      // Three copies of each card, matching ServerPlayer.
      std::vector<std::pair<int32_t, int32_t>> owned;
      for (int32_t id : OwnedCards()) owned.emplace_back(id, 3);
      auto set = Testing::PlayerSetWithCards(owned, 100);
      auto deck = std::make_shared<PlayerData::TDeck>();
      deck->id = kOwnDeck;
      deck->name = "Old";
      deck->sort = 7;
      deck->org1 = 1;
      // The list is optional and has to be created before a row can be added.
      set->t_deck_list.emplace();
      set->t_deck_list->push_back(deck);
      auto row = std::make_shared<PlayerData::TDeckCard>();
      row->id = 1;
      row->t_deck_id = kOwnDeck;
      row->m_card_id = kZuzada;
      row->num = 2;
      set->t_deck_card_list.emplace();
      set->t_deck_card_list->push_back(row);
      // The editor's help page read, so that the editor opens on its own screens.
      auto help = std::make_shared<PlayerData::TSubTutorial>();
      help->id = 1;
      // 6 is the id of the editor's help page. A test that wants the page on opening empties this
      // list before Open.
      help->m_sub_tutorial_id = 6;
      set->t_sub_tutorial_list.emplace();
      set->t_sub_tutorial_list->push_back(help);
      // Called once the lists are complete and before the set is handed to the manager.
      set->Setup();
      PlayerDataManager::SetPlayerDataSet(set);
      // Entries already present keep their text, as insert does not overwrite. {0} is filled in by
      // the caller, so a shortage of three reads "3 short".
      w.texts->texts.insert({{"Influence_ZuzAda", "Zuzada"},
                             {"Influence_RezaZuvav", "Reza Zuvav"},
                             {"Influence_Razevur", "Razevur"},
                             {"DeckEdit_SaveConfirmNotInfluenceDescription", "unused: {0}"},
                             {"DeckEdit_SaveConfirmShortageDescription", "{0} short"},
                             {"DeckEdit_SaveConfirmExcessDescription", "{0} over"},
                             {"DeckEdit_Save_FailedNGWords", "NG word"},
                             {"DeckEdit_Save_Failed", "save failed"},
                             {"DeckEdit_Save_FailedEmptyWord", "empty name"},
                             {"DeckEdit_AutoEdit_Error_CardNumOver", "at most {0}"},
                             {"Common_Complete", "complete"},
                             {"Influence_AlertMessage", "choose one"},
                             {"DeckRecipe_Copy_Success", "copied"},
                             {"DeckRecipe_Copy_Failed", "not counted"},
                             {"DeckSelect_Create_NewDeckNameDefault", "New deck"}});
    }
  } setup{*this};

  // A deck model of `orgs` holding `rows`, with the id and sort given.
  static std::shared_ptr<DeckDetailViewModel> Deck(DeckOrgData orgs, const Rows& rows, int64_t id = 0, int32_t sort = 3,
                                                   std::string name = "Mine") {
    // The id goes into the deck and into each of its rows. The default 0 is used for decks not
    // saved yet, kOwnDeck for the player's own.
    auto deck = std::make_shared<PlayerData::TDeck>();
    deck->id = id;
    deck->name = std::move(name);
    deck->sort = sort;
    deck->SetOrg(orgs);
    DeckDetailViewModel::Rows cards;
    for (const auto& [card, num] : rows) {
      auto row = std::make_shared<PlayerData::TDeckCard>();
      row->t_deck_id = id;
      row->m_card_id = card;
      row->num = num;
      cards.push_back(row);
    }
    return DeckDetailViewModel::Build(deck, cards);
  }

  DeckEditPresenter& Open(Mode mode, std::shared_ptr<DeckDetailViewModel> model) {
    auto* made = dynamic_cast<DeckEditPresenter*>(controller->Create(UIType::Deck_Edit, false));
    EXPECT_TRUE(made);
    editor = made;
    // The listener is added before Setup, so that a close is recorded however early it comes. It
    // refers to this world, which must outlive the editor.
    made->onClose().AddListener([this](const UIAnswerPtr& answer) {
      closed = true;
      closeAnswer = answer;
    });
    made->Setup(mode, model);
    return *made;
  }
  // False while a modal or dialog lies in front, whatever state the editor is in, and also once
  // the editor is gone or has no state yet.
  bool InState(EditState s) {
    DeckEditPresenter* e = editor.get();
    SubState* state = e ? e->selectState() : nullptr;
    return e && !e->HasFrontUIPresenter() && state && state->IsState(static_cast<int>(s));
  }
  // The editor is read only after InState has found it present. Its own uiState must be SELECT as
  // well before presses are made.
  bool UntilWaiting() { return Run([&] { return InState(EditState::WaitSelect) && editor->uiState() == UIPresenterState::SELECT; }); }
  // The editor's answer once it has closed.
  std::optional<Answer> Closed() {
    // Empty as long as the editor is open, and also when it closed with no answer or with one of
    // another type.
    auto* dialog = dynamic_cast<UIAnswer::SystemDialog*>(closeAnswer.get());
    if (!closed || !dialog) return std::nullopt;
    return dialog->answerType;
  }
  bool UntilClosed() { return Run([&] { return closed; }); }

  template <class P>
  P* UntilFront() {
    // The search is repeated on each pass. After a time-out the result is what the last pass saw:
    // null, or a presenter that has not reached SELECT.
    P* found = nullptr;
    Run([&] {
      found = Front<P>();
      return found && found->uiState() == UIPresenterState::SELECT;
    });
    return found;
  }
  // Chooses the factions in order and decides.
  bool ChooseFactions(std::initializer_list<Org> orgs) {
    auto* screen = UntilFront<DeckInfluenceSelectPresenter>();
    if (!screen) return false;
    // Off means chosen on these toggles. The order of the list matters: the first becomes main,
    // the next sub, then sub2.
    for (Org org : orgs) screen->view()->ToggleOf(org)->Toggle()->SetIsOn(false);
    screen->view()->OnPressCreateDeck();
    // True says only that the button was pressed. Callers still wait for the editor to go on.
    return true;
  }
  // Presses the dialog's button; the dialog's title is returned.
  std::string PressDialog(Answer button) {
    auto* dialog = UntilFront<SystemDialogPresenter>();
    if (!dialog) return "(no dialog)";
    // Read before the press, since the dialog may be gone afterwards. Title and message are joined
    // by a bar.
    const std::string title = dialog->model ? dialog->model->titleLabel + "|" + dialog->model->messageLabel : "";
    if (button == Answer::Select01) dialog->view()->OnPressSelect01();
    if (button == Answer::Select02) dialog->view()->OnPressSelect02();
    if (button == Answer::Cancel) dialog->view()->OnPressCancel();
    return title;
  }
  // Moves one copy of the card list card into the deck as a completed drag does.
  void DropIntoDeck(int32_t cardId) {
    DeckEditCardListPresenter* page = editor->deckEditCardListPresenter.get();
    ASSERT_TRUE(page);
    Item item = editor->deckEditViewModel()->GetListCard(cardId);
    ASSERT_TRUE(item) << cardId;
    // The drag has to come before the drop, as in a real gesture. The editor takes the card in
    // later frames, so callers wait for the count to change.
    page->onDragDeckItemEvent.Invoke(item);
    page->onDropDeckItemEvent.Invoke(item);
  }
  using Item = DeckEditViewModel::Item;

  nlohmann::ordered_json LastParams(const std::string& method) const {
    // The params of the latest call of that method, or a null value when there was none.
    const auto all = PeerTests::CallParams(api, method);
    return all.empty() ? nlohmann::ordered_json() : all.back();
  }
  std::vector<std::string> DeckMethods() const {
    std::vector<std::string> out;
    for (const auto& call : api.Requests())
      if (call.method.rfind("deck/", 0) == 0) out.push_back(call.method);
    return out;
  }

  // Set by Open. InState checks it for null before each use, while DropIntoDeck expects an open
  // editor.
  NodeRef<DeckEditPresenter> editor;
  bool closed = false;
  UIAnswerPtr closeAnswer;
};

}  // namespace Vantor::EditorFlowTests
