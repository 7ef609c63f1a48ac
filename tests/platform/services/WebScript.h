/*
 * Builds web requests and pairs each with checks on the finished response, so that different
 * transports are held to the same behaviour. A runner takes the list from Cases, calls make with
 * its base addresses, and hands the finished request to check. In between, the receiving side
 * fills a Seen from what arrived and Serve turns it into a Reply. Serve echoes its input into the
 * body, so a check on the body also tests how the request was encoded and decoded.
 */
#pragma once
// One script of requests that runs on the fake transport and against a loopback server. The server's
// answer is computed by the same function on both, from what it saw.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/web/WebEncoding.h"
#include "platform/services/web/WebRequest.h"

namespace webscript {

using plat::web::Bytes;
using plat::web::Headers;
using plat::web::MultipartSection;

// The fields and sections are vectors of entries, not maps, so the order sent and repeated names
// survive into the reply.
struct Seen {
  std::string method;
  std::string path;
  Headers headers;
  std::vector<std::pair<std::string, std::string>> fields;  // URL-encoded posts
  std::vector<MultipartSection> sections;                    // multipart posts
};

struct Reply {
  int code = 200;
  Headers headers;
  std::string body;
};

// Puts name, kind, file name, content type and data into one string, so one comparison covers a
// whole section. A file name makes it "file"; without one, a content type that starts with "text/"
// makes it "text", and the rest are "data". The data is copied by length, so zero bytes stay in
// the result.
inline std::string Describe(const MultipartSection& s) {
  const char* kind = s.fileName.empty() ? (s.contentType.rfind("text/", 0) == 0 ? "text" : "data") : "file";
  return s.name + "[" + kind + "," + s.fileName + "," + s.contentType + "]=" + std::string(s.data.begin(), s.data.end());
}

// Depends on its argument alone, which is what lets two transports expect equal answers. Paths are
// compared whole: "/form" matches, while "/form?x=1" would fall through to the echo at the end.
inline Reply Serve(const Seen& seen) {
  Reply r;
  // Added before the first branch so that every reply carries it, the 404 included.
  r.headers.Add("X-App-Status", "3");
  if (seen.path == "/missing") {
    r.code = 404;
    r.headers.Add("X-ERR", "7");
    r.body = "nope";
    return r;
  }
  if (seen.path == "/form") {
    // The bar after each pair keeps an empty value visible: a field "a" without a value gives
    // "a=|".
    for (const auto& [k, v] : seen.fields) r.body += k + "=" + v + "|";
    const std::string* h = seen.headers.Find("CONTENT_TYPE");
    // The pointer is null when the header was not sent; "(none)" keeps that apart from a header
    // sent with an empty value.
    r.headers.Add("X-Seen-Content-Type-Field", h ? *h : "(none)");
    return r;
  }
  if (seen.path == "/multipart") {
    for (const auto& s : seen.sections) r.body += Describe(s) + "|";
    return r;
  }
  // Any other path answers 200 with the method and path, as in "GET /img".
  r.body = seen.method + " " + seen.path;
  return r;
}

struct Case {
  std::string name;
  // Takes both addresses so that all cases share one signature: base is the server that answers,
  // refusedBase one where the connection fails. Each case uses one and ignores the other.
  std::function<std::shared_ptr<plat::web::WebRequest>(const std::string& base, const std::string& refusedBase)> make;
  std::function<void(const plat::web::WebRequest&)> check;
};

inline std::vector<Case> Cases() {
  using plat::web::WebRequest;
  using plat::web::WebResult;
  std::vector<Case> cases;
  cases.push_back({"ordered form with CONTENT_TYPE",
                   [](const std::string& base, const std::string&) {
                     plat::web::Form form;
                     form.AddField("b", "2");
                     // An empty value must still be sent as a field and must not be dropped.
                     form.AddField("a", "");
                     // Space, ampersand and equals sign have a meaning in URL encoding, and the
                     // last three bytes are one UTF-8 character. Left unescaped, the ampersand
                     // would split this into two fields.
                     form.AddField("c", "x y&z=\xE3\x81\x82");
                     auto r = WebRequest::PostForm(base + "/form", form);
                     // The name has an underscore, so it is a different header from Content-Type
                     // and must arrive beside the form's own content type.
                     r->SetRequestHeader("CONTENT_TYPE", "application/x-msgpack");
                     return r;
                   },
                   [](const WebRequest& r) {
                     EXPECT_EQ(r.result(), WebResult::Success);
                     EXPECT_EQ(r.responseCode(), 200);
                     EXPECT_EQ(r.downloadHandler().text(), "b=2|a=|c=x y&z=\xE3\x81\x82|");
                     EXPECT_EQ(r.GetResponseHeader("X-Seen-Content-Type-Field"), "application/x-msgpack");
                   }});
  cases.push_back({"multipart with a file",
                   [](const std::string& base, const std::string&) {
                     // One section of each kind Describe tells apart. The zero byte in the second
                     // shows up code that treats the data as a C string.
                     std::vector<MultipartSection> sections{
                         MultipartSection::Text("t", "hello"),
                         MultipartSection::Data("d", Bytes{'a', 0, 'b'}),
                         MultipartSection::File("f", Bytes{'x', 'y'}, "a.txt", "text/plain")};
                     return WebRequest::PostMultipart(base + "/multipart", sections);
                   },
                   [](const WebRequest& r) {
                     EXPECT_EQ(r.result(), WebResult::Success);
                     EXPECT_EQ(r.downloadHandler().text(),
                               std::string("t[text,,text/plain; charset=utf-8]=hello|"
                                           "d[data,,application/octet-stream]=a\0b|"
                                           "f[file,a.txt,text/plain]=xy|",
                                           107));
                   }});
  cases.push_back({"404 with body and headers",
                   [](const std::string& base, const std::string&) { return WebRequest::Get(base + "/missing"); },
                   [](const WebRequest& r) {
                     // An HTTP error status is still a full response: body, headers and byte count
                     // stay readable beside the error text.
                     EXPECT_EQ(r.result(), WebResult::ProtocolError);
                     EXPECT_EQ(r.responseCode(), 404);
                     EXPECT_EQ(r.downloadHandler().text(), "nope");
                     EXPECT_EQ(r.downloadedBytes(), 4u);
                     EXPECT_EQ(r.GetResponseHeader("x-err"), "7");
                     EXPECT_FALSE(r.error().empty());
                   }});
  cases.push_back({"refused port",
                   [](const std::string&, const std::string& refusedBase) { return WebRequest::Get(refusedBase + "/x"); },
                   [](const WebRequest& r) {
                     EXPECT_EQ(r.result(), WebResult::ConnectionError);
                     // No response arrived, so there is no status to report and the code stays 0.
                     EXPECT_EQ(r.responseCode(), 0);
                     EXPECT_FALSE(r.error().empty());
                   }});
  cases.push_back({"header case",
                   [](const std::string& base, const std::string&) { return WebRequest::GetTexture(base + "/img"); },
                   [](const WebRequest& r) {
                     EXPECT_EQ(r.result(), WebResult::Success);
                     // The server sent "X-App-Status"; lookups must find it in any letter case,
                     // and an absent header reads as an empty string.
                     EXPECT_EQ(r.GetResponseHeader("x-app-status"), "3");
                     EXPECT_EQ(r.GetResponseHeader("X-APP-STATUS"), "3");
                     EXPECT_TRUE(r.HasResponseHeader("X-App-Status"));
                     EXPECT_EQ(r.GetResponseHeader("X-Absent"), "");
                     EXPECT_EQ(r.downloadHandler().kind(), plat::web::DownloadHandler::Kind::Texture);
                     // The body is not an image, so this checks that the texture handler hands
                     // over the raw bytes as received.
                     EXPECT_EQ(std::string(r.downloadHandler().textureBytes().begin(), r.downloadHandler().textureBytes().end()), "GET /img");
                   }});
  return cases;
}

}  // namespace webscript
