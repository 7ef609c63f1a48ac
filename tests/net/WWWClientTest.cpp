/*
 * Exercises the life of a WWWClient from building its request to disposal, with a fake transport
 * in place of the network. MakeClient attaches handlers that count into a shared Seen; Request
 * sends at once, and host frames then carry the task to done, fail or timeout, followed by the
 * dispose handler. Cancelling, stopping the task or using an unsupported method skips those three
 * endings but still disposes. HttpClientQueue relies on that: its next entry is started from the
 * dispose handler. The remaining tests cover header checks and the MessagePack form of HttpMethod.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/HttpClientQueue.h"
#include "net/Serializer.h"
#include "net/WWWClient.h"
#include "net/WWWClientResponse.h"
#include "net/WWWKitFormatters.h"
#include "net/msgpack/GeneratedResolver.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace WWWKit {
namespace {

using eng::LogType;
using eng::testing::Host;
using Method = WWWClient::HttpMethod;
using plat::web::FakeReply;

constexpr const char* kApiUrl = "http://127.0.0.1/api";

// What the four handlers saw; shared with the handlers so it outlives any task.
struct Seen {
  int done = 0, fail = 0, timeout = 0, dispose = 0;
  std::shared_ptr<WWWClientResponse> response;
  std::string body;  // read in the handler: Dispose releases it
  // Counts are summed, so "done" also proves that the handler ran once and that neither of the
  // other two ran. Disposal is left out because it accompanies the endings.
  std::string Ending() const {
    if (done + fail + timeout > 1) return "several";
    return done ? "done" : fail ? "fail" : timeout ? "timeout" : "none";
  }
};

// The null first argument means no behaviour owns the task. The 20 s time-out set here is the
// limit that the 19.9 and 20.0 cases of the endings test are measured against.
std::shared_ptr<WWWClient> MakeClient(const std::shared_ptr<Seen>& seen, Method method = Method::POST,
                                      std::string url = kApiUrl) {
  auto client = std::make_shared<WWWClient>(nullptr, std::move(url), method);
  client->SetTimeout(20);
  client->OnDone([seen](std::shared_ptr<WWWClientResponse> r) {
    ++seen->done;
    seen->body = r->GetResponseText();
    seen->response = std::move(r);
  });
  client->OnFail([seen](std::shared_ptr<WWWClientResponse> r) {
    ++seen->fail;
    seen->response = std::move(r);
  });
  client->OnTimeout([seen] { ++seen->timeout; });
  client->OnDispose([seen] { ++seen->dispose; });
  return client;
}

// Waits for disposal and not for an ending, since disposal also comes when a done handler throws
// or no ending is called.
bool Finished(const Seen& seen) { return seen.dispose > 0; }

std::string Text(const plat::web::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(WWWClient, RequestIsSentInsideRequestWithTheHeadersInOrderAndTheTimeOut) {
  Host host;
  host.web().Route("*", kApiUrl, FakeReply::Text(200, "ok"));
  auto seen = std::make_shared<Seen>();
  auto client = MakeClient(seen);
  client->AddHeader("X-B", "2");
  client->AddHeader("X-A", "1");
  client->Request();
  // No frame has run yet, so this holds only if Request sends synchronously. ASSERT stops the test
  // before last() is used on an empty list.
  ASSERT_EQ(host.web().requests().size(), 1u);
  const auto& sent = host.web().last();
  // At least two, since other headers may be sent too; the ones added by the caller must come
  // first and in the order they were added, not sorted by name.
  ASSERT_GE(sent.headers.size(), 2u);
  EXPECT_EQ(sent.headers.items()[0], (plat::web::Headers::Pair{"X-B", "2"}));
  EXPECT_EQ(sent.headers.items()[1], (plat::web::Headers::Pair{"X-A", "1"}));
  EXPECT_EQ(sent.timeoutSeconds, 20);
  ASSERT_TRUE(host.RunUntil([&] { return Finished(*seen); }));
  EXPECT_EQ(seen->Ending(), "done");
  EXPECT_EQ(seen->body, "ok");
}

TEST(WWWClient, BuildsTheWebRequestByMethod) {
  struct Case {
    Method method;
    bool form = false, sections = false;
    std::string wireMethod, contentTypePrefix;
  };
  // Fields added to a GET do not reach its body. A POST without data still goes out as an empty
  // url-encoded form, multipart sections take precedence over form fields, and PUT travels as POST
  // on the wire.
  const Case cases[] = {
      {Method::GET, true, false, "GET", ""},
      {Method::GET_Texture, false, false, "GET", ""},
      {Method::GET_AssetBundle, false, false, "GET", ""},
      {Method::GET_AudioClip, false, false, "GET", ""},
      {Method::POST, false, false, "POST", "application/x-www-form-urlencoded"},
      {Method::POST, true, false, "POST", "application/x-www-form-urlencoded"},
      {Method::POST, true, true, "POST", "multipart/form-data"},
      {Method::PUT, true, true, "POST", "multipart/form-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " form " << c.form << " sections "
                                      << c.sections);
    // A fresh host per case keeps the request list at one entry, so last() belongs to the case
    // being checked.
    Host host;
    host.web().Route("*", kApiUrl, FakeReply::Text(200, "payload"));
    auto seen = std::make_shared<Seen>();
    auto client = MakeClient(seen, c.method);
    if (c.form) {
      client->AddData("a", "1");
      client->AddData("b", "x y");
    }
    if (c.sections) {
      client->AddDataToMultipartForm("t", "v");
      client->AddBinaryData("d", plat::web::Bytes{1, 2});
      client->AddBinaryData("f", plat::web::Bytes{3}, "f.bin", "application/x-test");
    }
    client->Request();
    ASSERT_EQ(host.web().requests().size(), 1u);
    const auto& sent = host.web().last();
    EXPECT_EQ(sent.method, c.wireMethod);
    // Compares the start only, because a multipart content type goes on with a boundary. The empty
    // prefix of the GET rows matches anything.
    EXPECT_EQ(sent.contentType().substr(0, c.contentTypePrefix.size()), c.contentTypePrefix);
    if (c.wireMethod == "GET") {
      EXPECT_TRUE(sent.body.empty());
    } else if (c.sections) {
      const auto sections = sent.Sections();
      ASSERT_EQ(sections.size(), 3u);  // the form's fields are not sent
      EXPECT_EQ(sections[0].name, "t");
      EXPECT_EQ(Text(sections[0].data), "v");
      EXPECT_EQ(sections[1].name, "d");
      EXPECT_EQ(sections[1].data, (plat::web::Bytes{1, 2}));
      EXPECT_EQ(sections[2].fileName, "f.bin");
      EXPECT_EQ(sections[2].contentType, "application/x-test");
    } else {
      // Order matters in this comparison: "a" was added before "b". The value "x y" must also
      // survive encoding and decoding with its space.
      const std::vector<std::pair<std::string, std::string>> fields =
          c.form ? std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "x y"}}
                 : std::vector<std::pair<std::string, std::string>>{};
      EXPECT_EQ(sent.FormFields(), fields);
    }
    ASSERT_TRUE(host.RunUntil([&] { return Finished(*seen); }));
    ASSERT_EQ(seen->Ending(), "done");
    EXPECT_EQ(seen->body, "payload");
  }
}

TEST(WWWClient, EndingsByCodeAndElapsedRealTime) {
  struct Case {
    const char* name;
    FakeReply reply;
    double after;  // seconds of real time in the frame the reply arrives
    std::string ending;
  };
  // The limit is inclusive: with code 0, 19.9 s is a failure and 20.0 s a time-out. A real status
  // such as 504 is a failure however late it comes, so elapsed time counts only when there is no
  // code.
  const Case cases[] = {
      {"code 0 before the time-out", FakeReply::Error().After(1), 19.9, "fail"},
      {"code 0 once the time-out has passed", FakeReply::Error().After(1), 20.0, "timeout"},
      {"no answer: the request's own time-out", FakeReply::Stall(), 20.0, "timeout"},
      {"504 after the time-out", FakeReply::Text(504, "gateway").After(1), 20.0, "fail"},
      {"404", FakeReply::Text(404, "missing").After(1), 1.0, "fail"},
      {"200", FakeReply::Text(200, "ok").After(1), 1.0, "done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host host;
    // A client that measured from zero would see 24.9 s in the first case and report a time-out
    // where a failure is expected.
    host.Frame(5.0);  // the start time is the engine's real time, not 0
    host.web().Route("*", kApiUrl, c.reply);
    auto seen = std::make_shared<Seen>();
    auto client = MakeClient(seen);
    client->Request();
    host.Frame(c.after);
    // Two further frames give the task room to finish; the dispose count of exactly one then also
    // shows that nothing repeats.
    host.Frames(2);
    EXPECT_EQ(seen->Ending(), c.ending);
    EXPECT_EQ(seen->dispose, 1);
    EXPECT_TRUE(client->IsDisposed());
    if (c.ending != "done") {
      // Error and stalled replies carry no status, so the log is expected to name code 0 for them.
      const std::string code = c.reply.kind == FakeReply::Kind::Respond ? std::to_string(c.reply.code) : "0";
      EXPECT_TRUE(host.log().Contains("error responseCode: " + code));
    }
    if (c.ending == "fail") {
      // Read only for "fail": the timeout handler receives no response, so seen->response is still
      // null after a time-out.
      EXPECT_EQ(seen->response->GetResponseCode(), c.reply.kind == FakeReply::Kind::Respond ? c.reply.code : 0);
    }
  }
}

TEST(WWWClient, AllCancelDuringATransferEmptiesTheQueueAndOnlyDisposes) {
  Host host;
  host.web().Route("*", kApiUrl, FakeReply::Text(200, "ok").After(3));
  HttpClientQueue queue;
  auto seen = std::make_shared<Seen>();
  auto client = MakeClient(seen);
  queue.Add(client, HttpClientQueue::QueuePriority::Normal);
  client->Request();
  queue.AllCancel();
  // Cancelling empties the queue at once, but the client is disposed later, when its task next
  // runs. Code that cancels must not expect the dispose handler to have been called on return.
  EXPECT_TRUE(queue.IsNone());
  EXPECT_EQ(seen->dispose, 0);
  // Six frames outlast the reply's delay of three, so a done handler that was merely postponed
  // would show up here.
  host.Frames(6);
  EXPECT_EQ(seen->Ending(), "none");
  EXPECT_EQ(seen->dispose, 1);
}

// The HTTP engine's way: the dispose handler takes the client out of the queue and starts the new head.
struct Line {
  HttpClientQueue queue;
  void Enqueue(const std::shared_ptr<WWWClient>& client, const std::shared_ptr<Seen>& seen) {
    queue.Add(client, HttpClientQueue::QueuePriority::Normal);
    // The handler is stored in the client, so capturing the shared_ptr would make the client own
    // itself and never be freed. The raw pointer serves only to find the entry in the queue.
    WWWClient* raw = client.get();
    // Replaces the handler set by MakeClient, which is why the count is raised again here. It
    // captures this, so the Line must stay in place while its clients can still be disposed.
    client->OnDispose([this, raw, seen] {
      ++seen->dispose;
      // Removal must come before Get; otherwise the head would still be the finished client and it
      // would be requested again.
      queue.Remove(raw);
      if (auto head = queue.Get()) head->WWWClient()->Request();
    });
  }
};

TEST(WWWClient, AThrowingDoneHandlerStillDisposesOnceAndTheNextEntryStarts) {
  Host host;
  host.web().Route("*", "http://127.0.0.1/first", FakeReply::Text(200, "not msgpack"));
  host.web().Route("*", "http://127.0.0.1/second", FakeReply::Text(200, "ok"));
  Line line;
  auto first = std::make_shared<Seen>();
  auto second = std::make_shared<Seen>();
  auto a = MakeClient(first, Method::POST, "http://127.0.0.1/first");
  auto b = MakeClient(second, Method::POST, "http://127.0.0.1/second");
  // Takes the place of the counting done handler. The exception must end up in the log and not
  // keep the dispose handler from running.
  a->OnDone([](std::shared_ptr<WWWClientResponse>) { throw std::runtime_error("decoding failed"); });
  line.Enqueue(a, first);
  line.Enqueue(b, second);
  // Only the first client is started by hand. The second can finish only if the first one's
  // disposal has started it, so waiting for the second tests the whole chain.
  a->Request();
  ASSERT_TRUE(host.RunUntil([&] { return Finished(*second); }));
  EXPECT_EQ(first->dispose, 1);
  EXPECT_TRUE(host.log().Contains("decoding failed", LogType::Exception));
  EXPECT_EQ(host.web().requests().size(), 2u);
  EXPECT_EQ(second->Ending(), "done");
  // Empty because the second client's disposal removed its own entry too.
  EXPECT_TRUE(line.queue.IsNone());
}

TEST(WWWClient, StoppedTaskStillDisposes) {
  struct TaskHost : eng::ComponentT<TaskHost, eng::Behaviour> {};
  Host host;
  // The reply never arrives, so destroying the object is what brings about the disposal checked
  // below.
  host.web().Route("*", kApiUrl, FakeReply::Stall());
  auto& object = eng::CreateObject("Host");
  auto& taskHost = object.AddComponent<TaskHost>();
  auto seen = std::make_shared<Seen>();
  // Built directly because MakeClient passes no behaviour, and here the task has to run on one
  // that can be destroyed.
  auto client = std::make_shared<WWWClient>(eng::Ref<eng::Behaviour>(&taskHost), kApiUrl, Method::POST);
  client->OnDone([seen](std::shared_ptr<WWWClientResponse>) { ++seen->done; });
  client->OnFail([seen](std::shared_ptr<WWWClientResponse>) { ++seen->fail; });
  client->OnTimeout([seen] { ++seen->timeout; });
  client->OnDispose([seen] { ++seen->dispose; });
  client->Request();
  host.Frame();
  // Shows the task is still under way, so the later disposal is due to Destroy.
  EXPECT_EQ(seen->dispose, 0);
  eng::Destroy(object);
  host.Frames(2);
  EXPECT_EQ(seen->dispose, 1);
  EXPECT_EQ(seen->Ending(), "none");
  EXPECT_EQ(host.web().pending(), 0);  // the transfer was released
}

TEST(WWWClient, NoneAndDeleteLogSendNothingAndDispose) {
  for (Method method : {Method::None, Method::DELETE}) {
    SCOPED_TRACE(static_cast<int>(method));
    Host host;
    auto seen = std::make_shared<Seen>();
    auto client = MakeClient(seen, method);
    client->Request();
    // Checked before a frame has run: with nothing to send, Request disposes the client before it
    // returns. A caller must be ready for the dispose handler to run inside Request.
    EXPECT_EQ(seen->dispose, 1);
    EXPECT_TRUE(host.log().Contains("未定义http Method", LogType::Error));
    host.Frames(2);
    EXPECT_TRUE(host.web().requests().empty());
    EXPECT_EQ(seen->Ending(), "none");
    // Still one after two frames, so no task was left behind to dispose a second time.
    EXPECT_EQ(seen->dispose, 1);
  }
}

TEST(WWWClient, DisposeReleasesOnceAndCallsTheHandlerEveryTime) {
  Host host;
  host.web().Route("*", kApiUrl, FakeReply::Text(200, "ok"));
  auto seen = std::make_shared<Seen>();
  auto client = MakeClient(seen);
  client->Request();
  ASSERT_TRUE(host.RunUntil([&] { return Finished(*seen); }));
  ASSERT_TRUE(seen->response && seen->response->WWW());
  // The response object outlives disposal, but the request under it is released, so the body has
  // to be copied inside the handler.
  EXPECT_TRUE(seen->response->WWW()->isDisposed());
  client->Dispose();
  client->Dispose();
  // One call at the end of the task plus two by hand. The handler is not guarded against repeats,
  // so it must tolerate being called again after the release.
  EXPECT_EQ(seen->dispose, 3);
}

TEST(WWWClient, ParenthesesInAHeaderValueBecomeSpacesAndOnlyTheNameIsLogged) {
  Host host;
  host.web().Route("*", kApiUrl, FakeReply::Text(200, "ok"));
  auto seen = std::make_shared<Seen>();
  auto client = MakeClient(seen);
  client->AddHeader("X-Note", "a(b)");
  // Each parenthesis becomes one space, so "a(b)" keeps its four characters as "a b ". The change
  // is made in AddHeader, before anything is sent.
  EXPECT_EQ(client->Headers().back(), (std::pair<std::string, std::string>{"X-Note", "a b "}));
  client->Request();
  ASSERT_NE(host.web().last().headers.Find("X-Note"), nullptr);
  EXPECT_EQ(*host.web().last().headers.Find("X-Note"), "a b ");
  EXPECT_TRUE(host.log().Contains("Headerに設定できない文字が含まれています。\nX-Note\n設定できない文字を削除します",
                                  LogType::Warning));
  // The value may be confidential, so the original text must not appear in the log.
  EXPECT_FALSE(host.log().Contains("a(b)"));
  ASSERT_TRUE(host.RunUntil([&] { return Finished(*seen); }));
}

TEST(WWWClient, HeaderValuesWithControlCharactersAndRepeatedNamesAreRefused) {
  auto seen = std::make_shared<Seen>();
  auto client = MakeClient(seen);
  client->AddHeader("X-Token", "secret-1");
  // A line break would let a value begin a new header line. The entry with a zero byte needs its
  // explicit length of 3, since a plain C string would end after the "a".
  const std::string refused[] = {"x\r\nY: z", "\n", std::string("a\0b", 3), "tab\there", "\x7f"};
  for (const std::string& value : refused) {
    SCOPED_TRACE(::testing::PrintToString(value));
    try {
      client->AddHeader("X-Other", value);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // The exception text must not repeat the value. Only the first entry contains this piece, so
      // the check has effect there and passes trivially for the rest.
      EXPECT_EQ(std::string(e.what()).find("Y: z"), std::string::npos);
    }
  }
  EXPECT_THROW(client->AddHeader("X-Token", "secret-2"), std::invalid_argument);
  // A refused call leaves the list as it was: one header, still with its first value.
  ASSERT_EQ(client->Headers().size(), 1u);
  EXPECT_EQ(client->Headers()[0].second, "secret-1");
}

TEST(WWWClient, HttpMethodHasItsEnumerationFormatterRow) {
  Vantor::Serializer::RegistResolver();
  EXPECT_NE(Vantor::GeneratedResolver::Instance().GetFormatter<WWWClient::HttpMethod>(), nullptr);
  // The value is written as its bare number, 5 for POST, in one byte. Renumbering the enumerators
  // would change the wire format.
  EXPECT_EQ(Vantor::Serializer::Serialize(Method::POST), (std::vector<uint8_t>{0x05}));
  // Any 32-bit value reads back, named or not.
  EXPECT_EQ(Vantor::Serializer::Deserialize<Method>(std::vector<uint8_t>{0x63}), static_cast<Method>(99));
  EXPECT_EQ(Vantor::Serializer::Deserialize<Method>(std::vector<uint8_t>{0x07}), Method::DELETE);
}

}  // namespace
}  // namespace WWWKit
