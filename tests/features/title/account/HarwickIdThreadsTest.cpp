/*
 * Drives the Harwick ID states and screens against the local API peer over real HTTP and checks
 * how the peer's answers reach the player. The state tests make a node, step frames until
 * Finished() and compare its result with what the peer was set to answer and what it recorded. The
 * screen tests create a presenter through the controller, act on its view, and watch for toasts,
 * dialogs and the close event. A fresh PeerAccountWorld serves each case, so accounts, injected
 * answers and recorded requests do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/account/HarwickIdScreens.h"
#include "features/title/account/HarwickIdStates.h"
#include "features/title/account/PeerAccountWorld.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace title_test {
namespace {

using Vantor::MakeNode;
using Vantor::NodeRef;
using Token = Vantor::FetchHarwickIdTokenState;
using Associate = Vantor::AssociateHarwickIdState;

// A quote, a backslash and a control character in both values.
const std::string kOddEmail = "o\"dd\\\x01@example.com";
// The x after \x02 ends the hex escape because it is no hex digit; a letter from a to f there
// would be read as part of the number. The log check in the token test searches for the opening
// p"w, so the two have to change together.
const std::string kOddPassword = "p\"w\\\x02x";

TEST(HarwickIdTokenOverPeer, AnswersMapToResultsAndThePayloadParsesBack) {
  struct Case {
    const char* name;
    std::string password;
    std::function<void(PeerAccountWorld&)> arrange;
    Token::Result expected;
  };
  // Builds an arrange step that sets the answer of the login path. The returned lambda holds its
  // own copy of the injection, because the parameter is gone by the time the case runs.
  const auto inject = [](api_peer::Injection injection) {
    return [injection](PeerAccountWorld& w) { w.api.InjectFor("harwick/login", injection); };
  };
  api_peer::Injection broken;
  broken.httpCode = 500;
  // Three different faults end as InternalServerError: an empty token in a 200, a body that is not
  // JSON, and a 500. The 401 case injects nothing; the peer itself refuses, since "wrong" is not
  // the password registered for the user.
  const std::vector<Case> cases = {
      {"200 with a token", kOddPassword, [](PeerAccountWorld&) {}, Token::Result::Success},
      {"200 without a token", kOddPassword, inject(api_peer::Injection::Given(R"({"token":"","error":""})")),
       Token::Result::InternalServerError},
      {"200 with garbage", kOddPassword, inject(api_peer::Injection::Given("<html>")),
       Token::Result::InternalServerError},
      {"401", "wrong", [](PeerAccountWorld&) {}, Token::Result::NotFound},
      {"500", kOddPassword, inject(broken), Token::Result::InternalServerError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerAccountWorld w;
    w.api.AddHarwickIdUser(kOddEmail, kOddPassword, "hw-odd");
    c.arrange(w);
    NodeRef<Token> fetch = MakeNode<Token>(*w.vm, kOddEmail, c.password);
    ASSERT_TRUE(w.RunReal([&] { return fetch->Finished(); }));
    EXPECT_EQ(fetch->result, c.expected);
    EXPECT_EQ(fetch->HasError(), c.expected != Token::Result::Success);
    EXPECT_EQ(fetch->token(), c.expected == Token::Result::Success ? "hw-odd" : "");
    EXPECT_FALSE(fetch->loadingPresenter);
    const auto payloads = w.api.HarwickIdPayloads();
    // One payload shows that a failing answer does not lead to a second login attempt, and it
    // guards the index 0 below.
    ASSERT_EQ(payloads.size(), 1u);
    // ordered_json keeps the keys in the order they were sent. The default json type sorts them,
    // and as "email" sorts before "password" it would hide a swapped order.
    const auto sent = nlohmann::ordered_json::parse(payloads[0]);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.begin().key(), "email");
    EXPECT_EQ(sent["email"], kOddEmail);
    EXPECT_EQ(sent["password"], c.password);
    // The form goes without the game's login headers.
    EXPECT_EQ(w.api.Requests().back().headers.count("x-token"), 0u);
    // Being inside the loop, this searches the log after the failing answers too, not just after a
    // successful login.
    for (const auto& line : w.host.log().lines()) EXPECT_EQ(line.message.find("p\"w"), std::string::npos);
  }
}

TEST(HarwickIdTokenOverPeer, ADelayPastTheTimeOutIsTimeout) {
  PeerAccountWorld w;
  w.api.AddHarwickIdUser("a@example.com", "pw", "hw-a");
  api_peer::Injection late;
  // The peer holds its answer for 1.5 s of real time, while RunPastTimeOut gives the game a whole
  // second per frame for up to 40 frames. Game time therefore passes the request's limit before
  // the answer arrives.
  late.delayMs = 1500;
  w.api.InjectFor("harwick/login", late);
  NodeRef<Token> fetch = MakeNode<Token>(*w.vm, std::string("a@example.com"), std::string("pw"));
  ASSERT_TRUE(w.RunPastTimeOut([&] { return fetch->Finished(); }));
  EXPECT_EQ(fetch->result, Token::Result::Timeout);
}

TEST(HarwickIdAssociationOverPeer, AnswersMapToResults) {
  struct Case {
    const char* name;
    std::string token;
    std::function<void(PeerAccountWorld&)> arrange;
    Associate::Result expected;
    bool pastTimeOut = false;
  };
  api_peer::Injection broken;
  broken.httpCode = 500;
  api_peer::Injection late;
  late.delayMs = 1500;
  // The 409 needs no injection: PeerAccountWorld already gives "hw-2" to its second account, while
  // "hw-new" belongs to neither account.
  const std::vector<Case> cases = {
      {"200", "hw-new", [](PeerAccountWorld&) {}, Associate::Result::Success},
      {"409: another account holds it", "hw-2", [](PeerAccountWorld&) {}, Associate::Result::AccountAlreadyUse},
      {"500", "hw-new", [broken](PeerAccountWorld& w) { w.api.InjectFor("associate_harwick_id", broken); },
       Associate::Result::InternalServerError},
      {"time-out", "hw-new", [late](PeerAccountWorld& w) { w.api.InjectFor("associate_harwick_id", late); },
       Associate::Result::Timeout, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeerAccountWorld w;
    c.arrange(w);
    NodeRef<Associate> associate = MakeNode<Associate>(*w.vm, c.token);
    const auto done = [&] { return associate->Finished(); };
    // The delayed case has to run on one-second frames; at wall-clock pace the answer could come
    // before the time-out.
    ASSERT_TRUE(c.pastTimeOut ? w.RunPastTimeOut(done) : w.RunReal(done));
    EXPECT_EQ(associate->result, c.expected);
    // Past the time-out the request may be given up before the peer has even read it.
    if (c.pastTimeOut) continue;
    const auto requests = w.api.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path, "/associate_harwick_id");
    // at() throws if the header was not sent, so a missing token fails the test just as a wrong
    // one does.
    EXPECT_EQ(requests.back().headers.at("x-harwick-id-token"), c.token);
  }
  // From an e-mail and password: the login server's refusal is NotFound, and nothing is linked.
  PeerAccountWorld w;
  NodeRef<Associate> refused = MakeNode<Associate>(*w.vm, std::string("who@example.com"), std::string("pw"));
  ASSERT_TRUE(w.RunReal([&] { return refused->Finished(); }));
  EXPECT_EQ(refused->result, Associate::Result::NotFound);
  // The one request is the login. A second would mean the association was tried without a token.
  EXPECT_EQ(w.api.Requests().size(), 1u);
}

// The input screen over the peer.
struct InputFixture {
  PeerAccountWorld w;
  // Null after construction means the screen could not be created or did not become ready. A
  // constructor cannot use the fatal gtest asserts, so each test checks this pointer before
  // touching the fixture.
  Vantor::CooperateHarwickIdInputPresenter* input = nullptr;
  bool closed = false;
  Vantor::UIAnswerPtr answer;

  explicit InputFixture(Vantor::SwitchAccountOrCooperate mode,
                        std::shared_ptr<Vantor::CommonPlayerTextViewItemModel> player = nullptr) {
    input = dynamic_cast<Vantor::CooperateHarwickIdInputPresenter*>(
        w.controller->Create(UIType::Cooperate_HarwickId_Input, false));
    if (!input) return;
    // Listening starts before Setup, so a close during the opening is recorded too. The lambda
    // captures this, so the fixture has to stay where it was built.
    input->onClose().AddListener([this](const Vantor::UIAnswerPtr& a) {
      closed = true;
      answer = a;
    });
    input->Setup(std::move(player), mode);
    if (!w.RunTo([&] { return input->view() && input->selectState(); })) input = nullptr;
  }
  Vantor::CooperateHarwickIdInputView& view() { return *input->view(); }
  // Types both fields as a player would and presses the button.
  void Enter(const std::string& email, const std::string& password) {
    for (auto [field, text] : {std::pair{view().m_EmailInputFieldView.get(), email},
                               std::pair{view().m_PasswordInputFieldView.get(), password}}) {
      field->InputField->SetText(text);
      field->OnEndEdit(text);
    }
    view().OnPressCooperateOrLogin();
  }
  // State 0 alone is not enough: an open toast still counts as busy, so callers close it before
  // they wait for this.
  bool AtMain() { return input->selectState() && input->selectState()->IsState(0) && w.Open(UIType::Toast).empty(); }
};

TEST(HarwickIdInputOverPeer, AfterATakenIdTheWarningIsEmphasisedAndTheFieldsEmptyThenASuccessCloses) {
  InputFixture f(Vantor::SwitchAccountOrCooperate::Cooperate);
  ASSERT_NE(f.input, nullptr);
  // "hw-2" is held by the world's second account, so linking it conflicts and brings up the
  // dialog. "hw-free" is held by nobody and can be linked.
  f.w.api.AddHarwickIdUser("taken@example.com", "pw1", "hw-2");
  f.w.api.AddHarwickIdUser("free@example.com", "pw2", "hw-free");
  const auto* warning = f.view().m_CommonScreenModalViewItem->m_warningText.get();
  ASSERT_NE(warning, nullptr);
  // Records the starting point: without it, a warning that is emphasised from the beginning would
  // pass the later check.
  EXPECT_NE(warning->color(), Vantor::CommonScreenModalViewItem::kEmphasisColor);

  f.Enter("taken@example.com", "pw1");
  ASSERT_TRUE(f.w.RunReal([&] { return f.w.Dialog() != nullptr; }));
  f.w.AnswerDialog(Answer::Select01);
  ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
  EXPECT_EQ(warning->color(), Vantor::CommonScreenModalViewItem::kEmphasisColor);
  EXPECT_EQ(f.view().m_EmailInputFieldView->GetInputFieldText(), "");
  EXPECT_EQ(f.view().m_PasswordInputFieldView->GetInputFieldText(), "");
  EXPECT_FALSE(f.closed);
  // A press with the emptied fields is refused at once.
  const size_t before = f.w.api.RequestCount();
  f.view().OnPressCooperateOrLogin();
  // A few frames give a request the chance to go out, so that an unchanged count means something.
  f.w.host.Frames(3);
  EXPECT_EQ(f.w.api.RequestCount(), before);

  f.Enter("free@example.com", "pw2");
  ASSERT_TRUE(f.w.RunReal([&] { return !f.w.Open(UIType::Toast).empty(); }));
  // The success toast has to be closed first; the close of the input screen is awaited after it.
  f.w.Close(UIType::Toast, nullptr);
  ASSERT_TRUE(f.w.RunReal([&] { return f.closed; }));
  const auto* change = dynamic_cast<const Vantor::UIAnswer::ChangeAccountCooperationInfo*>(f.answer.get());
  ASSERT_NE(change, nullptr);
  EXPECT_TRUE(change->hasChange);
  // Index 0 is the device's own account, the first one PeerAccountWorld adds. Its token was
  // "hw-1", so this shows the new link reached the peer's table.
  EXPECT_EQ(f.w.api.TakeOverAccounts()[0].harwickIdToken, "hw-free");
}

TEST(HarwickIdInputOverPeer, SwitchModeFindsTheAccountOrSaysItIsTheSame) {
  struct Case {
    const char* name;
    std::string email;
    bool confirmation;
  };
  const std::vector<Case> cases = {
      {"the device's own account", "mine@example.com", false},
      {"another account", "other@example.com", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFixture f(Vantor::SwitchAccountOrCooperate::SwitchAccount);
    ASSERT_NE(f.input, nullptr);
    // "hw-1" leads back to the device's own account and "hw-2" to the other one, which is what
    // separates the two cases.
    f.w.api.AddHarwickIdUser("mine@example.com", "pw", "hw-1");
    f.w.api.AddHarwickIdUser("other@example.com", "pw", "hw-2");
    f.Enter(c.email, "pw");
    // Waits for either outcome, so a wrong one fails at the checks below instead of running into
    // the time limit.
    ASSERT_TRUE(f.w.RunReal([&] {
      return !f.w.Open(UIType::Toast).empty() || !f.w.Open(UIType::AccountLoginConfirm).empty();
    }));
    if (!c.confirmation) {
      EXPECT_TRUE(f.w.Open(UIType::AccountLoginConfirm).empty());
      f.w.Close(UIType::Toast, nullptr);
      ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
      continue;
    }
    auto* confirm = dynamic_cast<Vantor::AccountLoginConfirmPresenter*>(f.w.Open(UIType::AccountLoginConfirm).back());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->connectionType(), WWWKit::HttpDefine::TakeOverConnectionType::HARWICK_ID);
    ASSERT_NE(confirm->targetPlayerInfo(), nullptr);
    // 42 is the player id PeerAccountWorld gives to the account that holds "hw-2".
    EXPECT_EQ(confirm->targetPlayerInfo()->player_id, 42);
    // Cancelling the confirmation keeps the typed values.
    f.w.Close(UIType::AccountLoginConfirm, nullptr);
    ASSERT_TRUE(f.w.RunReal([&] { return f.AtMain(); }));
    EXPECT_EQ(f.view().m_EmailInputFieldView->GetInputFieldText(), c.email);
    EXPECT_FALSE(f.closed);
  }
}

TEST(HarwickIdHelpPage, ALinkPressGoesBackToWaitAndOnlyCloseCloses) {
  PeerAccountWorld w;
  auto* help = dynamic_cast<Vantor::MenuHelpHarwickIIDPresenter*>(w.controller->Create(UIType::Menu_HelpHarwickID));
  ASSERT_NE(help, nullptr);
  bool closed = false;
  help->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  help->Setup();
  ASSERT_TRUE(w.RunTo([&] { return help->view() && help->selectState(); }));
  help->view()->OnPressLink();
  ASSERT_TRUE(w.RunTo([&] { return help->links() == 1; }));
  // Extra frames after the link was counted, so that a close caused by the press would have time
  // to show.
  w.host.Frames(2);
  EXPECT_TRUE(help->selectState()->IsState(0));
  EXPECT_FALSE(closed);
  help->view()->OnPressClose();
  EXPECT_TRUE(w.RunTo([&] { return closed; }));
}

}  // namespace
}  // namespace title_test
