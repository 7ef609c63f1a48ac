/*
 * Exercises the two checks on deployment addresses: AllowedBase judges a single base, and
 * CheckDeploymentText judges a whole JSON text and puts the reason for a refusal in the string it
 * is given.
 */
#include <gtest/gtest.h>

#include <string>

#include "DeploymentFile.h"

namespace {

// Plain http only to this machine: the host is what follows any user information, so a loopback-looking
// name before '@' or a name that merely starts with "127." is another machine.
TEST(DeploymentFile, PlainHttpBasesMustNameThisMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"https://api.example/", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.1.2.3/", true},
      {"http://localhost/x", true},
      {"http://[::1]:8090/", true},
      {"http://127.0.0.1@evil.example/", false},
      {"http://user:pw@127.0.0.1/", false},
      {"http://127.evil.example/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://127.0.0.256/", false},
      {"http://[::1].evil/", false},
      {"http://127.0.0.1:80x/", false},
      {"http://evil.example/127.0.0.1", false},
      {"ftp://127.0.0.1/", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(app::AllowedBase(url), allowed) << url;

  std::string why;
  EXPECT_TRUE(app::CheckDeploymentText(
      R"({"GameUrl": "http://127.0.0.1:1/", "PublicUrl": "https://p.example/", "OBTQuestionnaireUrl": "http://localhost/",
          "DownloadHostUrl": "http://127.0.0.1:2/"})",
      &why))
      << why;
  // One refused address is enough to fail the text, and the reason names its key.
  EXPECT_FALSE(app::CheckDeploymentText(
      R"({"GameUrl": "http://127.0.0.1@evil.example/", "PublicUrl": "https://p.example/",
          "OBTQuestionnaireUrl": "http://localhost/", "DownloadHostUrl": "http://127.0.0.1:2/"})",
      &why));
  EXPECT_NE(why.find("GameUrl"), std::string::npos) << why;
  // An array is valid JSON but is still refused, since the top level must be an object.
  EXPECT_FALSE(app::CheckDeploymentText("[1, 2]", &why));
  EXPECT_EQ(why, "is not one JSON object");
}

}  // namespace
