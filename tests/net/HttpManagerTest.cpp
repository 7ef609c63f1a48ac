#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tree/UIRootBehaviour.h"
#include "net/HttpManager.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::HttpManager;
using Vantor::Parameter;
using Vantor::ResponseStatus;

class Record : public Parameter {
 public:
  explicit Record(bool auth) : auth_(auth) {}
  std::string method() const override { return "test/record"; }
  bool needsAuth() const override { return auth_; }

 private:
  bool auth_;
};

// Fills SERVER_ERROR when it is left open, as a sequence's defaults do.
class Defaults : public Vantor::IHttpConnectionErrorHandler {
 public:
  void SetUndefinedCallback(Parameter& parameter) override {
    ++calls;
    if (!parameter.IsResponseStatus(ResponseStatus::SERVER_ERROR))
      parameter.SetCallbackResult(ResponseStatus::SERVER_ERROR, [](Vantor::HKWWW&, ResponseStatus) {});
  }
  int calls = 0;
};

class NodeDefaults : public Vantor::NUIBehaviour, public Defaults {
 public:
  explicit NodeDefaults(Vantor::IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}
};

class Root : public eng::ComponentT<Root, Vantor::UIRootBehaviour> {};

class HttpManagerTest : public ::testing::Test {
 protected:
  HttpManagerTest() {
    root = &eng::CreateObject("Root").AddComponent<Root>();
    http = Vantor::MakeNode<HttpManager>(*root, &root->transform(), Korvet::nsLanguageType::JAPANESE);
  }
  eng::testing::Host host;
  Root* root = nullptr;
  Vantor::NodeRef<HttpManager> http;
};

TEST_F(HttpManagerTest, RecordsGoWhereTheirAuthenticationSays) {
  Defaults defaults;
  http->SetErrorHandler(&defaults);
  auto open = std::make_shared<Record>(false);
  auto authed = std::make_shared<Record>(true);
  http->WWW(open);  // handed on to NoAuthWWW: no defaults added
  http->NoAuthWWW(authed, HttpManager::Headers{{"X-Test", "1"}});  // handed on to WWW
  ASSERT_EQ(http->outbox.size(), 2u);
  EXPECT_EQ(http->outbox[0].parameter, open);
  EXPECT_FALSE(http->outbox[0].authenticated);
  EXPECT_FALSE(open->IsResponseStatus(ResponseStatus::SERVER_ERROR));
  EXPECT_EQ(http->outbox[1].parameter, authed);
  EXPECT_TRUE(http->outbox[1].authenticated);
  EXPECT_TRUE(authed->IsResponseStatus(ResponseStatus::SERVER_ERROR));
  EXPECT_EQ(defaults.calls, 1);

  http->WWW(nullptr);
  http->NoAuthWWW(nullptr);
  EXPECT_EQ(http->outbox.size(), 2u);
  http->AllCancel();
  EXPECT_TRUE(http->outbox.empty());
}

TEST_F(HttpManagerTest, WithoutAHandlerNoDefaultsAndADestroyedNodeHandlerIsAbsent) {
  auto first = std::make_shared<Record>(true);
  http->WWW(first);
  EXPECT_TRUE(first->callbacks().empty());

  auto node = Vantor::MakeNode<NodeDefaults>(*root);
  http->SetErrorHandler(node.get());
  EXPECT_NE(http->errorHandler(), nullptr);
  node->Kill();
  host.Frame();
  ASSERT_FALSE(node);
  EXPECT_EQ(http->errorHandler(), nullptr);
  auto second = std::make_shared<Record>(true);
  http->WWW(second);
  EXPECT_TRUE(second->callbacks().empty());
  EXPECT_EQ(http->outbox.size(), 2u);
}

}  // namespace
