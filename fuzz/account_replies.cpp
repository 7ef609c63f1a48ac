// The profile, take-over, tutorial, SMS, story, ranking, deck, card and gacha replies as a status callback
// reads them (see ReplyRoundTrip.h): the first byte picks the reply record, the rest is the body. New
// records go at the end, so the seeds keep their records.

#include <cstddef>
#include <cstdint>

#include "ReplyRoundTrip.h"
#include "api/ConfirmSMSVerification.h"
#include "api/DeckCardGachaFormatterRows.h"
#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerReview.h"
#include "api/PlayerSendTakeOverInfo.h"
#include "api/PlayerTutorial.h"
#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateName.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateName.h"
#include "api/PlayerUpdateTitle.h"
#include "api/PlayerUpdateToken.h"
#include "api/RankingCard.h"
#include "api/RankingOrg.h"
#include "api/RankingPlayerPoint.h"
#include "api/RankingRankPoint.h"
#include "api/RankingShared.h"
#include "api/RuziRegistry.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;
using namespace Vantor::ConnectionDatas;

template <class Reply>
void Check(const uint8_t* data, size_t size) {
  fuzz::CheckReplyRoundTrip<Reply>("account_replies", data, size);
}

using CheckFn = void (*)(const uint8_t*, size_t);

constexpr CheckFn kReplies[] = {
    &Check<PlayerUpdateIcon::ResponseData>,         &Check<PlayerUpdateTitle::ResponseData>,
    &Check<PlayerUpdateName::ResponseData>,         &Check<PlayerUpdateToken::ResponseData>,
    &Check<PlayerUpdateDeviceId::ResponseData>,     &Check<PlayerReview::ResponseData>,
    &Check<PlayerRegenerateTakeover::ResponseData>, &Check<PlayerSendTakeOverInfo::ResponseData>,
    &Check<PlayerGetAssociation::ResponseData>,     &Check<PlayerGetByUID::ResponseData>,
    &Check<PlayerGetByTargetUid::ResponseData>,     &Check<PlayerTutorialUpdateStep::ResponseData>,
    &Check<PlayerTutorialUpdateName::ResponseData>, &Check<PlayerTutorialGacha::ResponseData>,
    &Check<PlayerTutorial::ResponseData>,           &Check<SendSMSVerification::ResponseData>,
    &Check<ConfirmSMSVerification::ResponseData>,   &Check<SwitchAccount::ResponseData>,
    &Check<RuziRegistry::ResponseData>,             &Check<StoryStart::ResponseData>,
    &Check<StoryEnd::ResponseData>,                 &Check<SubTutorialRead::ResponseData>,
    &Check<RankingRankPoint::ResponseData>,         &Check<RankingPlayerPoint::ResponseData>,
    &Check<RankingCard::ResponseData>,              &Check<RankingShared::ResponseData>,
    &Check<RankingOrg::ResponseData>,
    &Check<DeckAdd::ResponseData>,                  &Check<DeckEdit::ResponseData>,
    &Check<DeckDelete::ResponseData>,               &Check<DeckSort::ResponseData>,
    &Check<DeckRecommend::ResponseData>,            &Check<DeckSetAvatar::ResponseData>,
    &Check<DeckSetSleeve::ResponseData>,            &Check<CardCreate::ResponseData>,
    &Check<CardBreakup::ResponseData>,              &Check<GachaSpin::ResponseData>,
    &Check<GachaProduct::ResponseData>,             &Check<GachaRouletteSpin::ResponseData>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr size_t kCount = sizeof(kReplies) / sizeof(kReplies[0]);
  kReplies[data[0] % kCount](data + 1, size - 1);
  return 0;
}
