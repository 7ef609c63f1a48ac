// The home, gift, mission and friend replies as a status callback reads them (see ReplyRoundTrip.h): the
// first byte picks the reply record, the rest is the body.

#include <cstddef>
#include <cstdint>

#include "ReplyRoundTrip.h"
#include "api/FriendAccept.h"
#include "api/FriendList.h"
#include "api/FriendReject.h"
#include "api/FriendRequest.h"
#include "api/FriendSearch.h"
#include "api/GiftCode.h"
#include "api/GiftDiscard.h"
#include "api/GiftHistoryGet.h"
#include "api/GiftListGet.h"
#include "api/GiftReceive.h"
#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionCheck.h"
#include "api/MissionListGet.h"
#include "api/MissionNewbieList.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;
using namespace Vantor::ConnectionDatas;

// The index is the seeds' first byte: append only.
constexpr fuzz::ReplyCheck kReplies[] = {
    &fuzz::CheckReplyAs<HomeGet::ResponseData>,
    &fuzz::CheckReplyAs<InfoRead::ResponseData>,
    &fuzz::CheckReplyAs<LoginBonus::ResponseData>,
    &fuzz::CheckReplyAs<GiftListGet::ResponseData>,
    &fuzz::CheckReplyAs<GiftHistoryGet::ResponseData>,
    &fuzz::CheckReplyAs<GiftReceive::ResponseData>,
    &fuzz::CheckReplyAs<GiftDiscard::ResponseData>,
    &fuzz::CheckReplyAs<GiftCode::ResponseData>,
    &fuzz::CheckReplyAs<MissionListGet::ResponseData>,
    &fuzz::CheckReplyAs<MissionCheck::ResponseData>,
    &fuzz::CheckReplyAs<MissionReceive::ResponseData>,
    &fuzz::CheckReplyAs<MissionSkip::ResponseData>,
    &fuzz::CheckReplyAs<MissionNewbieList::ResponseData>,
    &fuzz::CheckReplyAs<FriendList::ResponseData>,
    &fuzz::CheckReplyAs<FriendRequest::ResponseData>,
    &fuzz::CheckReplyAs<FriendAccept::ResponseData>,
    &fuzz::CheckReplyAs<FriendReject::ResponseData>,
    &fuzz::CheckReplyAs<FriendSearch::ResponseData>,
};

}  // namespace

// libFuzzer calls this once at start-up, before the first input, so the registration is done when
// the first reply is decoded and isn't repeated for each input. The two parameters would let a
// harness change the command line; this one leaves it alone.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table goes in whole and the pick happens inside the call, so an entry's position is part
  // of the input format: a first byte of 0 means HomeGet, 3 GiftListGet and 13 FriendList.
  // Inserting or reordering entries would make saved inputs test another record.
  fuzz::CheckPickedReply("home_replies", kReplies, data, size);
  // Zero lets libFuzzer keep the input in its corpus; the return value can't report a finding,
  // which has to end the process instead.
  return 0;
}
