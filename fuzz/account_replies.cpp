// The profile, take-over, tutorial, SMS, story, ranking, deck, card, gacha, shared deck, shop, purchase and
// invite replies as a status callback reads them (see ReplyRoundTrip.h): the first byte picks the reply record, the rest is the body. New
// records go at the end, so the seeds keep their records.

#include <cstddef>
#include <cstdint>

#include "ReplyRoundTrip.h"
#include "api/ConfirmSMSVerification.h"
#include "api/DeckCardGachaFormatterRows.h"
#include "api/SharedDeckShopFormatterRows.h"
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
#include "api/SDKInvite.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;
using namespace Vantor::ConnectionDatas;

// CheckPickedReply takes this array by reference and deduces its length, so a new row needs no
// count kept elsewhere. With the present 64 rows each record is reached by four first bytes: 6,
// 70, 134 and 198 all pick PlayerRegenerateTakeover. Inserting or reordering rows changes what
// stored inputs mean. Appending keeps the record for first bytes below the old count, while larger
// ones wrap differently: with 65 rows, 70 would pick row 5. One byte selects the row, so rows past
// the 256th could not be reached.
constexpr fuzz::ReplyCheck kReplies[] = {
    &fuzz::CheckReplyAs<PlayerUpdateIcon::ResponseData>,
    &fuzz::CheckReplyAs<PlayerUpdateTitle::ResponseData>,
    &fuzz::CheckReplyAs<PlayerUpdateName::ResponseData>,
    &fuzz::CheckReplyAs<PlayerUpdateToken::ResponseData>,
    &fuzz::CheckReplyAs<PlayerUpdateDeviceId::ResponseData>,
    &fuzz::CheckReplyAs<PlayerReview::ResponseData>,
    &fuzz::CheckReplyAs<PlayerRegenerateTakeover::ResponseData>,
    &fuzz::CheckReplyAs<PlayerSendTakeOverInfo::ResponseData>,
    &fuzz::CheckReplyAs<PlayerGetAssociation::ResponseData>,
    &fuzz::CheckReplyAs<PlayerGetByUID::ResponseData>,
    &fuzz::CheckReplyAs<PlayerGetByTargetUid::ResponseData>,
    &fuzz::CheckReplyAs<PlayerTutorialUpdateStep::ResponseData>,
    &fuzz::CheckReplyAs<PlayerTutorialUpdateName::ResponseData>,
    &fuzz::CheckReplyAs<PlayerTutorialGacha::ResponseData>,
    &fuzz::CheckReplyAs<PlayerTutorial::ResponseData>,
    &fuzz::CheckReplyAs<SendSMSVerification::ResponseData>,
    &fuzz::CheckReplyAs<ConfirmSMSVerification::ResponseData>,
    &fuzz::CheckReplyAs<SwitchAccount::ResponseData>,
    &fuzz::CheckReplyAs<RuziRegistry::ResponseData>,
    &fuzz::CheckReplyAs<StoryStart::ResponseData>,
    &fuzz::CheckReplyAs<StoryEnd::ResponseData>,
    &fuzz::CheckReplyAs<SubTutorialRead::ResponseData>,
    &fuzz::CheckReplyAs<RankingRankPoint::ResponseData>,
    &fuzz::CheckReplyAs<RankingPlayerPoint::ResponseData>,
    &fuzz::CheckReplyAs<RankingCard::ResponseData>,
    &fuzz::CheckReplyAs<RankingShared::ResponseData>,
    &fuzz::CheckReplyAs<RankingOrg::ResponseData>,
    &fuzz::CheckReplyAs<DeckAdd::ResponseData>,
    &fuzz::CheckReplyAs<DeckEdit::ResponseData>,
    &fuzz::CheckReplyAs<DeckDelete::ResponseData>,
    &fuzz::CheckReplyAs<DeckSort::ResponseData>,
    &fuzz::CheckReplyAs<DeckRecommend::ResponseData>,
    &fuzz::CheckReplyAs<DeckSetAvatar::ResponseData>,
    &fuzz::CheckReplyAs<DeckSetSleeve::ResponseData>,
    &fuzz::CheckReplyAs<CardCreate::ResponseData>,
    &fuzz::CheckReplyAs<CardBreakup::ResponseData>,
    &fuzz::CheckReplyAs<GachaSpin::ResponseData>,
    &fuzz::CheckReplyAs<GachaProduct::ResponseData>,
    &fuzz::CheckReplyAs<GachaRouletteSpin::ResponseData>,
    &fuzz::CheckReplyAs<DeckShare::ResponseData>,
    &fuzz::CheckReplyAs<DeckUnshare::ResponseData>,
    &fuzz::CheckReplyAs<DeckGenerateShared::ResponseData>,
    &fuzz::CheckReplyAs<DeckCopyShared::ResponseData>,
    &fuzz::CheckReplyAs<DeckLike::ResponseData>,
    &fuzz::CheckReplyAs<DeckCancelLike::ResponseData>,
    &fuzz::CheckReplyAs<DeckFavorite::ResponseData>,
    &fuzz::CheckReplyAs<DeckCancelFavorite::ResponseData>,
    &fuzz::CheckReplyAs<DeckSharedList::ResponseData>,
    &fuzz::CheckReplyAs<DeckMySharedList::ResponseData>,
    &fuzz::CheckReplyAs<DeckSharedGetByCode::ResponseData>,
    &fuzz::CheckReplyAs<OneTimeShopNew::ResponseData>,
    &fuzz::CheckReplyAs<OneTimeShopPurchase::ResponseData>,
    &fuzz::CheckReplyAs<PassportPurchase::ResponseData>,
    &fuzz::CheckReplyAs<ShopStatus::ResponseData>,
    &fuzz::CheckReplyAs<ShopVerifyAge::ResponseData>,
    &fuzz::CheckReplyAs<ShopCrystalList::ResponseData>,
    &fuzz::CheckReplyAs<ShopSupplyPurchase::ResponseData>,
    &fuzz::CheckReplyAs<ShopSupplySpin::ResponseData>,
    &fuzz::CheckReplyAs<ShopDeckBuildPurchase::ResponseData>,
    &fuzz::CheckReplyAs<PurchaseGenerateOrder::ResponseData>,
    &fuzz::CheckReplyAs<PurchaseCheck::ResponseData>,
    &fuzz::CheckReplyAs<PurchaseOrder::ResponseData>,
    &fuzz::CheckReplyAs<FirstPurchaseGet::ResponseData>,
    &fuzz::CheckReplyAs<SDKInvite::ResponseData>,
};

}  // namespace

// libFuzzer calls this once, before the first input. The registration belongs here because each
// check goes through the serializer several times: GetData decodes the body, then the decoded
// reply is written, read back and written again. Doing it once also keeps set-up work out of the
// per-input path. The command-line arguments are not used, and the return value is 0 as libFuzzer
// expects.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

// An empty input has no byte to pick a record with and returns unchecked; a single byte runs its
// record's check on an empty body. For example, the bytes 0x13 0x80 pick row 19, StoryStart, with
// 0x80 as the whole body. A body refused with SerializationError is a normal outcome, whereas a
// failed round trip prints a message and aborts, which the fuzzer records as a crash. That message
// carries only the target name given here, so the record has to be worked out from the input's
// first byte modulo the row count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckPickedReply("account_replies", kReplies, data, size);
  return 0;
}
