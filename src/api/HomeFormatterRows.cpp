#include "api/HomeFormatterRows.h"

#include "api/BattleInviteList.h"
#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionNewbieList.h"
#include "api/OneTimeShopNew.h"

namespace Vantor::ConnectionDatas {

std::vector<FormatterRow> HomeFormatterRows() {
  using namespace MessagePack;
  return {
      RecordRow<HomeGet::ResponseData>(),
      RecordRow<InfoRead::ResponseData>(),
      RecordRow<LoginBonus::ResponseData>(),
      RecordRow<LoginBonus::Result>(),
      RecordRow<LoginBonus::ReceivedLoginBonus>(),
      ArrayRow<std::shared_ptr<LoginBonus::ReceivedLoginBonus>>(),
      RecordRow<LoginBonus::UrgentInformation>(),
      ArrayRow<std::shared_ptr<LoginBonus::UrgentInformation>>(),
      RecordRow<MissionNewbieList::ResponseData>(),
      RecordRow<MissionNewbieList::Result>(),
      RecordRow<OneTimeShopNew::ResponseData>(),
      RecordRow<OneTimeShopNew::Result>(),
      RecordRow<BattleInviteList::ResponseData>(),
      RecordRow<BattleInviteList::Result>(),
      RecordRow<BattleInviteList::RoomInvite>(),
      ArrayRow<std::shared_ptr<BattleInviteList::RoomInvite>>(),
  };
}

}  // namespace Vantor::ConnectionDatas
