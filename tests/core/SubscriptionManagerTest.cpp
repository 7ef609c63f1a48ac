/*
 * Drives a SubscriptionManager through its raise operations and compares what subscribed handlers
 * recorded with what was expected. For a whole PlayerDataSet, SetListener turns each event into a
 * line of text, so that order and content are checked as one vector; the other tests count calls
 * or keep payloads. Together they fix the order of events, what a change of the handler list
 * during a raise does, how an exception travels, and what is left after a subscription, or the hub
 * itself, is gone. Each test builds its own hub, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/WebSocketState.h"
#include "battle/screen/ReplayControllEventType.h"
#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"
#include "platform/rx/Disposable.h"

namespace {

using PlayerData::PlayerDataSet;
using PlayerData::TDeck;
using PlayerData::TDeckCard;
using PlayerData::TItem;
using PlayerData::TPlayer;
using PlayerData::TStoryStatus;
using Vantor::SubscriptionManager;

// Gives the deck id and the number of cards, so deck 7 with two cards reads "7/2". It reads
// through d.deck, so the record must have its deck row.
std::string DeckText(const Subscription::Deck& d) {
  return std::to_string(d.deck->id) + "/" + std::to_string(d.cards.size());
}

// Records every event that Notify(PlayerDataSet) raises, as text, and keeps the payloads.
struct SetListener {
  // The handlers capture this, so a listener has to stay at the address where it was built for as
  // long as it is subscribed.
  explicit SetListener(SubscriptionManager& hub) {
    subs.Add(hub.OnUpdatePlayerAsObservable().Subscribe([this](const SubscriptionManager::TPlayer& p) {
      // Null is a payload of its own here: a set without a player still raises the event, and the
      // trace has to show that.
      trace.push_back(p ? "player" : "player:null");
      player = p;
    }));
    subs.Add(hub.OnUpdateItemDataAsObservable().Subscribe([this](const SubscriptionManager::TItem& i) {
      // Reads through the pointer, unlike the player and story handlers, so only items that are
      // not null may be raised while this listener is subscribed.
      trace.push_back("item:" + std::to_string(i->m_item_id));
      items.push_back(i);
    }));
    subs.Add(hub.OnUpdateDecksAsObservable().Subscribe([this](const SubscriptionManager::Decks& list) {
      std::string text = "decks:[";
      // The comma goes in front of every deck but the first, giving for instance
      // "decks:[5/0,7/2]", or "decks:[]" for an empty list.
      for (size_t k = 0; k < list.size(); ++k) text += (k ? "," : "") + DeckText(*list[k]);
      trace.push_back(text + "]");
      // Kept besides the text because a test compares these records by address with those of the
      // single deck events.
      deckList = list;
    }));
    subs.Add(hub.OnUpdateDeckAsObservable().Subscribe([this](const SubscriptionManager::Deck& d) {
      trace.push_back("deck:" + DeckText(*d));
      decks.push_back(d);
    }));
    subs.Add(hub.OnUpdateStoryStatusAsObservable().Subscribe(
        [this](const SubscriptionManager::TStoryStatus& s) { trace.push_back(s ? "story" : "story:null"); }));
  }
  // Members are destroyed in reverse order, so subs, declared first, would go last, after the
  // trace and the lists its handlers write to. Disposing here ends the subscriptions while those
  // still exist.
  ~SetListener() { subs.Dispose(); }

  rx::CompositeDisposable subs;
  std::vector<std::string> trace;
  SubscriptionManager::TPlayer player;
  std::vector<SubscriptionManager::TItem> items;
  SubscriptionManager::Decks deckList;
  std::vector<SubscriptionManager::Deck> decks;
};

template <class T>
std::shared_ptr<T> Row(T value) {
  // Makes a new object for each call, so two rows with equal contents still differ by address. The
  // tests rely on this to tell the very row of a set from a copy.
  return std::make_shared<T>(value);
}

TEST(SubscriptionManagerTest, PlayerDataSetIsRaisedInTableOrderWithFreshDeckRecords) {
  SubscriptionManager hub;
  SetListener listener(hub);

  PlayerDataSet set;
  set.t_player = Row(TPlayer{});
  set.t_item_list = {{Row(TItem{1001, 50}), Row(TItem{2001, 7})}};
  set.t_deck_list = {{Row(TDeck{.id = 5}), Row(TDeck{.id = 7})}};
  // Cards of deck 7 only, with a stray row of a deck that is not in the set between them.
  set.t_deck_card_list = {{Row(TDeckCard{.t_deck_id = 7}), Row(TDeckCard{.t_deck_id = 9}), Row(TDeckCard{.t_deck_id = 7})}};
  set.t_story_status = Row(TStoryStatus{12});

  hub.Notify(set);

  // Deck 5 has no card rows, hence "5/0"; deck 7 gets two of the three, hence "7/2". The row of
  // deck 9 matches no deck and leaves no mark. The complete deck list comes before the events of
  // its single decks.
  const std::vector<std::string> expected = {"player",   "item:1001", "item:2001", "decks:[5/0,7/2]",
                                             "deck:5/0", "deck:7/2",  "story"};
  EXPECT_EQ(listener.trace, expected);

  // The rows are those of the set, not copies.
  EXPECT_EQ(listener.player, set.t_player);
  EXPECT_EQ(listener.items[1], (*set.t_item_list)[1]);
  const auto& cards = *set.t_deck_card_list;
  // The checks below index both lists, so a wrong size has to end the test here.
  ASSERT_EQ(listener.deckList.size(), 2u);
  ASSERT_EQ(listener.decks.size(), 2u);
  // Compares pointers: the cards are rows 0 and 2 of the set itself, in the order of the set.
  EXPECT_EQ(listener.deckList[1]->cards, (std::vector<std::shared_ptr<TDeckCard>>{cards[0], cards[2]}));
  for (size_t k = 0; k < 2; ++k) {
    // The list's record and the deck event's record: distinct objects with the same contents.
    EXPECT_NE(listener.deckList[k], listener.decks[k]) << k;
    EXPECT_EQ(listener.deckList[k]->deck, (*set.t_deck_list)[k]) << k;
    EXPECT_EQ(listener.decks[k]->deck, (*set.t_deck_list)[k]) << k;
    EXPECT_EQ(listener.deckList[k]->cards, listener.decks[k]->cards) << k;
  }
}

TEST(SubscriptionManagerTest, SetWithoutRowsStillRaisesPlayerDeckListAndStoryStatus) {
  struct Case {
    const char* name;
    bool emptyLists;  // empty lists rather than absent ones
  };
  for (const Case& c : {Case{"absent", false}, Case{"empty", true}}) {
    SubscriptionManager hub;
    SetListener listener(hub);
    PlayerDataSet set;
    if (c.emptyLists) {
      // emplace makes a list that is present but has no rows, whereas the other case leaves the
      // member unset. Both have to give the same trace.
      set.t_item_list.emplace();
      set.t_deck_list.emplace();
      set.t_deck_card_list.emplace();
    }
    hub.Notify(set);
    // Item events and single deck events need a row to be raised for, so they are missing. Player,
    // deck list and story status come once per set, with null or an empty list when there is
    // nothing to report.
    EXPECT_EQ(listener.trace, (std::vector<std::string>{"player:null", "decks:[]", "story:null"})) << c.name;
  }
}

TEST(SubscriptionManagerTest, BadDeckRowsAreLeftOutInsteadOfCrashing) {
  SubscriptionManager hub;
  SetListener listener(hub);
  PlayerDataSet set;
  // A null row and a repeated id, which the server never sends.
  set.t_deck_list = {{Row(TDeck{.id = 3}), nullptr, Row(TDeck{.id = 3})}};
  set.t_deck_card_list = {{nullptr, Row(TDeckCard{.t_deck_id = 3})}};
  hub.Notify(set);
  // The null deck row is dropped and the null card row skipped. Both rows with id 3 stay in the
  // list and each gets the one card, but the repeated id leads to a single deck event.
  EXPECT_EQ(listener.trace, (std::vector<std::string>{"player:null", "decks:[3/1,3/1]", "deck:3/1", "story:null"}));
  // Both rows have the same contents, so only the address shows which one was used.
  EXPECT_EQ(listener.decks[0]->deck, (*set.t_deck_list)[0]);  // the first row with that id
}

TEST(SubscriptionManagerTest, EverySubscriptionIsIndependentAndNothingIsReplayed) {
  SubscriptionManager hub;
  int calls = 0;
  // One function object is subscribed twice, so the counter shows whether the hub keeps a separate
  // entry per subscription or merges equal handlers.
  std::function<void(const SubscriptionManager::SoundConfig&)> handler = [&](const auto&) { ++calls; };
  auto config = std::make_shared<Vantor::PlayerLocalData::SoundConfig>();

  hub.Notify(config);  // before anyone listens
  rx::Disposable first = hub.OnChangeSoundConfigAsObservable().Subscribe(handler);
  rx::Disposable second = hub.OnChangeSoundConfigAsObservable().Subscribe(handler);
  EXPECT_EQ(calls, 0);  // the earlier raise is not replayed

  hub.Notify(config);
  // One raise runs the handler once for each of its two subscriptions.
  EXPECT_EQ(calls, 2);
  first.Dispose();
  hub.Notify(config);
  // Disposing the first subscription takes off one entry only, although the other holds the same
  // handler: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
  second.Dispose();
  hub.Notify(config);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(hub.onChangeSoundConfig.HasHandlers());

  // The add and remove accessors of the event take exactly the handler they added.
  auto t1 = hub.onChangeSoundConfig.Add(handler);
  auto t2 = hub.onChangeSoundConfig.Add(handler);
  // The token, not the handler, names the entry to remove. With t1 gone the entry of t2 still
  // runs, which takes the count from 3 to 4.
  hub.onChangeSoundConfig.Remove(t1);
  hub.Notify(config);
  EXPECT_EQ(calls, 4);
  hub.onChangeSoundConfig.Remove(t2);
  EXPECT_EQ(hub.onChangeSoundConfig.count(), 0);
}

TEST(SubscriptionManagerTest, ChangesDuringARaiseCountFromTheNextRaise) {
  SubscriptionManager hub;
  std::vector<std::string> trace;
  // Declared outside the handlers because A disposes one and assigns the other while the raise is
  // still running.
  rx::Disposable self, added;
  // A disposes itself and adds C; B, after A, still runs in that raise; C only from the next one.
  self = hub.OnWaitMessageAsObservable().Subscribe([&] {
    trace.push_back("A");
    self.Dispose();
    added = hub.OnWaitMessageAsObservable().Subscribe([&] { trace.push_back("C"); });
  });
  rx::Disposable b = hub.OnWaitMessageAsObservable().Subscribe([&] { trace.push_back("B"); });

  hub.NotifyOnMessageWait();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  hub.NotifyOnMessageWait();
  // The second raise adds "B" and "C" only: A is gone, and C runs behind B because it was
  // subscribed later.
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "B", "C"}));

  // A handler removed from the event by an earlier one in the same raise has been read with the list.
  std::vector<std::string> raw;
  SubscriptionManager::NotifyAssetsDownloadInfo info{SubscriptionManager::NotifyAssetsDownloadInfo::State::Begin, 0};
  // The first handler must be registered before the second one has a token, so it captures this
  // variable by reference and finds the token there when the raise comes.
  uint64_t later = 0;
  hub.onUpdateAssetsDownload.Add([&](const auto&) {
    raw.push_back("first");
    hub.onUpdateAssetsDownload.Remove(later);
  });
  later = hub.onUpdateAssetsDownload.Add([&](const auto&) { raw.push_back("later"); });
  hub.NotifyAssetsDownload(info);
  hub.NotifyAssetsDownload(info);
  // The first raise still runs both handlers, the second only "first". In that second raise Remove
  // gets a token that is already gone, which must change nothing.
  EXPECT_EQ(raw, (std::vector<std::string>{"first", "later", "first"}));
  b.Dispose();
  added.Dispose();
}

TEST(SubscriptionManagerTest, SystemConfigPayloadIsBuiltForListenersOnly) {
  SubscriptionManager hub;
  auto config = std::make_shared<Vantor::PlayerLocalData::SystemConfig>();
  // No listener: nothing is built and nothing is kept for a later listener.
  hub.Notify(config, true);
  std::vector<SubscriptionManager::NotifySystemConfig> seen;
  rx::Disposable sub = hub.OnChangeSystemConfigAsObservable().Subscribe(
      [&](const SubscriptionManager::NotifySystemConfig& n) { seen.push_back(n); });
  EXPECT_TRUE(seen.empty());

  hub.Notify(config, false);
  hub.Notify(config, true);
  // Three raises were made, but the one before the subscription does not count.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].config, config);
  EXPECT_FALSE(seen[0].isInstant);
  EXPECT_TRUE(seen[1].isInstant);
  sub.Dispose();
}

TEST(SubscriptionManagerTest, ThrowingHandlerSkipsTheRestAndReachesTheRaiser) {
  SubscriptionManager hub;
  SetListener listener(hub);
  // The listener's player handler runs first; the thrower stops the handler after it and the rest of the set.
  rx::Disposable thrower = hub.OnUpdatePlayerAsObservable().Subscribe(
      [](const SubscriptionManager::TPlayer&) { throw std::runtime_error("handler failed"); });
  int after = 0;
  // Subscribed behind the thrower, so it would run only if the raise went on after the exception.
  rx::Disposable later = hub.OnUpdatePlayerAsObservable().Subscribe([&](const auto&) { ++after; });

  PlayerDataSet set;
  // With an item in the set, the trace would gain "item:1001" if the hub carried on with the
  // remaining tables.
  set.t_item_list = {{Row(TItem{1001, 1})}};
  EXPECT_THROW(hub.Notify(set), std::runtime_error);
  EXPECT_EQ(listener.trace, (std::vector<std::string>{"player:null"}));
  EXPECT_EQ(after, 0);
  thrower.Dispose();
  later.Dispose();
}

// Each raise operation reaches its own observable accessor and no other; Dispose drops every listener.
TEST(SubscriptionManagerTest, EachEventHasItsOwnRaiseAndStreamAndDisposeEmptiesAll) {
  using S = SubscriptionManager;
  // One row per event. The hub is a parameter of both functions, so the table can be built before
  // the hub exists.
  struct Event {
    const char* name;
    std::function<rx::Disposable(S&, std::function<void()>)> subscribe;
    std::function<void(S&)> raise;
  };
  // Turns a pointer to an observable accessor into a subscribe function. The inner handler ignores
  // its payload, which lets events with different payload types share one signature.
  auto any = [](auto observable) {
    return [observable](S& hub, std::function<void()> f) {
      return (hub.*observable)().Subscribe([f](const auto&) { f(); });
    };
  };
  // The handlers ignore the values, so default-built payloads will do. Their static type still
  // matters, as it selects the Notify overload and with it the event.
  const std::vector<Event> events = {
      {"player", any(&S::OnUpdatePlayerAsObservable), [](S& h) { h.Notify(S::TPlayer{}); }},
      {"item", any(&S::OnUpdateItemDataAsObservable), [](S& h) { h.Notify(S::TItem{}); }},
      {"decks", any(&S::OnUpdateDecksAsObservable), [](S& h) { h.Notify(S::Decks{}); }},
      {"deck", any(&S::OnUpdateDeckAsObservable), [](S& h) { h.Notify(S::Deck{}); }},
      {"card detail", any(&S::OnChangeCardDetailAsObservable), [](S& h) { h.Notify(S::CardDetail{}); }},
      {"title bg", any(&S::OnChangeTitleBgAsObservable), [](S& h) { h.Notify(Vantor::TitleBgType::RezaZuvav); }},
      {"system", any(&S::OnChangeSystemConfigAsObservable), [](S& h) { h.Notify(S::SystemConfig{}, true); }},
      {"sound", any(&S::OnChangeSoundConfigAsObservable), [](S& h) { h.Notify(S::SoundConfig{}); }},
      {"notification", any(&S::OnChangeNotificationSettingAsObservable),
       [](S& h) { h.Notify(S::NotificationSetting{}); }},
      {"map", any(&S::OnChangeMapStateAsObservable), [](S& h) { h.Notify(S::MapState{}); }},
      {"story", any(&S::OnUpdateStoryStatusAsObservable), [](S& h) { h.Notify(S::TStoryStatus{}); }},
      {"invites", any(&S::OnUpdateInvitesAsObservable), [](S& h) { h.Notify(S::Invites{}); }},
      {"connection", any(&S::OnConnectionChangedAsObservable),
       [](S& h) { h.NotifyConnectionChanged(std::make_shared<Vantor::WebSocketState>()); }},
      {"newbie mission", any(&S::OnUpdateNewbieMission), [](S& h) { h.NotifyUpdateNewbieMission(); }},
      {"out of sync", any(&S::OnConnectionOutOfSyncAsObservable),
       [](S& h) { h.NotifyConnectionOutOfSync(Vantor::MessageHandlerID::SyncError); }},
      {"replay control", any(&S::OnChangeReplayControllTypeAsObservable),
       [](S& h) { h.NotifyChangeReplayControllType(Vantor::ReplayControllEventType::Step); }},
      {"wait message", any(&S::OnWaitMessageAsObservable), [](S& h) { h.NotifyOnMessageWait(); }},
      {"assets download", any(&S::OnUpdateAssetsDownload),
       [](S& h) {
         h.NotifyAssetsDownload({S::NotifyAssetsDownloadInfo::State::TutorialSkip, 0});
       }},
  };
  ASSERT_EQ(events.size(), 18u);

  S hub;
  std::vector<int> counts(events.size(), 0);
  std::vector<rx::Disposable> subs;
  // k is captured by value, since the loop variable changes; counts is captured by reference and
  // is already at its full size.
  for (size_t k = 0; k < events.size(); ++k) subs.push_back(events[k].subscribe(hub, [&counts, k] { ++counts[k]; }));
  for (size_t k = 0; k < events.size(); ++k) {
    events[k].raise(hub);
    // After event k has been raised, events 0 to k were seen once and the later ones not at all;
    // for k = 2 the counts start 1, 1, 1, 0. A raise that also reached another stream would give a
    // 2 or an early 1.
    for (size_t j = 0; j < events.size(); ++j)
      EXPECT_EQ(counts[j], j <= k ? 1 : 0) << "raised " << events[k].name << ", seen by " << events[j].name;
  }

  hub.Dispose();
  // Every event is raised a second time, so a listener that had survived Dispose would show a
  // count of 2.
  for (const Event& e : events) e.raise(hub);
  for (size_t k = 0; k < events.size(); ++k) EXPECT_EQ(counts[k], 1) << events[k].name;
  for (auto& s : subs) s.Dispose();  // removing from emptied lists is harmless

  // Listeners may subscribe again after Dispose.
  rx::Disposable again = events[0].subscribe(hub, [&counts] { ++counts[0]; });
  events[0].raise(hub);
  // One call from the first round and one from the new subscription; the old one stays silent.
  EXPECT_EQ(counts[0], 2);
  again.Dispose();
}

TEST(SubscriptionManagerTest, SubscriptionOutlivingTheHubIsSafe) {
  rx::Disposable sub;
  // Both the stream and the subscription are declared outside the block, so they are still in use
  // when the hub has been destroyed.
  rx::Observable<SubscriptionManager::TPlayer> stream;
  {
    SubscriptionManager hub;
    stream = hub.OnUpdatePlayerAsObservable();
    sub = stream.Subscribe([](const auto&) {});
  }
  sub.Dispose();
  rx::Disposable late = stream.Subscribe([](const auto&) {});  // stays silent
  late.Dispose();
}

}  // namespace
