#pragma once
// The deck top, deck list, tile and new-deck menu tests: the card list world (screen controller, deck screens,
// card master, decks of 10 cards) with a sequence manager that records the changes asked of it, a deck limit
// of 30, the texts the screens show, the player's decks made from short descriptions, and drivers that wait
// for a screen, list the tiles and read the last toast.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ActionLimitType.h"
#include "sequence/SequenceBaseWorld.h"
#include "features/deck/card/CardListWorld.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/decks/DeckPresenter.h"
#include "net/ServerConstDefine.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor::DeckListTests {

using ListPlace = ConstDefines::DeckSelectPlace;
using ListState = DeckListPresenter::State;

inline constexpr int32_t kMaxDeck = 30;
// The card list master's cards: ten copies of kCard make a complete deck.
inline constexpr int32_t kCard = CardListTests::kDrake;
inline constexpr int32_t kOtherCard = CardListTests::kWall;

// One deck of the player: id, name, sort, main faction and its rows {card, copies}.
struct DeckRow {
  int64_t id = 0;
  std::string name;
  int32_t sort = 0;
  int32_t org1 = 1;
  std::vector<std::pair<int32_t, int32_t>> cards = {{kCard, CardListTests::kDeckMax}};
  int32_t avatar = 0;
  int32_t sleeve = 0;
};

// `n` complete decks, ids 1.. n, sorts 1.. n, named "Deck<id>".
inline std::vector<DeckRow> Decks(int n) {
  std::vector<DeckRow> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({i, "Deck" + std::to_string(i), i});
  return rows;
}

// The message screens' dialog rows with the delete question's YesNoNegative.
inline const char* kDeckDialogRows = R"({"settings": [
  {"systemDialogTypeStr": "YesNo", "systemDialogType": 3, "selectSprite": "yes", "cancelSprite": "no"},
  {"systemDialogTypeStr": "YesNoNegative", "systemDialogType": 4, "selectSprite": "yes", "cancelSprite": "no"},
  {"systemDialogTypeStr": "SubmitOK", "systemDialogType": 6, "selectSprite": "ok"}
]})";

struct DecksWorld : CardListTests::ListWorld {
  DecksWorld() : ListWorld(kDeckDialogRows) {
    vm->sequence = manager = MakeNode<seqbase_test::ProbeManager>(*vm, &vm->transform());
    UseConstants(*vm->httpManager);
    texts->texts.insert({{"DeckSelect_ButtonNewDeck", "New"},
                         {"DeckSelect_BannedCard_Error", "banned"},
                         {"Common_DeckNumWarnbing", "count"},
                         {"DeckSelect_Create_NewDeckNameDefault", "New deck"},
                         {"DeckSelect_Delete_Title", "Delete"},
                         {"DeckSelect_Delete_NotSelect", "none marked"},
                         {"DeckSelect_Title_Copy", "Copy which?"},
                         {"Deck_HomeTitle", "Decks"},
                         {"ActionLimit_DeckRecipe", "recipes closed"},
                         {"ActionLimit_DeckRecipeCreate", "recipe decks closed"},
                         {"ActionLimit_DeckRecipeCode", "codes closed"}});
    SetDecks({});
  }

  // Decks of 10 cards, at most 30 decks.
  static void UseConstants(HttpManager& http) {
    auto constants = std::make_shared<ServerConstDefine>();
    constants->max_deck_card = CardListTests::kDeckMax;
    constants->max_same_card = 3;
    constants->max_card_possessed = 9;
    constants->max_deck = kMaxDeck;
    http.SetServerConstDefine(constants);
  }

  // The player's decks and card rows, the help pages in `read` read (by default those of every place).
  static void SetDecks(const std::vector<DeckRow>& rows, std::vector<int32_t> read = {2, 3, 4}) {
    auto set = Testing::PlayerSetWithCards({{kCard, 30}, {kOtherCard, 30}}, 0);
    set->t_deck_list.emplace();
    set->t_deck_card_list.emplace();
    set->t_sub_tutorial_list.emplace();
    int64_t rowId = 1;
    for (const DeckRow& r : rows) {
      auto deck = std::make_shared<PlayerData::TDeck>();
      deck->id = r.id;
      deck->name = r.name;
      deck->sort = r.sort;
      deck->org1 = r.org1;
      deck->avatar_id = r.avatar;
      deck->sleeve_id = r.sleeve;
      set->t_deck_list->push_back(deck);
      for (const auto& [card, num] : r.cards) {
        auto row = std::make_shared<PlayerData::TDeckCard>();
        row->id = rowId++;
        row->t_deck_id = r.id;
        row->m_card_id = card;
        row->num = num;
        set->t_deck_card_list->push_back(row);
      }
    }
    for (int32_t page : read) {
      auto row = std::make_shared<PlayerData::TSubTutorial>();
      row->id = page;
      row->m_sub_tutorial_id = page;
      set->t_sub_tutorial_list->push_back(row);
    }
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }
  // Sets the decks and raises the player-data streams, as a merged reply does.
  void UpdateDecks(const std::vector<DeckRow>& rows) {
    SetDecks(rows);
    vm->subscription->Notify(*PlayerDataManager::GetPlayerDataSet());
  }

  // The master data with `change` made to a copy of it.
  template <class Change>
  static void ChangeMaster(Change change) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
    change(*set);
    set->Setup();
    MasterDataManager::SetMasterDataSet(set);
  }
  // A deck-recipe limit in force from now on.
  static void LimitRecipes() {
    ChangeMaster([](MasterData::MasterDataSet& set) {
    auto limit = std::make_shared<MasterData::MActionLimit>();
    limit->id = 1;
    limit->ui_type = static_cast<int32_t>(ActionLimitType::DECK_RECIPE);
    limit->ui_text = "paused";
    limit->toast_text = "back soon";
    limit->start_at = 0;
    limit->end_at = std::numeric_limits<int32_t>::max();
    set.m_action_limit_list = std::vector<std::shared_ptr<MasterData::MActionLimit>>{limit};
    });
  }

  // The deck list over the player's decks, interactive.
  DeckListPresenter& OpenList(ListPlace place, std::optional<std::vector<int32_t>> banned = std::nullopt) {
    auto* made = dynamic_cast<DeckListPresenter*>(controller->Create(UIType::Deck_List, false));
    EXPECT_TRUE(made);
    list = made;
    made->onClose().AddListener([this](const UIAnswerPtr& answer) {
      listClosed = true;
      listAnswer = answer;
    });
    const auto player = PlayerDataManager::GetPlayerDataSet();
    made->Setup(place, player->GetDeckList(), *player->t_deck_card_list, std::move(banned));
    EXPECT_TRUE(UntilWaiting(*made));
    return *made;
  }
  bool UntilWaiting(DeckListPresenter& p) {
    NodeRef<DeckListPresenter> ref(&p);
    return host.RunUntil(
        [ref] {
          SubState* s = ref ? ref->selectState() : nullptr;
          return ref && ref->uiState() == UIPresenterState::SELECT && s &&
                 s->IsState(static_cast<int>(ListState::WaitSelect)) && !ref->HasFrontUIPresenter();
        },
        300);
  }

  template <class P = IUIPresenter>
  P* Front() {
    return dynamic_cast<P*>(controller->GetFront());
  }
  // The front screen once it is of `type` and interactive.
  template <class P = IUIPresenter>
  P* UntilFront(UIType type) {
    P* found = nullptr;
    host.RunUntil(
        [&] {
          IUIPresenter* front = controller->GetFront();
          found = front && front->uiType() == type ? dynamic_cast<P*>(front) : nullptr;
          auto* base = dynamic_cast<UIPresenterBase*>(front);
          return found && base && base->uiState() == UIPresenterState::SELECT;
        },
        300);
    return found;
  }
  // Closes the front screen with `answer`, as its own close would.
  void Answer(UIType type, UIAnswerPtr answer) {
    auto* screen = UntilFront<UIPresenterBase>(type);
    ASSERT_TRUE(screen) << static_cast<int>(type);
    screen->Close(std::move(answer), false);
  }
  // The list's live tiles in slot order, the new-deck tile included.
  static std::vector<DeckItemPresenter*> Tiles(DeckListPresenter& p) {
    std::vector<DeckItemPresenter*> out;
    p.ExecChildFunction([&out](IUIPresenter& child) {
      auto* tile = dynamic_cast<DeckItemPresenter*>(&child);
      if (tile && !tile->IsClosing() && !tile->IsKilled()) out.push_back(tile);
    });
    return out;
  }
  // Each tile's deck name, "+" for the new-deck tile, once every tile is drawn.
  std::vector<std::string> TileNames(DeckListPresenter& p) {
    host.RunUntil(
        [&] {
          for (DeckItemPresenter* t : Tiles(p))
            if (!t->view()) return false;
          return true;
        },
        60);
    std::vector<std::string> names;
    for (DeckItemPresenter* t : Tiles(p))
      names.push_back(t->isNew() ? "+" : t->view() ? t->view()->m_DeckName->text() : "?");
    return names;
  }
  // The title and text of the newest toast on screen, "" without one.
  std::string ToastText() {
    IUIPresenter* front = controller->GetFront();
    auto* toast = dynamic_cast<ToastPresenter*>(front);
    return toast && toast->data ? toast->data->titleText + "|" + toast->data->subText : "";
  }
  bool UntilToast(const std::string& text) {
    return host.RunUntil([&] { return ToastText() == text; }, 120);
  }
  const std::optional<SequenceManager::SequenceChangeInfo>& Requested() const {
    return manager->reserveChangeSequence();
  }

  NodeRef<seqbase_test::ProbeManager> manager;
  NodeRef<DeckListPresenter> list;
  bool listClosed = false;
  UIAnswerPtr listAnswer;
};

inline bool ShownIn(const eng::Component* c) { return c && c->sceneObject().activeInHierarchy(); }
inline bool ShownIn(const eng::SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace Vantor::DeckListTests
