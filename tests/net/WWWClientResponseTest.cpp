/*
 * Runs web requests against a fake transport and checks what WWWClientResponse reports about the
 * outcome: body, size, status code, headers, texture and error. Finish registers a reply, sends
 * the request, pumps the host until it is done and wraps the request in a response for the test to
 * query. A completed HTTP exchange is no error even at status 426, while a network failure is an
 * error with code 0. A response built without a request gives empty or zero answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/HttpStatusCode.h"
#include "net/WWWClientResponse.h"
#include "platform/engine/ui/Assets.h"
#include "platform/services/web/WebRequest.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace WWWKit {
namespace {

using eng::LogType;
using eng::testing::Host;
using plat::web::FakeReply;
using plat::web::WebRequest;

constexpr const char* kUrl = "http://127.0.0.1/r";

// A 2x1 RGB image: red, blue.
const plat::web::Bytes kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00, 0x01, 0xff,
    0xe2, 0x23, 0x9e, 0x59, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

FakeReply Bytes(plat::web::Bytes body) {
  FakeReply reply;
  reply.body = std::move(body);
  return reply;
}

class WWWClientResponseTest : public ::testing::Test {
 protected:
  // The route has to be in place before the request is sent. The wait uses EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value.
  WWWClientResponse Finish(std::shared_ptr<WebRequest> www, FakeReply reply) {
    host.web().Route("*", kUrl, std::move(reply));
    www->SendWebRequest();
    EXPECT_TRUE(host.RunUntil([&] { return www->isDone(); }));
    return WWWClientResponse(www);
  }
  Host host;
};

TEST_F(WWWClientResponseTest, BodyCodeAndHeadersOfAReply) {
  auto r = Finish(WebRequest::Get(kUrl), FakeReply::Text(200, "body", {{"X-APP-STATUS", "10000"}}));
  EXPECT_EQ(r.GetUrl(), kUrl);
  EXPECT_EQ(r.GetResponseText(), "body");
  EXPECT_EQ(r.GetResponseData(), (plat::web::Bytes{'b', 'o', 'd', 'y'}));
  EXPECT_EQ(r.GetResponseSize(), 4u);
  EXPECT_FALSE(r.IsError());
  EXPECT_EQ(r.GetResponseCode(), 200);
  EXPECT_TRUE(r.IsResponseCode(200));
  // The list form is true when one of the codes matches, here the second.
  EXPECT_TRUE(r.IsResponseCode({404, 200}));
  EXPECT_FALSE(r.IsResponseCode(HttpStatusCode::ErrorStatusCodeAuth));
  EXPECT_TRUE(r.IsResponseHeader("x-app-status"));
  EXPECT_EQ(r.GetResponseHeader("X-App-Status"), "10000");
  // Checked before the missing key is looked up, as that look-up logs a warning containing the
  // same word.
  EXPECT_FALSE(host.log().Contains("ResponseHeader", LogType::Warning));

  EXPECT_FALSE(r.IsResponseHeader("X-APP-HASH"));
  // A missing key gives an empty string and a warning in the log, not an exception.
  EXPECT_EQ(r.GetResponseHeader("X-APP-HASH"), "");
  EXPECT_TRUE(host.log().Contains("ResponseHeaderに指定されたkey(X-APP-HASH)はありません", LogType::Warning));
}

TEST_F(WWWClientResponseTest, HttpErrorIsNoNetworkError) {
  auto r = Finish(WebRequest::Get(kUrl), FakeReply::Text(426, "upgrade"));
  EXPECT_FALSE(r.IsError());
  EXPECT_EQ(r.GetResponseCode(), 426);
  EXPECT_TRUE(r.IsResponseCode(HttpStatusCode::ErrorStatusCodeServerUpgrade));
}

TEST_F(WWWClientResponseTest, NetworkErrorHasCodeZero) {
  auto r = Finish(WebRequest::Get(kUrl), FakeReply::Error("Cannot resolve destination host"));
  EXPECT_TRUE(r.IsError());
  EXPECT_EQ(r.GetError(), "Cannot resolve destination host");
  EXPECT_EQ(r.GetResponseCode(), 0);
  // Code 0 satisfies both checks, so a match on either does not identify the cause; GetError
  // carries the transport's message.
  EXPECT_TRUE(r.IsResponseCode(HttpStatusCode::ErrorStatusCodeTimeout));
  EXPECT_TRUE(r.IsResponseCode(HttpStatusCode::ErrorStatusCodeAuth));
}

TEST_F(WWWClientResponseTest, TextureOfATextureDownload) {
  auto texture = Finish(WebRequest::GetTexture(kUrl), Bytes(kPng)).GetResponseTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 1);
  EXPECT_EQ(texture->GetPixel(0, 0).r, 255);
  EXPECT_EQ(texture->GetPixel(1, 0).b, 255);
}

TEST_F(WWWClientResponseTest, NoTextureFromOtherDownloadsOrNonImages) {
  // The bytes are a valid image, but a plain Get yields no texture: the kind of download decides,
  // not the content alone.
  EXPECT_EQ(Finish(WebRequest::Get(kUrl), Bytes(kPng)).GetResponseTexture(), nullptr);
  // Finish is about to add a second route for the same URL; clearing first keeps the image reply
  // from answering it.
  host.web().ClearRoutes();
  EXPECT_EQ(Finish(WebRequest::GetTexture(kUrl), FakeReply::Text(200, "not an image")).GetResponseTexture(), nullptr);
}

TEST_F(WWWClientResponseTest, AResponseWithoutARequestReadsEmpty) {
  WWWClientResponse r;
  EXPECT_EQ(r.GetUrl(), "");
  EXPECT_TRUE(r.GetResponseData().empty());
  EXPECT_EQ(r.GetResponseSize(), 0u);
  EXPECT_EQ(r.GetResponseTexture(), nullptr);
  EXPECT_FALSE(r.IsError());
  EXPECT_EQ(r.GetResponseCode(), 0);
  EXPECT_FALSE(r.IsResponseHeader("X-TIMESTAMP"));
  EXPECT_EQ(r.GetResponseHeader("X-TIMESTAMP"), "");
  EXPECT_TRUE(host.log().Contains("ResponseHeaderに指定されたkey(X-TIMESTAMP)はありません", LogType::Warning));
}

}  // namespace
}  // namespace WWWKit
