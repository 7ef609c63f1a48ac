/*
 * Fills the requests and takes in the replies of three player calls. Each reply goes through
 * ReadReply and is checked for a result before use; what it holds is then kept in the state, the
 * player data manager or the HTTP manager.
 */
#include "features/title/TitleDataStates.h"

#include "api/PlayerAdd.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSetLoad.h"
#include "net/ReadReply.h"
#include "net/HttpManager.h"

namespace Vantor {

using ConnectionDatas::PlayerDataSetLoad;

void FetchPlayerInfoState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerGetByUID::RequestData>();
}

void FetchPlayerInfoState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<PlayerGetByUID::ResponseData>(reply, "player/get_by_uid");
  if (response && response->result) palyerInfo_ = response->result->player_info;
}

void FetchPlayerData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<PlayerDataSetLoad::ResponseData>(reply, "player/data_set");
  if (!response || !response->result) {
    Debug::LogError("player/data_set answered without a player data set");
    return;
  }
  // Stored before it is published, so a subscriber that reads PlayerDataManager during Notify
  // finds the new set. Without a hub the set is still stored.
  PlayerDataManager::SetPlayerDataSet(response->result);
  VM* owner = vm();
  if (owner && owner->subscription) owner->subscription->Notify(*response->result);
}

void FetchTutorialDataByCreate::ModifyParameter(ConnectionBase& record) {
  // The base class prepares the record first, then the account is added to it.
  FetchDataState::ModifyParameter(record);
  if (auto* add = dynamic_cast<PlayerAdd*>(&record)) add->SetAuthData(authData_);
}

void FetchTutorialDataByCreate::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<PlayerAdd::ResponseData>(reply, "player/add");
  // A reply without a result leaves the server constants as they were.
  if (!response || !response->result) return;
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->SetServerConstDefine(response->result->server_const);
}

}  // namespace Vantor
