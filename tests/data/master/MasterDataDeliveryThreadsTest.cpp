/*
 * Runs the delivery of master data over real HTTP between two local peers. The API peer answers a
 * call with a data version and a URL, the download peer serves that file, and after the install
 * the call is sent again. Each test prepares a download, announces it with SetDataVersion, sends,
 * and then waits in real time with RunReal. The results are read from the stored set and version,
 * from the request logs of both peers and from the state of the sequence, which is registered as
 * the error handler.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ApiPeer.h"
#include "DownloadPeer.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "net/Serializer.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/RealTime.h"

namespace {

using download_peer::Fault;
using seqbase_test::BaseWorld;
using seqbase_test::OpenRecord;
using seqbase_test::Probe;
using seqbase_test::PromptScreen;
using Vantor::MasterDataManager;
using S = Vantor::ResponseStatus;

// A sequence world whose requests go over real HTTP to the local API peer, which names downloads of the
// local download peer.
struct Delivery {
  Delivery() : world(&host) {
    api.Start();
    downloads.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::Serializer::RegistResolver();
    // The address is read from the API peer only after it has been started.
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    MasterDataManager::Create();
    seq = &world.Make();
    world.http->SetErrorHandler(seq);
  }
  // A destructor's body runs before the members are destroyed, so both peers stop while the host
  // and the world still exist.
  ~Delivery() {
    api.Stop();
    downloads.Stop();
  }

  bool RunReal(const std::function<bool()>& done, double limitSeconds = 15) {
    return Vantor::testkit::RunReal(host, done, limitSeconds);
  }

  // Sends a request as a feature would, counting its successes.
  std::shared_ptr<OpenRecord> Send(std::optional<std::map<std::string, std::string>> headers = std::nullopt) {
    auto record = std::make_shared<OpenRecord>();
    // Only a successful answer counts here. The first answer, which just names a data version,
    // adds nothing, so a call that is sent twice still gives one success.
    record->SetCallbackResult(S::SUCCESS, [this](Vantor::HKWWW&, S) { ++successes; });
    world.http->NoAuthWWW(record, std::move(headers));
    return record;
  }

  std::vector<api_peer::LoggedRequest> Calls() const { return api.Requests(); }
  // An empty header value may travel as no header at all; both read as "".
  static std::string Header(const api_peer::LoggedRequest& call, const std::string& name) {
    auto it = call.headers.find(name);
    return it == call.headers.end() ? std::string() : it->second;
  }

  // Declared before world, which is constructed with its address: members are built in this order
  // and destroyed in reverse, so the host outlives the world.
  eng::testing::Host host;
  BaseWorld world;
  api_peer::ApiPeer api;
  download_peer::DownloadPeer downloads;
  Probe* seq = nullptr;
  int successes = 0;
};

TEST(MasterDataDelivery, AFreshStartDownloadsInstallsAndSendsTheCallAgain) {
  Delivery d;
  const download_peer::Download download = d.downloads.Prepare();
  d.api.SetDataVersion(download.version, download.url);
  d.Send();

  ASSERT_TRUE(d.RunReal([&] { return d.successes > 0; }));
  // A condition that is never true makes this a plain wait. The extra 0.2 s gives a surplus
  // success or request time to show up before the counts are checked.
  d.RunReal([] { return false; }, 0.2);
  EXPECT_EQ(d.successes, 1);
  EXPECT_EQ(MasterDataManager::GetVersion(), download.version);
  ASSERT_NE(MasterDataManager::MasterDataSet(), nullptr);
  // Finding a card by id shows that the set was decoded and indexed, not merely stored.
  EXPECT_NE(MasterDataManager::MasterDataSet()->GetCard(2), nullptr);
  EXPECT_TRUE(d.host.log().Contains("Master Data Url: " + download.url));

  const auto calls = d.Calls();
  // The first call carries no data version and the second carries the one just installed, while
  // the form is the same: the original request is repeated, with only its version brought up to
  // date.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(Delivery::Header(calls[0], "x-data-version"), "");
  EXPECT_EQ(Delivery::Header(calls[1], "x-data-version"), download.version);
  EXPECT_EQ(calls[0].form, calls[1].form);

  const auto gets = d.downloads.Requests();
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].method, "GET");
  EXPECT_EQ(gets[0].body, "");
  // The download host is not the API host: no account headers go there.
  for (const char* secret : {"x-token", "x-uuid", "x-password"}) EXPECT_EQ(gets[0].headers.count(secret), 0u) << secret;
  // A successful delivery stays out of the player's way: no change of sequence is asked for and no
  // dialog is shown.
  EXPECT_FALSE(d.world.Requested());
  EXPECT_EQ(d.world.ui->Count(Vantor::UIType::SystemDialog), 0);
}

TEST(MasterDataDelivery, ABadDownloadShowsTheDialogGoesToTitleAndKeepsTheOldSet) {
  struct Case {
    const char* name;
    Fault fault;
  };
  const std::vector<Case> cases = {
      {"upper-case version", Fault::UpperCaseVersion}, {"digest over the gzip bytes", Fault::DigestOverGzip},
      {"not gzip", Fault::NotGzip},                    {"truncated gzip", Fault::TruncatedGzip},
      {"undecodable document", Fault::Undecodable},    {"duplicate card id", Fault::DuplicateCardId},
      {"HTTP 404", Fault::Http404},                    {"HTTP 500", Fault::Http500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each row, so the request logs, the success count and the requested sequence
    // start empty.
    Delivery d;
    d.world.texts->texts["Download_GetMasterDataFailed"] = "取得失敗";
    auto old = std::make_shared<MasterData::MasterDataSet>();
    // An old set and version are put in place first, because with an empty manager "kept" and
    // "never installed" would look the same.
    MasterDataManager::SetMasterDataSet(old);
    MasterDataManager::SetVersion("old");
    const download_peer::Download download = d.downloads.Prepare(c.fault);
    d.api.SetDataVersion(download.version, download.url);
    d.Send();

    PromptScreen* dialog = nullptr;
    // The condition also stores the dialog it finds, so the pointer is ready for Close once the
    // wait succeeds.
    ASSERT_TRUE(d.RunReal([&] { return (dialog = d.world.ui->Last(Vantor::UIType::SystemDialog)) != nullptr; }));
    // Checked here with the dialog open and again after the move to the title, so a late install
    // would be caught too.
    EXPECT_EQ(MasterDataManager::MasterDataSet(), old);
    EXPECT_EQ(MasterDataManager::GetVersion(), "old");
    dialog->Close(false);
    ASSERT_TRUE(d.RunReal([&] { return d.world.Requested().has_value(); }));
    EXPECT_EQ(d.world.Requested()->nextSequenceType, Vantor::SequenceType::Title);
    EXPECT_TRUE(d.seq->state().IsTerm());
    d.RunReal([] { return false; }, 0.2);
    // One API call and one download: neither the failed file nor the original request is tried
    // again.
    EXPECT_EQ(d.Calls().size(), 1u);
    EXPECT_EQ(d.downloads.RequestCount(), 1u);
    EXPECT_EQ(d.successes, 0);
    EXPECT_EQ(MasterDataManager::MasterDataSet(), old);
    EXPECT_EQ(MasterDataManager::GetVersion(), "old");
  }
}

TEST(MasterDataDelivery, RequestsAnsweredTogetherShareOneDownloadAndEachGoesAgainOnce) {
  Delivery d;
  // The delay holds the download open, so that the second request is answered while the first
  // one's download is still under way.
  const download_peer::Download download = d.downloads.Prepare(Fault::Delay, 300);
  d.api.SetDataVersion(download.version, download.url);
  d.Send();
  d.Send(std::map<std::string, std::string>{{"X-EXTRA", "kept"}});

  ASSERT_TRUE(d.RunReal([&] { return d.successes == 2; }));
  d.RunReal([] { return false; }, 0.3);
  EXPECT_EQ(d.successes, 2);
  EXPECT_EQ(d.downloads.RequestCount(), 1u);
  const auto calls = d.Calls();
  // Two requests, each sent once before the install and once after it, make four calls for a
  // single download.
  ASSERT_EQ(calls.size(), 4u);
  int withExtra = 0, resent = 0;
  for (const auto& call : calls) {
    // The header is sent as X-EXTRA but looked up in lower case, as the peer's log is for the
    // other headers.
    if (call.headers.count("x-extra") && call.headers.at("x-extra") == "kept") ++withExtra;
    // Only calls sent after the install can carry the new version, so this counts the repeats.
    if (Delivery::Header(call, "x-data-version") == download.version) ++resent;
  }
  EXPECT_EQ(withExtra, 2);  // first send and re-send
  EXPECT_EQ(resent, 2);
  EXPECT_EQ(MasterDataManager::GetVersion(), download.version);
}

TEST(MasterDataDelivery, ADataVersionReplyWithOneTextEndsAtTheTitle) {
  Delivery d;
  d.world.texts->texts["Common_Connection_UndefinedFailed"] = "不明なエラー";
  const download_peer::Download download = d.downloads.Prepare();
  d.api.SetDataVersion(download.version, download.url, true);
  d.Send();

  ASSERT_TRUE(d.RunReal([&] { return BaseWorld::StateOf(*d.seq) == Probe::State::ToTitle; }));
  ASSERT_TRUE(d.seq->systemDialogData);
  EXPECT_EQ(d.seq->systemDialogData->messageLabel, "不明なエラー");
  // The reply does announce a version and a URL, yet the sequence goes to the title with the
  // general error text and the file is never requested.
  EXPECT_EQ(d.downloads.RequestCount(), 0u);
  EXPECT_EQ(d.successes, 0);
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
}

}  // namespace
