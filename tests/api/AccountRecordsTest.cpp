#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/ConfirmSMSVerification.h"
#include "api/MsgPackBytes.h"
#include "api/MergeTrace.h"
#include "api/RecordChecks.h"
#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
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
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "api/RuziRegistry.h"
#include "api/SDKInvite.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "net/ReplyFixture.h"

namespace Vantor::ApiTests {
namespace {

using S = ResponseStatus;
using WWWKit::HKWWW;

// ---- methods, endpoints, flags

TEST(AccountRecordShape, EachRecordsMethodEndpointFlagAndFirstRequest) {
  struct Case {
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method;
    bool auth;
    bool modifies;
    const char* firstParams;  // the params of the record as built; "{}" also for a record without Request
    bool hasRequest;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<PlayerUpdateIcon>(); }, "player/update_icon", true, true, "{}", false},
      {[] { return std::make_shared<PlayerUpdateTitle>(); }, "player/update_title", true, true, "{}", false},
      {[] { return std::make_shared<PlayerUpdateName>(); }, "player/update_name", true, true, "{}", false},
      {[] { return std::make_shared<PlayerUpdateToken>(); }, "player/update_token", true, true, "{}", false},
      {[] { return std::make_shared<PlayerUpdateDeviceId>(); }, "ad/associate_id", true, false, "{}", false},
      {[] { return std::make_shared<PlayerReview>(); }, "player/review", true, false, "{}", true},
      {[] { return std::make_shared<PlayerRegenerateTakeover>(); }, "player/regenerate_takeover", true, true, "{}",
       false},
      {[] { return std::make_shared<PlayerSendTakeOverInfo>(); }, "player/send_take_over_info", true, false, "{}",
       false},
      {[] { return std::make_shared<PlayerGetAssociation>(); }, "player/get_association", true, true, "{}", false},
      {[] { return std::make_shared<PlayerGetByUID>(); }, "player/get_by_uid", true, false, "{}", false},
      {[] { return std::make_shared<PlayerTutorialUpdateStep>(); }, "player/tutorial", true, true, "{}", false},
      {[] { return std::make_shared<PlayerTutorialUpdateName>(); }, "player/tutorial", true, true, "{}", false},
      {[] { return std::make_shared<PlayerTutorialGacha>(); }, "player/tutorial", true, true, "{}", false},
      {[] { return std::make_shared<PlayerTutorial>(); }, "player/tutorial", true, true, "{}", false},
      {[] { return std::make_shared<SendSMSVerification>(); }, "smsv", false, false, "{}", false},
      {[] { return std::make_shared<ConfirmSMSVerification>(); }, "smsvlogin", false, false, "{}", false},
      {[] { return std::make_shared<SwitchAccount>(); }, "player/takeover", true, false, "{}", false},
      {[] { return std::make_shared<RuziRegistry>(); }, "ruzi/registry", true, false, "{}", false},
      {[] { return std::make_shared<SDKInvite>(); }, "sdk/invite", true, false, "{}", false},
      {[] { return std::make_shared<StoryStart>(); }, "story/start", true, true, "{}", false},
      {[] { return std::make_shared<StoryEnd>(); }, "story/end", true, true, "{}", false},
      {[] { return std::make_shared<SubTutorialRead>(); }, "sub_tutorial/read", true, true,
       R"({"m_sub_tutorial_id":0})", true},
      {[] { return std::make_shared<RankingRankPoint>(); }, "ranking/rank_point", true, false, "{}", true},
      {[] { return std::make_shared<RankingPlayerPoint>(); }, "ranking/player_point", true, false,
       R"({"period_type":0})", true},
      {[] { return std::make_shared<RankingCard>(); }, "ranking/card", true, false, R"({"period_type":0})", true},
      {[] { return std::make_shared<RankingShared>(); }, "ranking/shared", true, false, R"({"period_type":0})", true},
      {[] { return std::make_shared<RankingOrg>(); }, "ranking/org", true, false, R"({"period_type":0})", true},
  };
  HttpManager::SetHostUrl("https://api.example.jp/");
  for (const Case& c : cases) {
    const auto record = c.make();
    SCOPED_TRACE(c.method + " " + typeid(*record).name());
    EXPECT_EQ(record->Method(), c.method);
    EXPECT_EQ(record->AuthenticationRequired(), c.auth);
    EXPECT_EQ(record->Uri(), c.auth ? "https://api.example.jp/rpc" : "https://api.example.jp/no_auth_rpc");
    EXPECT_EQ(record->IsPlayerDataModifie(), c.modifies);
    EXPECT_EQ(record->Request != nullptr, c.hasRequest);
    EXPECT_EQ(Params(*record).dump(), c.firstParams);
    // Only the player-data update waits on SUCCESS; no record registers a callback of its own.
    EXPECT_EQ(record->GetCallback().size(), 1u);
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), 1u);
  }
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(AccountRecordShape, TheTakeOverLookupRefusesATakeOverIdGivenAsAToken) {
  using Type = WWWKit::HttpDefine::TakeOverConnectionType;
  try {
    ConnectionDatas::PlayerGetByTargetUid record(Type::TAKE_OVER_ID, "token");
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), "ConnectionType:TAKE_OVER_ID は使えません");
  }
  ConnectionDatas::PlayerGetByTargetUid twitter(Type::TWITTER, "tw-token");
  EXPECT_EQ(twitter.IdToken, "tw-token");
  EXPECT_EQ(twitter.Method(), "player/get_by_target_uid");
}

// ---- params

TEST(AccountRecordParams, EachRecordWritesItsParamsInDeclarationOrder) {
  eng::testing::Host host;  // the report constructors log
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Parameter>()> make;
    const char* params;
  };
  const std::vector<Case> cases = {
      {"skip prologue report", [] { return std::make_shared<PlayerNotifyActionAuth>(PlayerActionType::SkipPrologue, ""); },
       R"({"action_type":7,"extra":""})"},
      {"failed SDK login report",
       [] { return std::make_shared<PlayerNotifyActionNoAuth>(PlayerActionType::SDKLogin, "failed"); },
       R"({"action_type":2,"extra":"failed"})"},
      {"icon", [] { return WithRequest<PlayerUpdateIcon>(std::make_shared<PlayerUpdateIcon::RequestData>(12)); },
       R"({"icon_id":12})"},
      {"title", [] { return WithRequest<PlayerUpdateTitle>(std::make_shared<PlayerUpdateTitle::RequestData>(22)); },
       R"({"title_id":22})"},
      {"name", [] { return WithRequest<PlayerUpdateName>(std::make_shared<PlayerUpdateName::RequestData>("ミオ")); },
       R"({"name":"ミオ"})"},
      {"invite", [] { return WithRequest<SDKInvite>(std::make_shared<SDKInvite::RequestData>("u-9")); },
       R"({"uid":"u-9"})"},
      {"push token",
       [] { return WithRequest<PlayerUpdateToken>(std::make_shared<PlayerUpdateToken::RequestData>("fcm:1")); },
       R"({"token":"fcm:1"})"},
      {"advertising id",
       [] { return WithRequest<PlayerUpdateDeviceId>(std::make_shared<PlayerUpdateDeviceId::RequestData>("ad-9")); },
       R"({"ad_id":"ad-9"})"},
      {"review", [] { return std::make_shared<PlayerReview>(); }, "{}"},
      {"take-over mail",
       [] {
         return WithRequest<PlayerSendTakeOverInfo>(
             Made<PlayerSendTakeOverInfo::RequestData>([](auto& r) { r.email = "mio@example.jp"; }));
       },
       R"({"email":"mio@example.jp"})"},
      {"association",
       [] { return WithRequest<PlayerGetAssociation>(std::make_shared<PlayerGetAssociation::RequestData>()); }, "{}"},
      {"own summary", [] { return WithRequest<PlayerGetByUID>(std::make_shared<PlayerGetByUID::RequestData>()); },
       "{}"},
      {"tutorial step",
       [] {
         return WithRequest<PlayerTutorialUpdateStep>(
             Made<PlayerTutorialUpdateStep::RequestData>([](auto& r) { r.step = 10; }));
       },
       R"({"step":10})"},
      {"tutorial name: step 3 from the constructor",
       [] {
         return WithRequest<PlayerTutorialUpdateName>(
             Made<PlayerTutorialUpdateName::RequestData>([](auto& r) { r.name = "ミオ"; }));
       },
       R"({"step":3,"name":"ミオ"})"},
      {"tutorial pack: step 89 unassigned",
       [] { return WithRequest<PlayerTutorialGacha>(std::make_shared<PlayerTutorialGacha::RequestData>()); },
       R"({"step":89})"},
      {"tutorial step and name",
       [] {
         return WithRequest<PlayerTutorial>(Made<PlayerTutorial::RequestData>([](auto& r) {
           r.step = 5;
           r.name = "N";
         }));
       },
       R"({"step":5,"name":"N"})"},
      {"smsv",
       [] {
         return WithRequest<SendSMSVerification>(
             Made<SendSMSVerification::RequestData>([](auto& r) { r.phoneNum = "09012345678"; }));
       },
       R"({"phoneNum":"09012345678"})"},
      {"smsvlogin: digits stay strings",
       [] {
         return WithRequest<ConfirmSMSVerification>(Made<ConfirmSMSVerification::RequestData>([](auto& r) {
           r.phoneNum = "09012345678";
           r.verificationCode = "004211";
         }));
       },
       R"({"phoneNum":"09012345678","verificationCode":"004211"})"},
      {"takeover: id before password",
       [] { return WithRequest<SwitchAccount>(std::make_shared<SwitchAccount::RequestData>("TK1", "pw\"1")); },
       R"({"id":"TK1","password":"pw\"1"})"},
      {"ruzi", [] { return WithRequest<RuziRegistry>(std::make_shared<RuziRegistry::RequestData>("rz-1")); },
       R"({"ruzi_id":"rz-1"})"},
      {"story start: the stage id is 64-bit",
       [] {
         return WithRequest<StoryStart>(Made<StoryStart::RequestData>([](auto& r) {
           r.stage_id = 4294967297;
           r.m_event_id = 3;
         }));
       },
       R"({"stage_id":4294967297,"m_event_id":3})"},
      {"story end",
       [] {
         return WithRequest<StoryEnd>(Made<StoryEnd::RequestData>([](auto& r) {
           r.stage_id = 10001;
           r.m_event_id = 0;
         }));
       },
       R"({"stage_id":10001,"m_event_id":0})"},
      {"help page without the sender's request", [] { return std::make_shared<SubTutorialRead>(); },
       R"({"m_sub_tutorial_id":0})"},
      {"help page",
       [] {
         return WithRequest<SubTutorialRead>(Made<SubTutorialRead::RequestData>([](auto& r) { r.m_sub_tutorial_id = 7; }));
       },
       R"({"m_sub_tutorial_id":7})"},
      {"rank point: no period", [] { return std::make_shared<RankingRankPoint>(); }, "{}"},
      {"player point",
       [] {
         return WithRequest<RankingPlayerPoint>(Made<RankingPlayerPoint::RequestData>([](auto& r) { r.period_type = 1; }));
       },
       R"({"period_type":1})"},
      {"card",
       [] { return WithRequest<RankingCard>(Made<RankingCard::RequestData>([](auto& r) { r.period_type = 2; })); },
       R"({"period_type":2})"},
      {"shared",
       [] { return WithRequest<RankingShared>(Made<RankingShared::RequestData>([](auto& r) { r.period_type = 3; })); },
       R"({"period_type":3})"},
      {"org", [] { return WithRequest<RankingOrg>(Made<RankingOrg::RequestData>([](auto& r) { r.period_type = 1; })); },
       R"({"period_type":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsed with key order: the text compares members, their order and their JSON types.
    EXPECT_EQ(Params(*c.make()).dump(), nlohmann::ordered_json::parse(c.params).dump());
  }
}

TEST(AccountRecordParams, EveryActionReportsItsNumberAndLogsItsName) {
  eng::testing::Host host;
  const std::vector<const char*> names = {
      "StartLoad", "LoadFinished", "SDKLogin", "AntiAddiction", "ChangeUser", "PlayerName", "Prologue",
      "SkipPrologue", "SkipTutorial", "SecondPrologue", "FirstTutorial", "FirstTutorialUseCard",
      "FirstTutorialMinionAttack", "FirstTutorialFinish", "SecondTutorialSkip", "SecondTutorial",
      "SecondTutorialAlliance", "SecondTutorialMinionArcherAttack", "SecondTutorialSpell",
      "SecondTutorialAttackOpponentPlayer", "ThirdTutorialSkip", "ThirdTutorial", "ThirdTutorialFirstPinch",
      "ThirdTutorialSecondPinch", "ThirdTutorialThirdPinch", "FourthTutorialSkip", "FourthTutorial",
      "FourthTutorialManaPetals", "FourthTutorialFireBall", "TutorialGacha", "TutorialGachaSkip",
      "TutorialGachaRedraw", "RankMatch", "CancelMatch"};
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const auto type = static_cast<PlayerActionType>(i);
    const PlayerNotifyActionAuth auth(type, "x");
    const PlayerNotifyActionNoAuth noAuth(type, "");
    EXPECT_EQ(Params(auth)["action_type"], static_cast<int>(i));
    EXPECT_EQ(Params(noAuth)["action_type"], static_cast<int>(i));
    EXPECT_TRUE(host.log().Contains(std::string("Notify Player Action: ") + names[i]));
  }
}

TEST(AccountRecordParams, TheDumpOfEveryPersonalRequestShowsOnlyKeys) {
  struct Case {
    std::shared_ptr<Parameter::RequestData> request;
    const char* dump;
  };
  auto confirm = std::make_shared<ConfirmSMSVerification::RequestData>();
  confirm->phoneNum = "09011112222";
  confirm->verificationCode = "secret-code-55";
  auto sms = std::make_shared<SendSMSVerification::RequestData>();
  sms->phoneNum = "09011112222";
  auto mail = std::make_shared<PlayerSendTakeOverInfo::RequestData>();
  mail->email = "secret@example.jp";
  auto firstName = std::make_shared<PlayerTutorialUpdateName::RequestData>();
  firstName->name = "secret-name";
  auto tutorial = std::make_shared<PlayerTutorial::RequestData>();
  tutorial->name = "secret-name";
  const std::vector<Case> cases = {
      {confirm, R"({"phoneNum":"***","verificationCode":"***"})"},
      {sms, R"({"phoneNum":"***"})"},
      {std::make_shared<SwitchAccount::RequestData>("secret-id", "secret-pw"), R"({"id":"***","password":"***"})"},
      {mail, R"({"email":"***"})"},
      {std::make_shared<PlayerUpdateName::RequestData>("secret-name"), R"({"name":"***"})"},
      {firstName, R"({"step":"***","name":"***"})"},
      {tutorial, R"({"step":"***","name":"***"})"},
      {std::make_shared<RuziRegistry::RequestData>("secret-ruzi"), R"({"ruzi_id":"***"})"},
      {std::make_shared<PlayerUpdateToken::RequestData>("secret-push-token"), R"({"token":"***"})"},
      {std::make_shared<PlayerUpdateDeviceId::RequestData>("secret-ad-id"), R"({"ad_id":"***"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    const MessagePack::RawValue dump = c.request->ToMessagePack();
    const std::string text(dump.bytes.begin(), dump.bytes.end());
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_EQ(text.find("0901111"), std::string::npos);
    EXPECT_EQ(nlohmann::ordered_json::from_msgpack(dump.bytes).dump(), c.dump);
    // The params themselves still carry the values.
    EXPECT_EQ(c.request->ToJson().dump().find("***"), std::string::npos);
  }
}

// ---- reading the peer's fixture replies

TEST(AccountRecordReading, ProfileAndTakeOverReplies) {
  const auto refused = Decode<PlayerUpdateName::ResponseData>(FixtureBody("player/update_name", "ng_word"));
  ASSERT_TRUE(refused && refused->result);
  EXPECT_TRUE(refused->result->exist_ng_word);
  EXPECT_FALSE(refused->result->not_enough_crystal);
  EXPECT_EQ(refused->result->updated, nullptr);
  const auto poor = Decode<PlayerUpdateName::ResponseData>(FixtureBody("player/update_name", "short_purse"));
  ASSERT_TRUE(poor && poor->result);
  EXPECT_TRUE(poor->result->not_enough_crystal);
  EXPECT_FALSE(poor->result->exist_ng_word);  // missing: false

  const auto renewed = Decode<PlayerRegenerateTakeover::ResponseData>(FixtureBody("player/regenerate_takeover"));
  ASSERT_TRUE(renewed && renewed->result && renewed->result->updated && renewed->result->updated->take_over_info);
  EXPECT_EQ(renewed->result->updated->take_over_info->id, std::optional<std::string>("TKNEW0001"));

  const auto linked = Decode<PlayerGetAssociation::ResponseData>(FixtureBody("player/get_association"));
  ASSERT_TRUE(linked && linked->result && linked->result->updated && linked->result->updated->association_status);
  EXPECT_TRUE(linked->result->updated->association_status->harwick_id_associated);
  EXPECT_FALSE(linked->result->updated->association_status->line_associated);

  // A mail result with keys reads as an empty result; nil as none.
  EXPECT_NE(Decode<PlayerSendTakeOverInfo::ResponseData>(FixtureBody("player/send_take_over_info", "with_keys"))->result,
            nullptr);
  EXPECT_EQ(Decode<PlayerSendTakeOverInfo::ResponseData>(Reply(Nil()))->result, nullptr);

  const auto own = Decode<PlayerGetByUID::ResponseData>(FixtureBody("player/get_by_uid"));
  ASSERT_TRUE(own && own->result && own->result->player_info);
  EXPECT_EQ(own->result->player_info->player_id, 1001);
  EXPECT_EQ(own->result->player_info->name, std::optional<std::string>("ヴァント"));
  EXPECT_EQ(Decode<PlayerGetByUID::ResponseData>(FixtureBody("player/get_by_uid", "nil"))->result, nullptr);

  const auto other = Decode<ConnectionDatas::PlayerGetByTargetUid::ResponseData>(FixtureBody("player/get_by_target_uid"));
  ASSERT_TRUE(other && other->result && other->result->player_info);
  EXPECT_EQ(other->result->player_info->player_id, 2002);
  const auto nobody = Decode<ConnectionDatas::PlayerGetByTargetUid::ResponseData>(
      FixtureBody("player/get_by_target_uid", "without_player"));
  ASSERT_TRUE(nobody && nobody->result);
  EXPECT_EQ(nobody->result->player_info, nullptr);
}

TEST(AccountRecordReading, TutorialReplies) {
  using Pack = std::vector<std::tuple<int32_t, bool, bool>>;
  const auto packs = [](const GachaSpin::PackList& list) {
    std::vector<Pack> out;
    if (list)
      for (const auto& pack : *list) {
        Pack cards;
        if (pack)
          for (const auto& card : *pack) cards.emplace_back(card->product_id, card->is_new, card->is_over);
        out.push_back(cards);
      }
    return out;
  };
  const auto pack = Decode<PlayerTutorialGacha::ResponseData>(FixtureBody("player/tutorial", "pack"));
  ASSERT_TRUE(pack && pack->result);
  EXPECT_EQ(pack->result->normal_sleeve_id, 3001);
  EXPECT_EQ(pack->result->rare_sleeve_id, 3002);
  EXPECT_EQ(pack->result->legend_sleeve_id, 3003);
  EXPECT_EQ(packs(pack->result->result_list),
            (std::vector<Pack>{{{100, true, false}, {101, false, true}}, {{205, true, false}}}));

  const auto noRare = Decode<PlayerTutorialGacha::ResponseData>(FixtureBody("player/tutorial", "pack_without_rare"));
  ASSERT_TRUE(noRare && noRare->result);
  EXPECT_EQ(noRare->result->rare_sleeve_id, 0);
  EXPECT_EQ(noRare->result->legend_sleeve_id, 3003);
  EXPECT_EQ(packs(noRare->result->result_list), (std::vector<Pack>{{}}));

  const auto empty = Decode<PlayerTutorialGacha::ResponseData>(FixtureBody("player/tutorial", "pack_empty"));
  ASSERT_TRUE(empty && empty->result && empty->result->result_list);
  EXPECT_TRUE(empty->result->result_list->empty());
  const auto nil = Decode<PlayerTutorialGacha::ResponseData>(FixtureBody("player/tutorial", "pack_nil"));
  ASSERT_TRUE(nil && nil->result);
  EXPECT_FALSE(nil->result->result_list.has_value());

  // A step report reads past the pack fields of a fuller reply.
  const auto step = Decode<PlayerTutorialUpdateStep::ResponseData>(FixtureBody("player/tutorial", "step_with_pack"));
  ASSERT_TRUE(step && step->result && step->result->updated && step->result->updated->t_tutorial);
  EXPECT_EQ(step->result->updated->t_tutorial->step, 12);

  const auto named = Decode<PlayerTutorialUpdateName::ResponseData>(FixtureBody("player/tutorial", "name_without_flag"));
  ASSERT_TRUE(named && named->result);
  EXPECT_FALSE(named->result->exist_ng_word);
  EXPECT_TRUE(Decode<PlayerTutorialUpdateName::ResponseData>(FixtureBody("player/tutorial", "ng_word"))
                  ->result->exist_ng_word);

  const auto full = Decode<PlayerTutorial::ResponseData>(FixtureBody("player/tutorial", "full"));
  ASSERT_TRUE(full && full->result);
  EXPECT_EQ(full->result->rare_sleeve_id, 4002);
  EXPECT_EQ(packs(full->result->result_list), (std::vector<Pack>{{{300, false, false}}}));
}

TEST(AccountRecordReading, SmsStoryAndRegistryReplies) {
  // The SMS results carry nothing: entries, an empty map and nil only differ as present or absent.
  EXPECT_NE(Decode<SendSMSVerification::ResponseData>(FixtureBody("smsv", "with_entries"))->result, nullptr);
  EXPECT_NE(Decode<ConfirmSMSVerification::ResponseData>(FixtureBody("smsvlogin"))->result, nullptr);
  EXPECT_EQ(Decode<ConfirmSMSVerification::ResponseData>(Reply(Nil()))->result, nullptr);

  const auto start = Decode<StoryStart::ResponseData>(FixtureBody("story/start"));
  ASSERT_TRUE(start && start->result);
  EXPECT_EQ(start->result->key, std::optional<std::string>("c2t-41"));
  EXPECT_FALSE(start->result->out_of_term);
  EXPECT_TRUE(Decode<StoryStart::ResponseData>(FixtureBody("story/start", "out_of_term"))->result->out_of_term);
  // "key" is not the field's key: skipped.
  const auto longKey = Decode<StoryStart::ResponseData>(FixtureBody("story/start", "long_key"));
  ASSERT_TRUE(longKey && longKey->result);
  EXPECT_FALSE(longKey->result->key.has_value());

  const auto end = Decode<StoryEnd::ResponseData>(FixtureBody("story/end"));
  ASSERT_TRUE(end && end->result);
  EXPECT_EQ(end->result->reward_type, 2);
  EXPECT_EQ(end->result->reward_id, 100);
  EXPECT_EQ(end->result->reward_num, 1);
  EXPECT_EQ(Decode<StoryEnd::ResponseData>(FixtureBody("story/end", "nil"))->result, nullptr);

  const auto switched = Decode<SwitchAccount::ResponseData>(FixtureBody("player/takeover"));
  ASSERT_TRUE(switched && switched->result && switched->result->updated && switched->result->updated->t_player);
  EXPECT_EQ(switched->result->updated->t_player->id, 3003);

  const auto ruzi = Decode<RuziRegistry::ResponseData>(FixtureBody("ruzi/registry"));
  ASSERT_TRUE(ruzi && ruzi->result);
  EXPECT_TRUE(ruzi->result->is_registry);
}

TEST(AccountRecordReading, TheInviteLinkInAnyKeyOrderAndNilAsAbsent) {
  const auto link = Decode<SDKInvite::ResponseData>(FixtureBody("sdk/invite"));
  ASSERT_TRUE(link && link->result);
  EXPECT_EQ(link->result->url, std::optional<std::string>("https://share.vantor.test/profile/1001"));
  EXPECT_EQ(Decode<SDKInvite::ResponseData>(FixtureBody("sdk/invite", "nil"))->result, nullptr);
  // The envelope first and the result last, with keys the record does not know on both levels.
  const Bytes reordered = Entries({{"jsonrpc", Str("2.0")}, {"extra", Int(7)}, {"id", Str("1")},
                                   {"result", Entries({{"note", Str("x")}, {"url", Str("https://a.test/b")}})}});
  const auto other = Decode<SDKInvite::ResponseData>(reordered);
  ASSERT_TRUE(other && other->result);
  EXPECT_EQ(other->result->url, std::optional<std::string>("https://a.test/b"));
  EXPECT_EQ(other->jsonrpc, std::optional<std::string>("2.0"));
  const auto nilUrl = Decode<SDKInvite::ResponseData>(Reply(Entries({{"url", Nil()}})));
  ASSERT_TRUE(nilUrl && nilUrl->result);
  EXPECT_FALSE(nilUrl->result->url.has_value());
}

TEST(AccountRecordReading, RankingReplies) {
  const auto rankPoint = Decode<RankingRankPoint::ResponseData>(FixtureBody("ranking/rank_point"));
  ASSERT_TRUE(rankPoint && rankPoint->result && rankPoint->result->ranking_list);
  ASSERT_EQ(rankPoint->result->ranking_list->size(), 2u);
  const auto& top = *rankPoint->result->ranking_list->at(0);
  EXPECT_EQ(top.rank, 1);
  EXPECT_EQ(top.point, (int64_t{1} << 31) + 5);
  ASSERT_TRUE(top.player_info);
  EXPECT_EQ(top.player_info->player_id, 5);
  ASSERT_TRUE(rankPoint->result->player_ranking && rankPoint->result->player_ranking->player_info);
  EXPECT_EQ(rankPoint->result->player_ranking->player_info->player_id, 1001);

  const auto pending = Decode<RankingRankPoint::ResponseData>(FixtureBody("ranking/rank_point", "unaggregated"));
  ASSERT_TRUE(pending && pending->result && pending->result->ranking_list);
  EXPECT_EQ(pending->result->unaggregated, 1);
  EXPECT_EQ(pending->result->ranking_list->size(), 1u);
  EXPECT_EQ(pending->result->player_ranking, nullptr);

  const auto playerPoint = Decode<RankingPlayerPoint::ResponseData>(FixtureBody("ranking/player_point"));
  ASSERT_TRUE(playerPoint && playerPoint->result && playerPoint->result->ranking_list);
  EXPECT_EQ(playerPoint->result->date, std::optional<std::string>("2026/12/27"));
  EXPECT_EQ(playerPoint->result->ranking_list->at(0)->point, int64_t{1} << 32);
  ASSERT_TRUE(playerPoint->result->player_ranking);
  EXPECT_EQ(playerPoint->result->player_ranking->rank, 31);

  const auto card = Decode<RankingCard::ResponseData>(FixtureBody("ranking/card"));
  ASSERT_TRUE(card && card->result && card->result->ranking_list);
  EXPECT_EQ(card->result->ranking_list->at(0)->m_card_id, 100);
  EXPECT_EQ(card->result->ranking_list->at(0)->rate, 12.5);
  EXPECT_EQ(card->result->ranking_list->at(1)->rate, 3.0);  // an integer on the wire

  const auto shared = Decode<RankingShared::ResponseData>(FixtureBody("ranking/shared"));
  ASSERT_TRUE(shared && shared->result && shared->result->ranking_list);
  EXPECT_EQ(shared->result->ranking_list->at(0)->point, 64);
  EXPECT_EQ(shared->result->player_ranking, nullptr);

  const auto org = Decode<RankingOrg::ResponseData>(FixtureBody("ranking/org"));
  ASSERT_TRUE(org && org->result && org->result->ranking_list);
  std::vector<std::pair<int32_t, double>> rates;
  for (const auto& entry : *org->result->ranking_list) rates.emplace_back(entry->org, entry->rate);
  EXPECT_EQ(rates, (std::vector<std::pair<int32_t, double>>{{1, 51.25}, {2, 0.1}, {3, 48.65}}));
}

TEST(AccountRecordReading, RatesTakeBothFloatWidthsAndPointsEveryIntegerWidth) {
  const Bytes float32 = {0xca, 0x41, 0x48, 0x00, 0x00};                          // 12.5
  const Bytes float64 = {0xcb, 0x40, 0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // 12.5
  for (const Bytes& rate : {float32, float64}) {
    const auto read = Decode<RankingCard::ResponseData>(
        Reply(Entries({{"ranking_list", Cat({Array(1), Entries({{"rate", rate}, {"rank", Int(4)}})})}})));
    ASSERT_TRUE(read && read->result && read->result->ranking_list);
    EXPECT_EQ(read->result->ranking_list->at(0)->rate, 12.5);
    EXPECT_EQ(read->result->ranking_list->at(0)->rank, 4);
    EXPECT_EQ(read->result->unaggregated, 0);
  }
  for (const auto& [value, form] : std::vector<std::pair<int64_t, IntForm>>{
           {7, IntForm::FixInt}, {200, IntForm::UInt8}, {(int64_t{1} << 31) + 5, IntForm::UInt32},
           {(int64_t{1} << 40), IntForm::Int64}}) {
    const auto read = Decode<RankingShared::ResponseData>(
        Reply(Entries({{"player_ranking", Entries({{"point", Int(value, form)}})}, {"unaggregated", Int(1)}})));
    ASSERT_TRUE(read && read->result && read->result->player_ranking);
    EXPECT_EQ(read->result->player_ranking->point, value);
    EXPECT_EQ(read->result->unaggregated, 1);
  }
}

// ---- writing and the registry

TEST(AccountRecordWriting, ResultsWriteTheirKeysInOrder) {
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(PlayerSendTakeOverInfo::Result{})), "80");
  EXPECT_EQ(Tests::HexBytes(Serializer::Serialize(SendSMSVerification::Result{})), "80");
  EXPECT_EQ(Written(SendSMSVerification::ResponseData{}),
            R"({"result":null,"jsonrpc":null,"id":null,"error":null,"app_error":null})");
  EXPECT_EQ(Written(StoryStart::Result{}), R"({"k":null,"out_of_term":false})");
  EXPECT_EQ(Written(StoryEnd::Result{}),
            R"({"reward_type":0,"reward_id":0,"reward_num":0,"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(PlayerUpdateName::Result{}),
            R"({"exist_ng_word":false,"not_enough_crystal":false,"updated":null,"deleted":null,)"
            R"("updated_missions":null})");
  EXPECT_EQ(Written(PlayerTutorial::Result{}),
            R"({"exist_ng_word":false,"normal_sleeve_id":0,"rare_sleeve_id":0,"legend_sleeve_id":0,)"
            R"("result_list":null,"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(SubTutorialRead::Result{}), R"({"updated":null,"deleted":null,"updated_missions":null})");
  SDKInvite::ResponseData invite;
  invite.result = std::make_shared<SDKInvite::Result>();
  invite.result->url = "https://s.test/1";
  EXPECT_EQ(Written(invite), R"({"result":{"url":"https://s.test/1"},"jsonrpc":null,"id":null,"error":null,)"
                             R"("app_error":null})");
  EXPECT_EQ(Written(GachaSpin::GachaSpinResult{7, true, false}), R"({"product_id":7,"is_new":true,"is_over":false})");
  EXPECT_EQ(Written(RankingRankPoint::Result{}), R"({"ranking_list":null,"player_ranking":null,"unaggregated":0})");
  EXPECT_EQ(Written(RankingPlayerPoint::Result{}),
            R"({"date":null,"ranking_list":null,"player_ranking":null,"unaggregated":0})");
  EXPECT_EQ(Written(RankingOrg::Result{}), R"({"date":null,"ranking_list":null,"unaggregated":0})");
  EXPECT_EQ(Written(RankingShared::UsedDeckShareRank{}), R"({"rank":0,"player_info":null,"point":0})");
  EXPECT_EQ(Written(RankingCard::UsedCardRank{1, 2, 0.5}), R"({"rank":1,"m_card_id":2,"rate":0.5})");
  EXPECT_EQ(Written(RankingOrg::OrgWinRank{3, 1.5}), R"({"org":3,"rate":1.5})");
}

TEST(AccountRecordWriting, TheStoryRecordsWriteNineKeysAndRestoreThree) {
  HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  auto start = std::make_shared<StoryStart>();
  auto request = std::make_shared<StoryStart::RequestData>();
  request->stage_id = 10001;
  request->m_event_id = 2;
  start->Request = request;
  start->RequestList = std::vector<std::optional<std::string>>{"a", std::nullopt};
  const std::vector<uint8_t> bytes = Serializer::Serialize(*start);
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(bytes).dump(),
            R"({"Request":{"stage_id":10001,"m_event_id":2},"RequestList":["a",null],"EncryptFlg":true,)"
            R"("HttpMethod":5,"Uri":"http://127.0.0.1:8080/rpc","Jsonrpc":"2.0","Id":"1","Method":"story/start",)"
            R"("BatchType":false})");
  const StoryStart read = Serializer::Deserialize<StoryStart>(bytes);
  ASSERT_NE(read.Request, nullptr);
  EXPECT_EQ(read.Request->ToJson().dump(), R"({"stage_id":10001,"m_event_id":2})");
  EXPECT_EQ(read.RequestList, start->RequestList);
  EXPECT_TRUE(read.EncryptFlg);

  // Unknown keys are skipped; the six properties are read and dropped.
  const Bytes other = Entries({{"Method", Str("other")}, {"Unknown", Entries({{"x", Int(1)}})}, {"EncryptFlg", True()}});
  const StoryEnd end = Serializer::Deserialize<StoryEnd>(other);
  EXPECT_EQ(end.Method(), "story/end");
  EXPECT_TRUE(end.EncryptFlg);
  EXPECT_EQ(end.Request, nullptr);
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(Serializer::Serialize(end)).at("Method"), "story/end");
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(AccountRecordWriting, TheRegistryHoldsEveryReplyResultAndEntry) {
  ExpectRegistered<PlayerUpdateIcon::ResponseData, PlayerUpdateIcon::Result, PlayerUpdateTitle::ResponseData,
                   PlayerUpdateTitle::Result, PlayerUpdateName::ResponseData, PlayerUpdateName::Result,
                   PlayerUpdateToken::ResponseData, PlayerUpdateToken::Result, PlayerUpdateDeviceId::ResponseData,
                   PlayerUpdateDeviceId::Result, PlayerReview::ResponseData>();
  ExpectRegistered<PlayerRegenerateTakeover::ResponseData, PlayerRegenerateTakeover::Result,
                   PlayerSendTakeOverInfo::ResponseData, PlayerSendTakeOverInfo::Result,
                   PlayerGetAssociation::ResponseData, PlayerGetAssociation::Result, PlayerGetByUID::ResponseData,
                   PlayerGetByUID::Result, ConnectionDatas::PlayerGetByTargetUid::ResponseData,
                   ConnectionDatas::PlayerGetByTargetUid::Result>();
  ExpectRegistered<PlayerTutorialUpdateStep::ResponseData, PlayerTutorialUpdateStep::Result,
                   PlayerTutorialUpdateName::ResponseData, PlayerTutorialUpdateName::Result,
                   PlayerTutorialGacha::ResponseData, PlayerTutorialGacha::Result, PlayerTutorial::ResponseData,
                   PlayerTutorial::Result, GachaSpin::GachaSpinResult>();
  ExpectRegistered<SendSMSVerification::ResponseData, SendSMSVerification::Result,
                   ConfirmSMSVerification::ResponseData, ConfirmSMSVerification::Result, SwitchAccount::ResponseData,
                   SwitchAccount::Result, RuziRegistry::ResponseData, RuziRegistry::Result,
                   SDKInvite::ResponseData, SDKInvite::Result>();
  ExpectRegistered<StoryStart, StoryEnd, StoryStart::ResponseData, StoryStart::Result, StoryEnd::ResponseData,
                   StoryEnd::Result, SubTutorialRead::ResponseData, SubTutorialRead::Result>();
  ExpectRegistered<RankingRankPoint::ResponseData, RankingRankPoint::Result, RankingRankPoint::RankPointRank,
                   RankingPlayerPoint::ResponseData, RankingPlayerPoint::Result, RankingPlayerPoint::PlayerPointRank,
                   RankingCard::ResponseData, RankingCard::Result, RankingCard::UsedCardRank,
                   RankingShared::ResponseData, RankingShared::Result, RankingShared::UsedDeckShareRank,
                   RankingOrg::ResponseData, RankingOrg::Result, RankingOrg::OrgWinRank>();
}

// ---- the SUCCESS entry: which replies reach the player data

class AccountRecordCallbacks : public MergeTraceFixture {};

TEST_F(AccountRecordCallbacks, WhichRepliesMergeAndWhen) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method, fixture;
    bool withSender;
    std::vector<std::string> trace;
  };
  const std::vector<Case> cases = {
      {"takeover: read, never merged", [] { return std::make_shared<SwitchAccount>(); }, "player/takeover", "default",
       true, {"sender 1001x1; read"}},
      {"ad/associate_id under the sender's SUCCESS", [] { return std::make_shared<PlayerUpdateDeviceId>(); },
       "ad/associate_id", "default", true, {"sender 1001x1; read"}},
      {"ad/associate_id without a sender merges", [] { return std::make_shared<PlayerUpdateDeviceId>(); },
       "ad/associate_id", "default", false, {"notify 1001x999;"}},
      {"story/start: marked, but a plain result", [] { return std::make_shared<StoryStart>(); }, "story/start",
       "default", true, {"sender 1001x1; read"}},
      {"story/end merges after the sender", [] { return std::make_shared<StoryEnd>(); }, "story/end", "default", true,
       {"sender 1001x1; read", "notify 1001x1;3001x41;"}},
      {"story/end without a result", [] { return std::make_shared<StoryEnd>(); }, "story/end", "nil", true,
       {"sender 1001x1; read"}},
      {"regenerate_takeover merges after the sender", [] { return std::make_shared<PlayerRegenerateTakeover>(); },
       "player/regenerate_takeover", "without_credentials", true, {"sender 1001x1; read", "notify 1001x501;"}},
      {"update_name refused: nothing changes", [] { return std::make_shared<PlayerUpdateName>(); },
       "player/update_name", "ng_word", true, {"sender 1001x1; read", "notify 1001x1;"}},
      {"tutorial name refused", [] { return std::make_shared<PlayerTutorialUpdateName>(); }, "player/tutorial",
       "ng_word", true, {"sender 1001x1; read", "notify 1001x1;"}},
      {"update_name accepted", [] { return std::make_shared<PlayerUpdateName>(); }, "player/update_name", "default",
       true, {"sender 1001x1; read", "notify 1001x1;2001x11900;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataManager::SetPlayerDataSet(ReplyTests::Items({ReplyTests::Item(1001, 1)}));
    trace.clear();
    Succeed(c.make(), c.method, c.fixture, c.withSender);
    EXPECT_EQ(trace, c.trace);
  }
}

TEST_F(AccountRecordCallbacks, NewTakeOverCredentialsReachThePlayerDataAndNoText) {
  auto set = PlayerDataManager::GetPlayerDataSet();
  set->take_over_info = std::make_shared<PlayerData::TakeOverInfo>(PlayerData::TakeOverInfo{"TKOLD", "pw-old"});
  Succeed(std::make_shared<PlayerRegenerateTakeover>(), "player/regenerate_takeover", "default", true);
  const auto after = PlayerDataManager::GetPlayerDataSet();
  ASSERT_TRUE(after && after->take_over_info);
  EXPECT_EQ(after->take_over_info->id, std::optional<std::string>("TKNEW0001"));
  EXPECT_EQ(after->take_over_info->pw, std::optional<std::string>("pw-new-7f3k"));
  EXPECT_EQ(after->take_over_info->ToString(), "id:*** pw:***");

  // A reply without the member leaves the credentials that were there.
  Succeed(std::make_shared<PlayerRegenerateTakeover>(), "player/regenerate_takeover", "without_credentials", false);
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->take_over_info->id, std::optional<std::string>("TKNEW0001"));
  for (const auto& line : host.log().lines())
    for (const char* secret : {"TKNEW0001", "pw-new-7f3k", "TKOLD", "pw-old"})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

}  // namespace
}  // namespace Vantor::ApiTests
