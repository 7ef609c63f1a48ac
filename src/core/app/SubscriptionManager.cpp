/*
 * Implements the hub's system settings raise, the emptying of its events and the accessors that
 * expose them as streams. An accessor adds nothing to its event; a handler enters the list only
 * when someone subscribes to the returned observable. From then on a Notify call reaches it until
 * the subscription is disposed or Dispose swaps in an empty list.
 */
#include "core/app/SubscriptionManager.h"

namespace Vantor {

void SubscriptionManager::Notify(const SystemConfig& config, bool isInstant) {
  if (!onChangeSystemConfig.HasHandlers()) return;
  // The payload holds its own shared pointer to the settings, so the record outlives the raise
  // even if a handler replaces the caller's pointer.
  onChangeSystemConfig.Raise(NotifySystemConfig{config, isInstant});
}

// Subscribers get no completion signal, and a raise already running finishes over the list it
// read. The events stay usable afterwards. Token counters are not reset, so a late disposal cannot
// hit a newer handler: if token 5 was cleared, the next subscriber gets 6 and removing 5 finds
// nothing. An event added to the class needs its own line here.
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
// The record type is only declared here, which is enough because the stream carries a shared
// pointer to it.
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
// The event has no payload, so HubPayload maps it to rx::Unit and each raise emits one unit value.
auto SubscriptionManager::OnUpdateNewbieMission() const -> rx::Observable<rx::Unit> { return onUpdateNewbieMission.AsObservable(); }
// The enumeration is declared with a fixed underlying type, so it can be passed by value without
// its enumerators.
auto SubscriptionManager::OnConnectionOutOfSyncAsObservable() const -> rx::Observable<MessageHandlerID> { return onConnectionOutOfSync.AsObservable(); }
auto SubscriptionManager::OnChangeReplayControllTypeAsObservable() const -> rx::Observable<ReplayControllEventType> { return onChangeReplayControll.AsObservable(); }
auto SubscriptionManager::OnWaitMessageAsObservable() const -> rx::Observable<rx::Unit> { return onWaitMessage.AsObservable(); }
auto SubscriptionManager::OnUpdateAssetsDownload() const -> rx::Observable<NotifyAssetsDownloadInfo> { return onUpdateAssetsDownload.AsObservable(); }

}  // namespace Vantor
