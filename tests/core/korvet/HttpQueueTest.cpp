/*
 * Drives the Http queue with a transfer that ends when a test says so, and checks when requests
 * start, finish, time out and are released. A test enqueues a ScriptedRequest, advances the engine
 * host and reads the counters and event texts collected in the shared Tally. Fixed steps move
 * requests from queue() to connecting() and free places, while frames let a running transfer see
 * that it is complete or out of time, so the order of FixedSteps and Frame calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/Http.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace http_queue_test {

using Korvet::Network::URL;
using Korvet::Network::Http::Config;
using Korvet::Network::Http::Http;
using Korvet::Network::Http::IEventListener;
using Korvet::Network::Http::Request;
using Korvet::Network::Http::RequestHeader;
using Korvet::Network::Http::RequestSetting;

struct Tally {
  int started = 0;
  int handled = 0;
  int timedOut = 0;
  std::vector<std::string> events;
};

// A transfer that runs until the test lets it complete.
class ScriptedRequest : public eng::ComponentT<ScriptedRequest, Request> {
 public:
  std::shared_ptr<Tally> tally;
  bool complete = false;

 protected:
  eng::Task Execute(std::shared_ptr<RequestSetting>) override {
    // Counted before the first suspension, so a test can read the new value right after the step
    // or the Retry() call that starts the transfer.
    ++tally->started;
    auto done = [this] { return complete; };
    co_await eng::Until{done};
  }
  void HandleResponse() override {
    ++tally->handled;
    // Passes the completion on to listeners and callbacks; the test that compares tally->events
    // depends on it.
    NotifyCompletedEvent();
  }
  void OnTimeout() override { ++tally->timedOut; }
};

class Listener : public IEventListener {
 public:
  explicit Listener(std::vector<std::string>& events) : events_(events) {}
  void OnCompleted(Request& sender) override { events_.push_back("listener " + sender.id()); }

 private:
  std::vector<std::string>& events_;
};

class HttpQueueTest : public ::testing::Test {
 public:
  HttpQueueTest() {
    http = &eng::CreateObject("Http").AddComponent<Http>();
    host.Frame();
  }

  ScriptedRequest* Make(float timeout = 100.0f, std::string id = {}) {
    ScriptedRequest* r = Request::Create<ScriptedRequest>();
    // Has to be set before the request is enqueued, because Execute dereferences it. The long
    // default timeout keeps requests from expiring in tests that are not about timeouts, and an
    // empty id leaves the type name as the id.
    r->tally = tally;
    auto setting = RequestSetting::Create(Config::Verb::Get, URL::Create("https", "example.test", "", "api"),
                                          RequestHeader::Create());
    setting->SetTimeout(timeout);
    r->Setup(setting);
    if (!id.empty()) r->SetId(std::move(id));
    return r;
  }
  // Queued, then started at once by the next fixed step.
  ScriptedRequest* Started(float timeout) {
    // One step starts one request from the head of the queue, so the returned request is running
    // only if nothing waits ahead of it and fewer than five are connected.
    ScriptedRequest* r = Make(timeout);
    http->Enqueue(r);
    host.FixedSteps(1);
    return r;
  }

  eng::testing::Host host;
  Http* http = nullptr;
  std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

TEST_F(HttpQueueTest, IdIsTheFullTypeNameAndNamesTheObject) {
  ScriptedRequest* r = Make();
  EXPECT_EQ(r->id(), "http_queue_test::ScriptedRequest");
  EXPECT_EQ(r->sceneObject().name(), "http_queue_test::ScriptedRequest");
  EXPECT_TRUE(r->IsMatchId("http_queue_test::ScriptedRequest"));
}

TEST_F(HttpQueueTest, StartsOnePerFixedStepUpToFiveThenTheSixthAfterOneFinishes) {
  std::vector<ScriptedRequest*> requests;
  for (int i = 0; i < 7; ++i) {
    requests.push_back(Make());
    http->Enqueue(requests.back());
  }
  for (int step = 1; step <= 5; ++step) {
    host.FixedSteps(1);
    EXPECT_EQ(tally->started, step);
    EXPECT_EQ(http->connecting().Count(), step);
  }
  // All five places are taken, so further steps start nothing and 7 - 5 = 2 requests stay queued.
  host.FixedSteps(3);
  EXPECT_EQ(tally->started, 5);
  EXPECT_EQ(http->queue().Count(), 2);

  requests[2]->complete = true;
  host.Frame();  // the transfer ends; its place is freed only by the next step
  EXPECT_EQ(tally->handled, 1);
  EXPECT_TRUE(requests[2]->IsFinish());
  EXPECT_EQ(tally->started, 5);
  // A single step both frees the finished place and fills it again: 5 - 1 + 1 = 5 connected, and
  // the queue drops from 2 to 1.
  host.FixedSteps(1);
  EXPECT_EQ(tally->started, 6);
  EXPECT_EQ(http->connecting().Count(), 5);
  EXPECT_EQ(http->queue().Count(), 1);
}

TEST_F(HttpQueueTest, FinishedRequestIsReleasedByTheNextStep) {
  ScriptedRequest* r = Started(100.0f);
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  eng::Ref<ScriptedRequest> ref = r;
  r->complete = true;
  host.Frame();
  EXPECT_TRUE(ref);
  host.FixedSteps(1);
  host.Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(http->connecting().Count(), 0);
}

TEST_F(HttpQueueTest, ExactlyOneOfResponseAndTimeout) {
  struct Case {
    const char* name;
    int completeAfterFrames;  // -1: never
    int handled;
    int timedOut;
  };
  const Case cases[] = {
      {"slow transfer", -1, 0, 1},
      {"quick transfer", 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each request holds its own pointer to a tally, so a leftover from the previous case would
    // count into the old one and not disturb this case.
    tally = std::make_shared<Tally>();
    ScriptedRequest* r = Started(0.1f);
    eng::Ref<ScriptedRequest> ref = r;
    // Thirty frames have to span the 0.1 timeout, or the slow case would end with timedOut still
    // 0. Its -1 matches no frame number, so the loop leaves that transfer incomplete. The ref is
    // tested first because the request may already be destroyed.
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == c.completeAfterFrames && ref) ref->complete = true;
      host.Frame();
    }
    // A late completion of the timed-out transfer must not reach the response either.
    if (ref) ref->complete = true;
    host.Frames(3);
    EXPECT_EQ(tally->handled, c.handled);
    EXPECT_EQ(tally->timedOut, c.timedOut);
    http->Abort();
    host.Frame();
  }
}

TEST_F(HttpQueueTest, RequestAbortedWhileQueuedIsDroppedAtTheHead) {
  ScriptedRequest* dropped = Make(100.0f, "drop");
  ScriptedRequest* kept = Make(100.0f, "keep");
  http->Enqueue(dropped);
  http->Enqueue(kept);
  // The aborted request counts as finished at once but still holds the head of the queue. The next
  // step is spent on dropping it, so "keep" starts one step later.
  http->AbortIsExisted("drop");
  EXPECT_TRUE(http->IsRequestFinished("drop"));
  EXPECT_FALSE(http->IsRequestFinished("keep"));

  host.FixedSteps(1);  // the head is gone: this step starts nothing
  EXPECT_EQ(tally->started, 0);
  EXPECT_EQ(http->connecting().Count(), 0);
  EXPECT_EQ(http->queue().Count(), 1);
  host.FixedSteps(1);
  EXPECT_EQ(tally->started, 1);
  EXPECT_TRUE(kept->IsMatchId("keep"));
  EXPECT_EQ(http->connecting().Select("keep").size(), 1u);
}

TEST_F(HttpQueueTest, AbortedRunningRequestFreesItsPlaceByTheNextStep) {
  // Four requests plus the victim fill the five places, which forces the sixth to wait.
  for (int i = 0; i < 4; ++i) Started(100.0f);
  ScriptedRequest* victim = Make(100.0f, "victim");
  http->Enqueue(victim);
  host.FixedSteps(1);
  ASSERT_EQ(http->connecting().Count(), 5);
  http->Enqueue(Make());
  host.FixedSteps(1);
  EXPECT_EQ(tally->started, 5);

  http->AbortIsExisted("victim");
  EXPECT_TRUE(http->IsRequestFinished("victim"));
  // Unlike an aborted entry in the queue, an aborted running request costs no extra step: its
  // place is freed and given to the waiting request in the same one.
  host.FixedSteps(1);
  EXPECT_EQ(tally->started, 6);
  EXPECT_EQ(http->connecting().Count(), 5);
  EXPECT_TRUE(http->queue().IsEmpty());
}

TEST_F(HttpQueueTest, AbortAndClearQueueEndEverything) {
  std::vector<eng::Ref<ScriptedRequest>> refs;
  for (int i = 0; i < 2; ++i) refs.emplace_back(Started(100.0f));
  for (int i = 0; i < 3; ++i) {
    refs.emplace_back(Make());
    http->Enqueue(refs.back().get());
  }
  http->Abort();
  host.Frame();
  for (const auto& r : refs) EXPECT_FALSE(r);
  EXPECT_EQ(http->connecting().Count(), 0);
  EXPECT_TRUE(http->queue().IsEmpty());
  // With no request connected, any entry that had survived Abort() would start here and raise the
  // count above 2.
  host.FixedSteps(2);
  EXPECT_EQ(tally->started, 2);
  EXPECT_EQ(tally->handled + tally->timedOut, 0);
}

// A caller that polls by id therefore cannot tell a mistyped id from a completed request.
TEST_F(HttpQueueTest, UnknownIdCountsAsFinished) { EXPECT_TRUE(http->IsRequestFinished("never.enqueued")); }

TEST_F(HttpQueueTest, CompletionReachesListenersOnceThenCallbacksInOrder) {
  ScriptedRequest* r = Make(100.0f, "req");
  Listener listener(tally->events);
  r->AddListener(&listener);
  // Registers the same listener again together with a null entry; the single "listener req" below
  // shows that the repeat adds no second call and the null is skipped.
  r->AddListener(std::vector<IEventListener*>{&listener, nullptr});
  r->Setting()->RegisterCompleteCallback([this](Request& sender) { tally->events.push_back("first " + sender.id()); });
  r->Setting()->RegisterCompleteCallback([this](Request&) { tally->events.push_back("second"); });
  http->Enqueue(r);
  host.FixedSteps(1);
  r->complete = true;
  host.Frame();
  EXPECT_EQ(tally->events, (std::vector<std::string>{"listener req", "first req", "second"}));
}

TEST_F(HttpQueueTest, RetryRunsTheTransferAgainAfterStandby) {
  ScriptedRequest* r = Started(100.0f);
  r->RetryStandby();
  EXPECT_FALSE(r->IsFinish());
  r->Retry();
  // Read without a frame in between, so Retry() itself starts the second run. Both runs wait on
  // the same flag, hence one handled response also shows that the first run no longer reports.
  EXPECT_EQ(tally->started, 2);
  r->complete = true;
  host.Frame();
  EXPECT_EQ(tally->handled, 1);
}

TEST(ConnectingListTest, LimitIsAtLeastOneAndAFullListIgnoresMore) {
  Korvet::Network::Http::ConnectingList list(0);
  EXPECT_EQ(list.Limit(), 1);
  list.SetLimit(-3);
  EXPECT_EQ(list.Limit(), 1);
  list.SetLimit(2);
  eng::testing::Host host;
  auto* a = Request::Create<ScriptedRequest>();
  auto* b = Request::Create<ScriptedRequest>();
  auto* c = Request::Create<ScriptedRequest>();
  list.Add(a);
  list.Add(b);
  // The third Add on a list limited to two is dropped without an exception, and the count stays at
  // 2.
  list.Add(c);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(list.IsFull());
}

}  // namespace http_queue_test
