/*
 * Opens the lobby's deck pane in a WecWorld and checks what it shows, what it reports and which
 * screens it opens. OpenPane creates the pane, listens for its deck choices and waits until it is
 * ready for input. The tests then press the view's buttons or hand the pane another deck through
 * Update. Choices gathers the reports, so a test can tell silence from a report of no deck.
 * Screens and animations move on with the world's frames, which is why many checks come after a
 * wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/entry/BattleLobbyDeckPresenter.h"
#include "features/entry/WeekEndChallengeWorld.h"

namespace {

using namespace wec_test;
using PaneState = BattleLobbyDeckPresenter::State;

// A received deck choice: none while nothing came, else the deck (itself none for "no deck").
struct Choices {
  // A null entry is a report of "no deck", while an empty vector means that nothing was reported.
  std::vector<std::shared_ptr<PlayerData::TDeck>> got;
};

// Listens before Setup, so a report made during setup or opening is recorded too. The listener
// holds choices by reference, so choices must stay alive as long as the pane can report.
BattleLobbyDeckPresenter& OpenPane(WecWorld& w, Choices& choices, std::shared_ptr<PlayerData::TDeck> deck) {
  auto* made = dynamic_cast<BattleLobbyDeckPresenter*>(w.controller->Create(UIType::Lobby_YourDeck, false));
  EXPECT_TRUE(made);
  made->onSelectDeck.AddListener([&choices](std::shared_ptr<PlayerData::TDeck> d) { choices.got.push_back(d); });
  auto player = PlayerDataManager::PlayerDataSet();
  // Without a deck there is no id to look cards up by, so an empty card list goes with it.
  made->Setup(deck, deck ? player->GetDeckCardList(deck->id) : BattleLobbyDeckPresenter::Cards{});
  EXPECT_TRUE(w.UntilSelect(*made, 300));
  return *made;
}

// Reads the object's own active flag and ignores its parents; a missing component counts as off.
bool On(const eng::Component* c) { return c && c->sceneObject().activeSelf(); }

TEST(BattleLobbyDeck, BeforeADeckIsAcceptedThePaneShowsTheEmptyDeckThenTheAcceptedOne) {
  WecWorld w;
  w.texts->texts["DeckSelect_Detail_NonSelect"] = "No deck";
  w.SetPlayer({});
  Choices choices;
  BattleLobbyDeckPresenter& pane = OpenPane(w, choices, nullptr);
  BattleLobbyDeckView& view = *pane.view();
  EXPECT_TRUE(pane.IsEmpty());
  EXPECT_TRUE(On(view.m_NotSelectDeckViewItem.get()));
  EXPECT_FALSE(On(view.m_SelectedDeckViewItem.get()));
  EXPECT_EQ(view.m_NotSelectDeckViewItem->m_DeckName->text(), "No deck");
  // The empty deck still has a detail model, with deck id 0.
  EXPECT_EQ(view.model->deckDetailViewModel->deckId, 0);
  w.host.Frames(2);
  EXPECT_TRUE(view.m_Animator->GetCurrentStateInfo(0).IsName("Wait"));

  auto player = PlayerDataManager::PlayerDataSet();
  // Update swaps the two items inside the open pane: the empty one goes off, the selected one
  // comes on, and the animator goes from Wait to Ready.
  pane.Update(player->GetDeck(kDeck), player->GetDeckCardList(kDeck));
  EXPECT_FALSE(On(view.m_NotSelectDeckViewItem.get()));
  EXPECT_TRUE(On(view.m_SelectedDeckViewItem.get()));
  EXPECT_EQ(view.m_SelectedDeckViewItem->m_DeckName->text(), "Deck5");
  EXPECT_EQ(view.m_SelectedDeckViewItem->model->cardNum, 10);
  w.host.Frames(2);
  EXPECT_TRUE(view.m_Animator->GetCurrentStateInfo(0).IsName("Ready"));
}

TEST(BattleLobbyDeck, TheDeckListClosedWithoutAChoiceReportsWhatHappenedToTheHeldDeck) {
  struct Case {
    const char* name;
    bool deleted, edited;
    size_t reports;
    bool none;  // the report is "no deck"
  };
  // A deletion outranks an edit: with both, one report arrives and it is null. An edit alone
  // reports the held deck again, and an untouched deck gives no report.
  const Case cases[] = {{"deleted", true, false, 1, true},
                        {"deleted and edited: deleted wins", true, true, 1, true},
                        {"edited", false, true, 1, false},
                        {"untouched", false, false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    PlayerSetup setup;
    // Deck 6 is there so that the player still has a deck once the held one counts as deleted.
    setup.decks = {{kDeck, kFullDeck}, {6, {{listcards::kDrake, 3}}}};
    w.SetPlayer(setup);
    Choices choices;
    auto player = PlayerDataManager::PlayerDataSet();
    BattleLobbyDeckPresenter& pane = OpenPane(w, choices, player->GetDeck(kDeck));
    pane.view()->OnPressDeckChange();
    ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
    auto* list = w.Front<DeckListPresenter>(UIType::Deck_List);
    EXPECT_EQ(list->place, ConstDefines::DeckSelectPlace::ROOM);
    if (c.edited)
      w.vm->subscription->Notify(std::make_shared<Subscription::Deck>(Subscription::Deck{player->GetDeck(kDeck), {}}));
    // The notification carries the decks that remain. It lists only deck 6, so the held deck is
    // missing from it, and that is how the pane learns of the deletion.
    if (c.deleted)
      w.vm->subscription->Notify(
          SubscriptionManager::Decks{std::make_shared<Subscription::Deck>(Subscription::Deck{player->GetDeck(6), {}})});
    // Closes the list without picking a deck, so a report can come only from the notifications
    // above.
    list->Close(nullptr, false);
    ASSERT_TRUE(w.UntilGone(UIType::Deck_List));
    w.host.Frames(3);
    ASSERT_EQ(choices.got.size(), c.reports);
    // The count is checked first because got[0] exists only when a report came.
    if (c.reports) EXPECT_EQ(choices.got[0] == nullptr, c.none);
    if (c.reports && !c.none) EXPECT_EQ(choices.got[0]->id, kDeck);
    EXPECT_TRUE(pane.selectState()->IsState(static_cast<int>(PaneState::Wait)));
  }
}

TEST(BattleLobbyDeck, LockSetsItsTriggerOnlyOutsideTheStateItLeadsTo) {
  struct Case {
    const char* name;
    const char* state;
    bool locking;
    const char* trigger;
    bool set;
  };
  // A trigger is expected only if the animator is not yet in the state it leads to: locking from
  // Ready sets "lock", locking from Lock sets nothing.
  const Case cases[] = {{"lock while locked", "Lock", true, "lock", false},
                        {"lock while ready", "Ready", true, "lock", true},
                        {"unlock while ready", "Ready", false, "unlock", false},
                        {"unlock while locked", "Lock", false, "unlock", true}};
  WecWorld w;
  w.SetPlayer({});
  Choices choices;
  BattleLobbyDeckPresenter& pane = OpenPane(w, choices, nullptr);
  eng::anim::Animator& animator = *pane.view()->m_Animator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use one animator, and a trigger left set by an earlier case would falsify the next
    // check.
    for (const char* t : {"Wait", "Ready", "lock", "unlock"}) animator.ResetTrigger(t);
    // Play picks the state and an update of zero time makes it current without advancing the
    // animation; the assertion makes sure of it before Lock is called.
    animator.Play(c.state, 0);
    animator.Update(0);
    ASSERT_TRUE(animator.GetCurrentStateInfo(0).IsName(c.state));
    pane.view()->Lock(c.locking);
    // The locked flag follows the call even when no trigger is set.
    EXPECT_EQ(pane.view()->locked, c.locking);
    EXPECT_EQ(animator.GetBool(c.trigger), c.set);
  }
}

TEST(BattleLobbyDeck, CheckingWithoutADeckSaysSoAndWithOneShowsItsContents) {
  WecWorld w;
  w.SetPlayer({});
  Choices choices;
  BattleLobbyDeckPresenter& pane = OpenPane(w, choices, nullptr);
  pane.view()->OnPressDeckCheck();
  ASSERT_TRUE(w.UntilToast());
  // Without a deck the check button raises a toast instead of the contents screen, and the pane
  // returns to Wait.
  EXPECT_EQ(w.Toast()->titleText, "BattleRoom_DeckNotSelectTitle");
  EXPECT_FALSE(w.Front(UIType::Deck_Contents));
  EXPECT_TRUE(pane.selectState()->IsState(static_cast<int>(PaneState::Wait)));

  auto player = PlayerDataManager::PlayerDataSet();
  pane.Update(player->GetDeck(kDeck), player->GetDeckCardList(kDeck));
  // The toast is closed and given a few frames to go before the button is pressed again.
  w.Front<UIPresenterBase>(UIType::Toast)->Close(nullptr, true);
  w.host.Frames(3);
  pane.view()->OnPressDeckCheck();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_Contents));
}

TEST(BattleLobbyDeck, TheWidgetHidesAMissingAvatarAndFallsBackToTheFirstSleeve) {
  struct Case {
    const char* name;
    int32_t avatar, sleeve;
    bool avatarShown;
    const char* sleevePath;
  };
  // A missing avatar and a missing sleeve are treated differently: avatar 99 hides its anchor,
  // while sleeve 99 falls back to the path that sleeve 1 has.
  const Case cases[] = {
      {"no avatar, sleeve 5", 0, 5, false, "interface/prefab/itemsleeve0042"},
      {"an avatar and a sleeve the master lacks", 99, 99, false, "interface/prefab/itemsleeve0007"},
      {"a known avatar", 3, 1, true, "interface/prefab/itemsleeve0007"},
  };
  WecWorld w;
  // Works on a copy of the master data: the avatar list is replaced, Setup runs on the new list,
  // and only then is the set published.
  auto master = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
  auto avatar = std::make_shared<MasterData::MAvatar>();
  avatar->id = 3;
  avatar->asset_id = 510;
  master->m_avatar_list = std::vector<std::shared_ptr<MasterData::MAvatar>>{avatar};
  master->Setup();
  MasterDataManager::SetMasterDataSet(master);
  // Avatar 3 has asset id 510, and the prefab path ends in that number, so a template must be
  // registered under this path for the avatar to load.
  WecWorld::AddTemplate("character/stand/prefab/charstand510", "Stand");
  w.SetPlayer({});
  Choices choices;
  BattleLobbyDeckPresenter& pane = OpenPane(w, choices, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies the deck so that the avatar and sleeve of each case do not alter the player's own
    // deck.
    auto deck = std::make_shared<PlayerData::TDeck>(*PlayerDataManager::PlayerDataSet()->GetDeck(kDeck));
    deck->avatar_id = c.avatar;
    deck->sleeve_id = c.sleeve;
    pane.Update(deck, PlayerDataManager::PlayerDataSet()->GetDeckCardList(kDeck));
    w.host.Frames(3);
    BattleLobbyDeckViewItem& item = *pane.view()->m_SelectedDeckViewItem;
    EXPECT_EQ(item.m_AvatarAnchor->sceneObject().activeSelf(), c.avatarShown);
    if (c.avatarShown) EXPECT_EQ(item.Avatar().path(), "character/stand/prefab/charstand510");
    EXPECT_TRUE(item.m_CardbackAnchor->sceneObject().activeSelf());
    EXPECT_EQ(item.Sleeve().path(), c.sleevePath);
  }
}

}  // namespace
