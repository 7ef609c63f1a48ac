#include "core/app/SubscriptionManager.h"

#include <unordered_map>

#include "data/player/PlayerDataSet.h"

namespace Vantor {

void SubscriptionManager::Notify(const SystemConfig& config, bool isInstant) {
  if (!onChangeSystemConfig.HasHandlers()) return;
  onChangeSystemConfig.Raise(NotifySystemConfig{config, isInstant});
}

void SubscriptionManager::Notify(const PlayerData::PlayerDataSet& set) {
  static const std::vector<std::shared_ptr<PlayerData::TItem>> noItems;
  static const std::vector<std::shared_ptr<PlayerData::TDeck>> noDecks;
  static const std::vector<std::shared_ptr<PlayerData::TDeckCard>> noCards;

  Notify(set.t_player);
  for (const auto& item : set.t_item_list ? *set.t_item_list : noItems) Notify(item);

  // Deck id -> its cards, in the order the ids were first met. A deck row without a record cannot be
  // grouped and is left out; a repeated id (which the server never sends) keeps its first row.
  struct Group {
    std::shared_ptr<PlayerData::TDeck> first;
    std::vector<std::shared_ptr<PlayerData::TDeckCard>> cards;
  };
  const auto& decks = set.t_deck_list ? *set.t_deck_list : noDecks;
  const auto& cards = set.t_deck_card_list ? *set.t_deck_card_list : noCards;
  std::vector<Group> groups;
  std::unordered_map<int64_t, size_t> byId;
  for (const auto& deck : decks) {
    if (!deck || byId.count(deck->id)) continue;
    byId.emplace(deck->id, groups.size());
    Group g{deck, {}};
    for (const auto& card : cards)
      if (card && card->t_deck_id == deck->id) g.cards.push_back(card);
    groups.push_back(std::move(g));
  }

  Decks list;
  list.reserve(decks.size());
  for (const auto& deck : decks) {
    if (!deck) continue;
    list.push_back(std::make_shared<Subscription::Deck>(Subscription::Deck{deck, groups[byId.at(deck->id)].cards}));
  }
  Notify(list);
  for (const Group& g : groups) Notify(std::make_shared<Subscription::Deck>(Subscription::Deck{g.first, g.cards}));

  Notify(set.t_story_status);
}

void SubscriptionManager::Dispose() {
  onUpdatePlayer.Clear();
  onUpdateItem.Clear();
  onUpdateDecks.Clear();
  onUpdateDeck.Clear();
  onChangeCardDetail.Clear();
  onChangeTitleBg.Clear();
  onChangeSystemConfig.Clear();
  onChangeSoundConfig.Clear();
  onChangeNotificationSetting.Clear();
  onChangeMapState.Clear();
  onUpdateStoryStatus.Clear();
  onUpdateInvites.Clear();
  onConnectionChanged.Clear();
  onUpdateNewbieMission.Clear();
  onConnectionOutOfSync.Clear();
  onChangeReplayControll.Clear();
  onWaitMessage.Clear();
  onUpdateAssetsDownload.Clear();
}

// The accessors live here: each instantiates the observable machinery of its event, which every source
// that includes the header paid for before.
auto SubscriptionManager::OnUpdatePlayerAsObservable() const -> rx::Observable<TPlayer> { return onUpdatePlayer.AsObservable(); }
auto SubscriptionManager::OnUpdateItemDataAsObservable() const -> rx::Observable<TItem> { return onUpdateItem.AsObservable(); }
auto SubscriptionManager::OnUpdateDecksAsObservable() const -> rx::Observable<Decks> { return onUpdateDecks.AsObservable(); }
auto SubscriptionManager::OnUpdateDeckAsObservable() const -> rx::Observable<Deck> { return onUpdateDeck.AsObservable(); }
auto SubscriptionManager::OnChangeCardDetailAsObservable() const -> rx::Observable<CardDetail> { return onChangeCardDetail.AsObservable(); }
auto SubscriptionManager::OnChangeTitleBgAsObservable() const -> rx::Observable<TitleBgType> {
  return onChangeTitleBg.AsObservable();
}
auto SubscriptionManager::OnChangeSystemConfigAsObservable() const -> rx::Observable<NotifySystemConfig> { return onChangeSystemConfig.AsObservable(); }
auto SubscriptionManager::OnChangeSoundConfigAsObservable() const -> rx::Observable<SoundConfig> { return onChangeSoundConfig.AsObservable(); }
auto SubscriptionManager::OnChangeNotificationSettingAsObservable() const -> rx::Observable<NotificationSetting> { return onChangeNotificationSetting.AsObservable(); }
auto SubscriptionManager::OnChangeMapStateAsObservable() const -> rx::Observable<MapState> { return onChangeMapState.AsObservable(); }
auto SubscriptionManager::OnUpdateStoryStatusAsObservable() const -> rx::Observable<TStoryStatus> { return onUpdateStoryStatus.AsObservable(); }
auto SubscriptionManager::OnUpdateInvitesAsObservable() const -> rx::Observable<Invites> { return onUpdateInvites.AsObservable(); }
auto SubscriptionManager::OnConnectionChangedAsObservable() const -> rx::Observable<ConnectionState> { return onConnectionChanged.AsObservable(); }
auto SubscriptionManager::OnUpdateNewbieMission() const -> rx::Observable<rx::Unit> { return onUpdateNewbieMission.AsObservable(); }
auto SubscriptionManager::OnConnectionOutOfSyncAsObservable() const -> rx::Observable<MessageHandlerID> { return onConnectionOutOfSync.AsObservable(); }
auto SubscriptionManager::OnChangeReplayControllTypeAsObservable() const -> rx::Observable<ReplayControllEventType> { return onChangeReplayControll.AsObservable(); }
auto SubscriptionManager::OnWaitMessageAsObservable() const -> rx::Observable<rx::Unit> { return onWaitMessage.AsObservable(); }
auto SubscriptionManager::OnUpdateAssetsDownload() const -> rx::Observable<NotifyAssetsDownloadInfo> { return onUpdateAssetsDownload.AsObservable(); }

}  // namespace Vantor
