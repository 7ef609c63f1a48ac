/*
 * Drives web requests through a fake transport and a clock that moves only when the test runs a
 * frame, so timing and delivery are exact and no network is used. A test registers routes on the
 * host's fake, sends a request, steps frames and then looks at the result and at what the
 * transport received. The table in ScriptTable is the one the loopback tests run over real
 * sockets, which holds both transports to the same behaviour.
 */
#include <gtest/gtest.h>

#include "WebScript.h"
#include "platform/services/web/WebRequest.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

using eng::testing::Host;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using plat::web::WebRequest;
using plat::web::WebResult;

namespace {

// Turns a recorded request into the form the shared script expects. The body is read as multipart
// or as form fields, never both, and a URL that does not parse is passed on whole as the path.
webscript::Seen FromFake(const FakeRequest& r) {
  webscript::Seen seen;
  seen.method = r.method;
  auto parts = plat::web::ParseUrl(r.url);
  seen.path = parts ? parts->target : r.url;
  seen.headers = r.headers;
  if (r.contentType().rfind("multipart/", 0) == 0) seen.sections = r.Sections();
  else if (r.method == "POST") seen.fields = r.FormFields();
  return seen;
}

}  // namespace

TEST(WebRequestFake, ScriptTable) {
  for (const auto& c : webscript::Cases()) {
    SCOPED_TRACE(c.name);
    Host host;
    auto& fake = host.web();
    // Stands in for the refused connection: table entries that use the second base address get a
    // transport error from here.
    fake.Route("*", "http://127.0.0.1:1/*", FakeReply::Error());
    fake.Route("*", "http://127.0.0.1:8080/*", [](const FakeRequest& r) {
      webscript::Reply reply = webscript::Serve(FromFake(r));
      return FakeReply::Text(reply.code, reply.body, reply.headers);
    });
    auto request = c.make("http://127.0.0.1:8080", "http://127.0.0.1:1");
    auto op = request->SendWebRequest();
    // Sending alone must not complete a request, even when the answer is ready; completion arrives
    // with a frame.
    EXPECT_FALSE(request->isDone());
    host.Frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(op->isDone());
    c.check(*request);
  }
}

TEST(WebRequestFake, HeadersGoInOrderAndCompletionAfterFrames) {
  Host host;
  auto& fake = host.web();
  fake.Route("GET", "https://api.test/v1*", FakeReply::Text(200, "ok").After(3));
  auto r = WebRequest::Get("https://api.test/v1?x=1");
  r->SetRequestHeader("X-B", "1");
  r->SetRequestHeader("X-A", "2");
  r->SetRequestHeader("x-b", "3");  // replaces in place
  r->SetRequestHeader("X-Empty", "");
  r->SendWebRequest();
  host.Frames(2);
  EXPECT_FALSE(r->isDone());
  host.Frame();
  ASSERT_TRUE(r->isDone());
  ASSERT_EQ(fake.requests().size(), 1u);
  const auto& items = fake.last().headers.items();
  // Four calls leave three headers: x-b matched X-B without regard to case, keeping its first
  // place and spelling but taking the new value. The header with the empty value is still sent.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], (std::pair<std::string, std::string>("X-B", "3")));
  EXPECT_EQ(items[1], (std::pair<std::string, std::string>("X-A", "2")));
  EXPECT_EQ(items[2], (std::pair<std::string, std::string>("X-Empty", "")));
}

TEST(WebRequestFake, TimeoutIsExactOnTheManualClock) {
  struct Case {
    const char* name;
    FakeReply reply;
  };
  // The second reply has the transport report a timeout after one frame, long before the limit.
  // The request must hold that back until the engine clock reaches it, so both cases end alike.
  for (Case c : {Case{"stalled", FakeReply::Stall()}, Case{"transport gives up early", FakeReply::TimedOut().After(1)}}) {
    SCOPED_TRACE(c.name);
    Host host;
    host.web().Route("*", "*", c.reply);
    host.Frame(0.25);  // the clock no longer at 0
    auto r = WebRequest::Get("https://api.test/slow");
    r->timeout = 2;
    double start = host.engine().realtimeSinceStartup();
    r->SendWebRequest();
    // Three frames of 0.5 make 1.5 seconds, the next brings 1.99 and the last 2.00, so the request
    // may end only on that last step.
    for (int i = 0; i < 3; ++i) host.Frame(0.5);
    EXPECT_FALSE(r->isDone()) << host.engine().realtimeSinceStartup() - start;
    host.Frame(0.49);
    EXPECT_FALSE(r->isDone());
    host.Frame(0.01);
    ASSERT_TRUE(r->isDone());
    EXPECT_GE(host.engine().realtimeSinceStartup(), start + 2);
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_EQ(r->error(), "Request timeout");
    EXPECT_EQ(host.web().pending(), 0);
  }
}

TEST(WebRequestFake, AbortAndDisposeTwice) {
  Host host;
  host.web().Route("*", "*", FakeReply::Text(200, "late").After(2));
  auto r = WebRequest::Get("https://api.test/a");
  auto op = r->SendWebRequest();
  host.Frame();
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(r->result(), WebResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
  host.Frames(3);  // the late answer is dropped
  EXPECT_EQ(r->downloadHandler().text(), "");
  EXPECT_EQ(host.web().pending(), 0);

  // Disposing a request in flight ends it as an abort would, and a second Dispose changes nothing.
  auto d = WebRequest::Get("https://api.test/d");
  d->SendWebRequest();
  d->Dispose();
  d->Dispose();
  EXPECT_TRUE(d->isDisposed());
  EXPECT_TRUE(d->isDone());
  host.Frames(3);
  EXPECT_EQ(d->error(), "Request aborted");
}

TEST(WebRequestFake, RefusedUnsent) {
  struct Case {
    const char* name;
    std::string url;
    std::string headerName, headerValue;
  };
  // The NUL case gives its length because a plain literal would end at the NUL. The look-alike
  // host starts with the loopback address but belongs to another domain, so a prefix comparison
  // would let it through.
  const Case cases[] = {
      {"CR in a value", "https://api.test/x", "X-Token", "a\r\nX-Evil: 1"},
      {"LF in a name", "https://api.test/x", "X-A\nB", "v"},
      {"NUL in a value", "https://api.test/x", "X-A", std::string("a\0b", 3)},
      {"http to a non-loopback host", "http://example.com/x", "", ""},
      {"http to a look-alike host", "http://127.0.0.1.example.com/x", "", ""},
      {"ftp", "ftp://127.0.0.1/x", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host host;
    host.web().Route("*", "*", FakeReply::Text(200, "ok"));
    auto r = WebRequest::Get(c.url);
    if (!c.headerName.empty()) r->SetRequestHeader(c.headerName, c.headerValue);
    r->SendWebRequest();
    host.Frame();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_EQ(r->responseCode(), 0);
    // The route would answer anything with 200, so an empty request list shows that the refusal
    // came before the transport.
    EXPECT_TRUE(host.web().requests().empty());
    EXPECT_FALSE(host.log().Contains("a\r\nX-Evil"));
  }
}

TEST(WebRequestFake, BodyLimitFailsTheTransfer) {
  Host host;
  host.web().Route("*", "*", FakeReply::Text(200, std::string(100, 'x')));
  auto r = WebRequest::Get("https://api.test/big");
  // One byte under the 100-byte body. Going over the limit fails the whole transfer and leaves no
  // data, not the first 99 bytes.
  r->maxResponseBytes = 99;
  r->SendWebRequest();
  host.Frame();
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebResult::ConnectionError);
  EXPECT_EQ(r->downloadHandler().data().size(), 0u);
}

TEST(WebEncoding, FormAndMultipartRoundTrip) {
  // Covers the characters that have a meaning in the format: a space becomes +, so a real + must
  // become %2B. The empty pair is kept as a lone = between two separators.
  std::vector<std::pair<std::string, std::string>> fields{{"a b", "c+d"}, {"", ""}, {"k", "%&="}};
  EXPECT_EQ(plat::web::FormUrlEncode(fields), "a+b=c%2Bd&=&k=%25%26%3D");
  EXPECT_EQ(plat::web::FormUrlDecode(plat::web::FormUrlEncode(fields)), fields);
  // The data is a line break and two dashes, just how a multipart delimiter begins, so the parser
  // has to match the full boundary to keep it. The quote in the name is sent as %22 and is not
  // decoded on parsing.
  auto sections = std::vector<plat::web::MultipartSection>{
      plat::web::MultipartSection::File("n\"q", plat::web::Bytes{'\r', '\n', '-', '-'}, "f.bin")};
  std::string boundary = plat::web::MakeBoundary();
  auto parsed = plat::web::ParseMultipart(plat::web::EncodeMultipart(sections, boundary),
                                          plat::web::MultipartContentType(boundary));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].name, "n%22q");
  EXPECT_EQ(parsed[0].data, sections[0].data);
  EXPECT_EQ(parsed[0].fileName, "f.bin");
}
