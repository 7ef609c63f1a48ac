/*
 * Lets a test run the tutorial's sequences and screens without a real server. Requests to the
 * test's base address end in one route, which writes down the method and params in `calls`, then
 * asks `answers` for the reply to that method. A test sets its answers, starts a sequence or opens
 * a screen, runs frames, and then reads what was sent through CallsOf and Trace. The lookup
 * happens when a request arrives, so an answer can be replaced in the middle of a test.
 */
#pragma once
// The tutorial's screens and sequences over the pack world: the tutorial manager, the tutorial screens made by
// the screen factory, and the game API answered per method through the fake transport, every call kept in order.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "features/shop/PackWorld.h"
#include "features/tutorial/GuidePresenter.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialScreens.h"
#include "data/connection/RPCParameter.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/DialogAnswers.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace tutorialflow_test {

using Vantor::ResponseStatus;
using Vantor::UIType;

// Both values are kept as the raw text of the form fields; params is JSON that the tests parse
// themselves.
struct Call {
  std::string method;
  std::string params;
};

// The outcome of a call lies in `status`, not in the HTTP code: the route replies 200 in either
// case and sends the status in a header.
struct Answer {
  std::vector<uint8_t> body;
  ResponseStatus status = ResponseStatus::SUCCESS;
};

template <class T>
Answer Body(const T& value, ResponseStatus status = ResponseStatus::SUCCESS) {
  return Answer{Vantor::Serializer::Serialize(value), status};
}

// The body is still a well-formed empty response, so only the status makes the call fail.
inline Answer Failure(ResponseStatus status = ResponseStatus::ERROR_UNHANDLE) {
  return Body(Vantor::RPCParameter::ResponseData{}, status);
}

// A tutorial draw: packs of card ids (new marks by `isNew`), sleeves 31 normal, 32 rare, 33 legend.
inline std::shared_ptr<Vantor::PlayerTutorialGacha::Result> Draw(const std::vector<std::vector<int32_t>>& packs,
                                                                 bool isNew = true) {
  // Each inner list becomes one pack, in the given order: {{11, 21}, {31}} gives two packs, of two
  // cards and of one. An id given twice stays two separate cards; merging is left to the list
  // screen.
  auto result = std::make_shared<Vantor::PlayerTutorialGacha::Result>();
  result->normal_sleeve_id = 31;
  result->rare_sleeve_id = 32;
  result->legend_sleeve_id = 33;
  std::vector<std::optional<std::vector<std::shared_ptr<Vantor::GachaSpin::GachaSpinResult>>>> list;
  for (const auto& pack : packs) {
    std::vector<std::shared_ptr<Vantor::GachaSpin::GachaSpinResult>> cards;
    for (int32_t id : pack) {
      auto card = std::make_shared<Vantor::GachaSpin::GachaSpinResult>();
      card->product_id = id;
      card->is_new = isNew;
      cards.push_back(card);
    }
    list.emplace_back(cards);
  }
  result->result_list = list;
  return result;
}

// A sequence as the manager makes it: created, current and the facade's status handler.
template <class S, class W>
Vantor::NodeRef<S> StartSequence(W& w, Vantor::SequenceType type) {
  // The type is set before OnCreate and the sequence becomes current only after it, so OnCreate
  // runs while the manager does not yet know this sequence. A second start in the same world hands
  // the role of error handler to the newer one.
  auto seq = Vantor::MakeNode<S>(*w.manager, w.manager->refTransform());
  seq->sequenceType = type;
  seq->OnCreate();
  w.manager->SetCurrentSequence(seq);
  w.http->SetErrorHandler(seq.get());
  return seq;
}

struct FlowWorld : pack_test::PackWorld {
  FlowWorld() {
    Vantor::RegisterTutorialScreens();
    Vantor::RegisterGuideScreens();
    Vantor::RegisterSubTutorialScreen();
    vm->tutorialManager = tutorial = Vantor::MakeNode<Vantor::TutorialManager>(*vm, &vm->transform());
    tutorial->flag.AddFlag(Vantor::TutorialManager::Flag::Running);
    // Cards 11 common, 21 uncommon, 31 rare, 41 and 42 legendary; sleeves 31 to 33 with asset ids 131 to 133.
    for (auto [id, rare] : {std::pair{11, Vantor::RareType::COMMON}, std::pair{21, Vantor::RareType::UNCOMMON},
                            std::pair{31, Vantor::RareType::RARE}, std::pair{41, Vantor::RareType::LEGENDARY},
                            std::pair{42, Vantor::RareType::LEGENDARY}})
      cards.push_back(pack_test::PackCard(id, rare));
    // Apply comes after the cards are added. A test that adds more cards has to call it again, as
    // the grid test does.
    Apply();
    AddSleeves(31, 33);
    // Each text is its own key, so a test can compare a dialog's label with the key name and need
    // not know the wording.
    for (const char* key : {"Tutorial_Gacha_ApplyConfirmTitle", "Tutorial_Gacha_ApplyConfirmMain",
                            "Tutorial_Gacha_ApplyConfirmYes", "Tutorial_Gacha_RetryConfirmTitle",
                            "Tutorial_Gacha_RetryConfirmMain", "Tutorial_Gacha_RetryConfirmYes", "Common_Cancel",
                            "Common_Connection_UndefinedFailed", "Download_GetGachaSpinDataFailed",
                            "Download_GetGachaSpinDataFailedTimeout", "Common_Close", "Common_Ok"})
      texts->texts[key] = key;
    answers["player/tutorial"] = [](const std::string&) { return Body(Vantor::PlayerTutorialUpdateStep::ResponseData{}); };
    // The route keeps `this`, so it must not be used after the world is gone.
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const plat::web::FakeRequest& request) {
      Call call;
      for (const auto& [name, value] : request.FormFields()) {
        if (name == "method") call.method = value;
        if (name == "params") call.params = value;
      }
      // The call is stored before its answer is chosen, so calls that are answered with a failure
      // are counted too.
      calls.push_back(call);
      auto it = answers.find(call.method);
      // A method without an entry gets an empty success, so a test names only the methods it cares
      // about.
      const Answer answer = it == answers.end() ? Body(Vantor::RPCParameter::ResponseData{}) : it->second(call.params);
      auto out = plat::web::FakeReply::Text(200, std::string(answer.body.begin(), answer.body.end()));
      out.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(answer.status)));
      return out;
    });
  }

  // The calls of a method, in order.
  std::vector<Call> CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  // The methods called, the step or action of each "player/tutorial" and "player/notify_action" appended.
  std::vector<std::string> Trace() const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
      if (c.method != "player/tutorial" && c.method != "player/notify_action") continue;
      // The whole params text follows the method after a space, and calls of other methods are
      // left out. An empty trace therefore means that neither of these two was sent, not that
      // nothing was.
      out.push_back(c.method + " " + c.params);
    }
    return out;
  }
  Vantor::SystemDialogPresenter* Dialog() const { return ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog); }
  // Answers the open system dialog; false when none is open.
  bool AnswerDialog(Vantor::UIAnswer::SystemDialog::AnswerType type) {
    Vantor::SystemDialogPresenter* dialog = Dialog();
    if (!dialog) return false;
    home_test::HomeUIController::Answer(*dialog, Vantor::Testing::DialogAnswer(type));
    return true;
  }

  Vantor::NodeRef<Vantor::TutorialManager> tutorial;
  std::vector<Call> calls;
  std::map<std::string, std::function<Answer(const std::string& params)>> answers;
};

}  // namespace tutorialflow_test
