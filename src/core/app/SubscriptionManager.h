#pragma once
// The application-wide event hub: raisers call a Notify operation, listeners subscribe to the matching
// observable stream. Nothing is stored but the handler lists, so a late listener sees only later raises.
// Main thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/app/HubEvent.h"
#include "core/app/TitleBgType.h"
#include "core/korvet/Format.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

// The player's records, declared only: the hub passes them on and never looks inside.
namespace PlayerData {
struct PlayerDataSet;
struct TDeck;
struct TDeckCard;
struct TItem;
struct TPlayer;
struct TStoryStatus;
}  // namespace PlayerData

namespace Vantor::PlayerLocalData {
struct NotificationSetting;
struct SoundConfig;
struct SystemConfig;
}  // namespace Vantor::PlayerLocalData

namespace Subscription {

// A deck row with the rows of its cards, in table order (empty when it has none).
struct Deck {
  std::shared_ptr<PlayerData::TDeck> deck;
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> cards;
};

}  // namespace Subscription

namespace Vantor {

// The payloads of the battle's and the features' events, declared only: the hub passes them on and never
// looks inside, so it needs none of the layers above.
class CardDetailViewModel;
struct InviteData;
struct MapControllData;
struct WebSocketState;
enum class MessageHandlerID : int32_t;
enum class ReplayControllEventType : int32_t;

class SubscriptionManager : public rx::IDisposable {
 public:
  using TPlayer = std::shared_ptr<PlayerData::TPlayer>;
  using TItem = std::shared_ptr<PlayerData::TItem>;
  using Deck = std::shared_ptr<Subscription::Deck>;
  using Decks = std::vector<Deck>;
  using TStoryStatus = std::shared_ptr<PlayerData::TStoryStatus>;
  using SystemConfig = std::shared_ptr<PlayerLocalData::SystemConfig>;
  using SoundConfig = std::shared_ptr<PlayerLocalData::SoundConfig>;
  using NotificationSetting = std::shared_ptr<PlayerLocalData::NotificationSetting>;
  using CardDetail = std::shared_ptr<CardDetailViewModel>;
  using MapState = std::shared_ptr<MapControllData>;
  using Invites = std::vector<std::shared_ptr<InviteData>>;
  using ConnectionState = std::shared_ptr<WebSocketState>;

  // The system settings with whether the receivers apply the waiting settings at once.
  struct NotifySystemConfig {
    SystemConfig config;
    bool isInstant = false;
  };

  struct NotifyAssetsDownloadInfo {
    enum class State : int32_t { Begin = 0, CompleteChunk = 1, End = 2, TutorialSkip = 3 };
    friend KORVET_ENUM_NAMES(State, {State::Begin, "Begin"}, {State::CompleteChunk, "CompleteChunk"},
                             {State::End, "End"}, {State::TutorialSkip, "TutorialSkip"})
    State state = State::Begin;
    int32_t param = 0;  // 0 with Begin
  };

  SubscriptionManager() = default;
  SubscriptionManager(const SubscriptionManager&) = delete;
  SubscriptionManager& operator=(const SubscriptionManager&) = delete;

  // The events, in this order. Feature code uses the Notify operations and the observable accessors.
  HubEvent<TPlayer> onUpdatePlayer;
  HubEvent<TItem> onUpdateItem;
  HubEvent<Decks> onUpdateDecks;
  HubEvent<Deck> onUpdateDeck;
  HubEvent<CardDetail> onChangeCardDetail;
  HubEvent<TitleBgType> onChangeTitleBg;
  HubEvent<NotifySystemConfig> onChangeSystemConfig;
  HubEvent<SoundConfig> onChangeSoundConfig;
  HubEvent<NotificationSetting> onChangeNotificationSetting;
  HubEvent<MapState> onChangeMapState;
  HubEvent<TStoryStatus> onUpdateStoryStatus;
  HubEvent<Invites> onUpdateInvites;
  HubEvent<ConnectionState> onConnectionChanged;
  HubEvent<> onUpdateNewbieMission;
  HubEvent<MessageHandlerID> onConnectionOutOfSync;
  HubEvent<ReplayControllEventType> onChangeReplayControll;
  HubEvent<> onWaitMessage;
  HubEvent<NotifyAssetsDownloadInfo> onUpdateAssetsDownload;

  // ---- raise operations (each does nothing without handlers)
  void Notify(const TPlayer& player) { onUpdatePlayer.Raise(player); }
  void Notify(const TItem& item) { onUpdateItem.Raise(item); }
  void Notify(const Decks& decks) { onUpdateDecks.Raise(decks); }
  void Notify(const Deck& deck) { onUpdateDeck.Raise(deck); }
  void Notify(const CardDetail& model) { onChangeCardDetail.Raise(model); }
  void Notify(TitleBgType type) { onChangeTitleBg.Raise(type); }
  // Builds the payload only when someone listens.
  void Notify(const SystemConfig& config, bool isInstant);
  void Notify(const SoundConfig& config) { onChangeSoundConfig.Raise(config); }
  void Notify(const NotificationSetting& setting) { onChangeNotificationSetting.Raise(setting); }
  void Notify(const MapState& data) { onChangeMapState.Raise(data); }
  void Notify(const TStoryStatus& status) { onUpdateStoryStatus.Raise(status); }
  void Notify(const Invites& invites) { onUpdateInvites.Raise(invites); }
  void NotifyConnectionChanged(const ConnectionState& state) { onConnectionChanged.Raise(state); }
  void NotifyUpdateNewbieMission() { onUpdateNewbieMission.Raise(); }
  void NotifyConnectionOutOfSync(MessageHandlerID id) { onConnectionOutOfSync.Raise(id); }
  void NotifyChangeReplayControllType(ReplayControllEventType type) { onChangeReplayControll.Raise(type); }
  void NotifyOnMessageWait() { onWaitMessage.Raise(); }
  void NotifyAssetsDownload(const NotifyAssetsDownloadInfo& info) { onUpdateAssetsDownload.Raise(info); }

  // The whole set, in this order: player (even null), each item, the deck list, one deck event per deck,
  // story status (even null). Deck records are new objects, distinct between the list and the deck events.
  // Defined with the player's records (data/player/PlayerDataSetNotify.cpp), whose rows it groups.
  void Notify(const PlayerData::PlayerDataSet& set);

  // ---- observable accessors
  rx::Observable<TPlayer> OnUpdatePlayerAsObservable() const;
  rx::Observable<TItem> OnUpdateItemDataAsObservable() const;
  rx::Observable<Decks> OnUpdateDecksAsObservable() const;
  rx::Observable<Deck> OnUpdateDeckAsObservable() const;
  rx::Observable<CardDetail> OnChangeCardDetailAsObservable() const;
  rx::Observable<TitleBgType> OnChangeTitleBgAsObservable() const;
  rx::Observable<NotifySystemConfig> OnChangeSystemConfigAsObservable() const;
  rx::Observable<SoundConfig> OnChangeSoundConfigAsObservable() const;
  rx::Observable<NotificationSetting> OnChangeNotificationSettingAsObservable() const;
  rx::Observable<MapState> OnChangeMapStateAsObservable() const;
  rx::Observable<TStoryStatus> OnUpdateStoryStatusAsObservable() const;
  rx::Observable<Invites> OnUpdateInvitesAsObservable() const;
  rx::Observable<ConnectionState> OnConnectionChangedAsObservable() const;
  rx::Observable<rx::Unit> OnUpdateNewbieMission() const;
  rx::Observable<MessageHandlerID> OnConnectionOutOfSyncAsObservable() const;
  rx::Observable<ReplayControllEventType> OnChangeReplayControllTypeAsObservable() const;
  rx::Observable<rx::Unit> OnWaitMessageAsObservable() const;
  rx::Observable<NotifyAssetsDownloadInfo> OnUpdateAssetsDownload() const;

  // Empties every handler list.
  void Dispose() override;
};

}  // namespace Vantor
