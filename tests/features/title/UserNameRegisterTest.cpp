/*
 * Drives the player name prompt in a simulated title world. A test builds a NameWorld, opens the
 * prompt with Make(), calls the view's handlers as a player's input would, then runs frames until
 * a toast, dialog, request or close answer shows. Server replies are scripted, and the requests
 * recorded by the host show what was really sent. Replies, texts and assets go in before the step
 * that uses them, so a test that needs a different reply sets it before pressing decide.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/PlayerTutorialUpdateName.h"
#include "assets/ResourceManager.h"
#include "features/sdk/FilterSensitiveWords.h"
#include "features/title/TitleWorld.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/KeyTexts.h"
#include "support/Legibility.h"
#include "ui/common/StandInFrames.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/toast/ToastPresenter.h"

namespace user_name_test {
namespace {

using title_test::Body;
using title_test::Reply;
using title_test::TitleWorld;
using Vantor::UIType;
using Vantor::UserNameRegisterPresenter;

// Both values give a reply that arrives intact. With true the server refuses the name through
// exist_ng_word in the body, which is a different path from a transport failure.
Reply NameReply(bool ngWord) {
  Vantor::PlayerTutorialUpdateName::ResponseData reply;
  reply.result = std::make_shared<Vantor::PlayerTutorialUpdateName::Result>();
  reply.result->exist_ng_word = ngWord;
  return Body(reply);
}

// The word filter is static state: the constructor initializes it and the destructor unloads it.
// Keep one NameWorld alive at a time, because the end of one would unload the filter under the
// other.
struct NameWorld : TitleWorld {
  NameWorld() {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the prompt can ask for a toast.
    std::ofstream(dir / "Settings" / "ToastSettings.json") << R"({"settings": [
      {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": 0, "toastColorType": 0},
      {"toastTypeStr": "CommonImpossible", "toastType": 3, "toastIconType": 0, "toastColorType": 0}]})";
    // Each key is its own text, so a test compares a toast or dialog with the key and does not
    // depend on the wording.
    for (const char* key : {"Tutorial_UserNameRegister_NoName", "Tutorial_UserNameRegister_FailedNGWord",
                            "Tutorial_UserNameRegister_Failed", "Common_Connection_Error_TimeOut",
                            "Tutorial_UserNameRegister_Success"})
      texts->texts[key] = key;
    texts->texts["Tutorial_UserNameRegister_Sub"] = "{0}文字まで";
    // The word list is registered ahead of Initialize(), so it is there when the filter starts.
    // Its one word has two characters, hence the two asterisks the masking test expects.
    host.AddTestAsset("sensitivewords", std::make_shared<eng::TextAsset>("sensitivewords", "ばか"));
    Vantor::FilterSensitiveWords::Initialize();
    // By default the server accepts the name. A test that wants a refusal calls Answer() again for
    // the same method.
    Answer("player/tutorial", NameReply(false));
  }
  ~NameWorld() { Vantor::FilterSensitiveWords::Unload(); }

  // Opens the prompt and returns once it waits for input. The close listener is added before
  // Setup() so that no close is missed, and it captures this world, which must therefore outlive
  // the prompt.
  UserNameRegisterPresenter& Make() {
    auto* p = dynamic_cast<UserNameRegisterPresenter*>(controller->Create(UIType::UserNameRegister));
    EXPECT_NE(p, nullptr);
    p->onClose().AddListener([this](const Vantor::UIAnswerPtr& a) { closedWith = a; });
    p->Setup();
    EXPECT_TRUE(UntilSelect(*p));
    return *p;
  }
  // The params of every "player/tutorial" sent.
  std::vector<std::string> NameCalls() {
    std::vector<std::string> out;
    for (const auto& r : host.web().requests()) {
      // Both strings start empty for each request, so a request without one of the fields cannot
      // inherit the value of the request before it. The two are matched after the loop, so the
      // order of the fields does not matter.
      std::string method, params;
      for (const auto& [name, value] : r.FormFields()) {
        if (name == "method") method = value;
        if (name == "params") params = value;
      }
      if (method == "player/tutorial") out.push_back(params);
    }
    return out;
  }
  // Null while the prompt is open. A cancel also sets a non-null answer, so null tells open from
  // closed, and the answer's type tells success from cancel.
  Vantor::UIAnswerPtr closedWith;
};

TEST(UserNameRegister, ABlankNameOnlyToastsAndNeverReachesTheServer) {
  for (const char* typed : {"", "   ", "\xe3\x80\x80\xe3\x80\x80", "\t"}) {
    SCOPED_TRACE(typed);
    // A new world for each input keeps the toast of one case from satisfying the wait of the next.
    NameWorld w;
    auto& p = w.Make();
    p.view()->OnEndEditName(typed);
    p.view()->OnPressDecide();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }, 30));
    EXPECT_EQ(w.Toasts(), std::vector<std::string>{"Tutorial_UserNameRegister_NoName"});
    // The toast comes first, so a request or close that wrongly followed it needs some frames to
    // show up before the checks below mean anything.
    w.host.Frames(30);
    EXPECT_TRUE(w.NameCalls().empty());
    EXPECT_EQ(w.closedWith, nullptr);
  }
}

TEST(UserNameRegister, TheFieldMasksCutsAndTakesOnlyACleanName) {
  NameWorld w;
  auto& p = w.Make();
  Vantor::UserNameRegisterView& view = *p.view();
  EXPECT_EQ(view.model.max_length, 12) << "MAX_PLAYER_NAME 0 gives 12";
  // The {0} of the subtitle text is filled with the limit from the model, here 12.
  EXPECT_EQ(view.m_SubText->text(), "12文字まで");
  view.OnEndEditName("ミオ");
  EXPECT_EQ(view.inputName, std::optional<std::string>("ミオ"));
  // The field and inputName part ways here: the field shows the masked text, while inputName keeps
  // the last name that passed the filter.
  view.OnEndEditName("ばかミオ");
  EXPECT_EQ(view.m_nameChangeInputFieldView->GetInputFieldText(), "**ミオ");
  EXPECT_EQ(view.inputName, std::optional<std::string>("ミオ")) << "a masked name is not taken";
  // Thirteen characters are cut to twelve; a character outside the basic plane counts two and is not split.
  view.OnEndEditName("abcdefghijklm");
  EXPECT_EQ(view.inputName, std::optional<std::string>("abcdefghijkl"));
  // Eleven letters plus a character that counts two make 13, one over the limit. The last
  // character is dropped whole, which leaves eleven letters and not twelve units.
  view.OnEndEditName("abcdefghijk\xf0\x9f\x98\x80");
  EXPECT_EQ(view.inputName, std::optional<std::string>("abcdefghijk"));
  // Deciding sends the last clean name.
  view.OnEndEditName("ばか");
  view.OnPressDecide();
  ASSERT_TRUE(w.RunTo([&] { return !w.NameCalls().empty(); }, 60));
  // Both sides are parsed, so key order and spacing are free, but an extra key or a step sent as a
  // string would fail.
  EXPECT_EQ(nlohmann::json::parse(w.NameCalls().front()), nlohmann::json::parse(R"({"step":3,"name":"abcdefghijk"})"));
}

TEST(UserNameRegister, ARefusedNameShowsItsDialogAndReturnsToInput) {
  struct Case {
    const char* label;
    Reply reply;
    const char* text;
  };
  // The three replies fail at different levels: a body that refuses the name, a broken transport,
  // and a request that gets no answer in time. Each has its own message.
  Reply timeout;
  timeout.stall = true;
  Reply broken;
  broken.transportError = true;
  const std::vector<Case> cases = {
      {"forbidden word", NameReply(true), "Tutorial_UserNameRegister_FailedNGWord"},
      {"transport error", broken, "Tutorial_UserNameRegister_Failed"},
      {"time-out", timeout, "Common_Connection_Error_TimeOut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NameWorld w;
    w.Answer("player/tutorial", c.reply);
    auto& p = w.Make();
    p.view()->OnEndEditName("ミオ");
    p.view()->OnPressDecide();
    // The frame limit is this large for the stalled reply, whose dialog can come no sooner than
    // the time-out.
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }, 1800));
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.text);
    EXPECT_TRUE(w.Open(UIType::Toast).empty()) << "no success toast";
    ASSERT_TRUE(w.AnswerDialog(title_test::Answer::Select01));
    // State 0 is the input state. The connection state must be gone as well, or the prompt would
    // still be busy with the refused request.
    ASSERT_TRUE(w.RunTo([&] { return p.selectState()->GetState() == 0 && !p.connectionStateBase; }, 60));
    EXPECT_EQ(w.closedWith, nullptr);
    EXPECT_FALSE(p.IsClosing());
  }
}

TEST(UserNameRegister, SuccessToastsThenClosesWithTheFirstChoiceAndCancelClosesWithout) {
  {
    NameWorld w;
    auto& p = w.Make();
    p.view()->OnEndEditName("ミオ");
    p.view()->OnPressDecide();
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }, 120));
    EXPECT_EQ(w.Toasts(), std::vector<std::string>{"Tutorial_UserNameRegister_Success"});
    EXPECT_EQ(w.closedWith, nullptr) << "closes once the toast has gone";
    ASSERT_TRUE(w.RunTo([&] { return w.closedWith != nullptr; }, 900));
    // Success closes with a SystemDialog answer holding Select01. The cancel below closes with an
    // answer of another type, so the cast tells them apart.
    auto* answer = dynamic_cast<const Vantor::UIAnswer::SystemDialog*>(w.closedWith.get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answerType, title_test::Answer::Select01);
  }
  {
    NameWorld w;
    auto& p = w.Make();
    p.view()->OnPressCancel();
    ASSERT_TRUE(w.RunTo([&] { return w.closedWith != nullptr; }, 30));
    EXPECT_EQ(dynamic_cast<const Vantor::UIAnswer::SystemDialog*>(w.closedWith.get()), nullptr);
    EXPECT_TRUE(w.NameCalls().empty());
  }
}

// The name prompt opens before the asset download and drew its buttons as boxes naming "CancelButton" and
// "DecideButton": both take the client's own button frame and say what they do, the cancel in the language
// package's words.
TEST(UserNameRegister, TheButtonsAreFramedAndCaptionedBeforeAnyDownload) {
  NameWorld w;
  const auto english = Vantor::testkit::UseDemoEnglish(*w.texts);
  // This world's resource folder is its own: the client's copy of the frames is given as a test asset.
  auto texture = eng::Texture2D::Create(48, 48);
  // The border of 12 on each side leaves a middle of 24 by 24 (48 - 12 - 12) that can stretch
  // while the corners keep their size.
  auto frame = eng::Sprite::Create(texture, eng::Rect(0, 0, 48, 48), {0.5f, 0.5f}, 100, {12, 12, 12, 12});
  frame->SetName(std::string(Vantor::kButtonFrameSprite));
  w.host.AddTestAsset(
      std::string(Vantor::kBuiltInStandInAtlas),
      std::make_shared<eng::SpriteAtlas>("uicommonslice", texture, std::vector<std::shared_ptr<eng::Sprite>>{frame}));
  // The atlas is registered above and the resource manager is set before Make(), so both are in
  // place when the prompt builds its buttons.
  auto resources = Vantor::MakeNode<Vantor::ResourceManager>(*w.vm, &w.vm->transform());
  w.vm->resources = resources;
  resources->Setup(nullptr);
  auto& p = w.Make();
  const std::pair<const char*, std::string> buttons[] = {{"Window/CancelButton", english.at("Common_Cancel")},
                                                         {"Window/DecideButton", "OK"}};
  for (const auto& [path, caption] : buttons) {
    const eng::Transform* button = p.view()->transform().Find(path);
    ASSERT_NE(button, nullptr) << path;
    const auto* image = button->sceneObject().GetComponent<eng::ui::Image>();
    ASSERT_NE(image, nullptr) << path;
    ASSERT_NE(image->sprite(), nullptr) << path;
    EXPECT_EQ(image->sprite()->name(), Vantor::kButtonFrameSprite) << path;
    const auto* item = button->sceneObject().GetComponent<Vantor::CommonButtonViewItem>();
    ASSERT_NE(item, nullptr) << path;
    ASSERT_NE(item->m_Label.get(), nullptr) << path;
    EXPECT_EQ(item->m_Label->text(), caption) << path;
  }
}

// The name field's hint stood in small type in the field's top left corner, its first letter under the frame: the
// hint and the typed name are whole, dark on the white field, in a margin off its edges.
TEST(UserNameRegister, TheFieldsHintReadsInsideTheField) {
  NameWorld w;
  Vantor::testkit::UseDemoEnglish(*w.texts);
  auto& p = w.Make();
  const auto* field = p.view()->sceneObject().GetComponentInChildren<eng::ui::InputField>(true);
  ASSERT_NE(field, nullptr);
  const eng::Rect box = legibility::WorldRect(*field->sceneObject().rectTransform());
  const auto* hint = dynamic_cast<const eng::ui::Text*>(field->placeholder.get());
  ASSERT_NE(hint, nullptr);
  // The typed text is checked for place, size and alignment alone, since nothing has been typed
  // yet.
  for (const eng::ui::Text* text : {hint, static_cast<const eng::ui::Text*>(field->textComponent.get())}) {
    ASSERT_NE(text, nullptr);
    const eng::Rect line = legibility::WorldRect(*text->sceneObject().rectTransform());
    // With a field from x = 100 to 500, a text box has to lie within 108 to 492.
    EXPECT_GE(line.xMin() - box.xMin(), 8.0f) << text->sceneObject().name();
    EXPECT_GE(box.xMax() - line.xMax(), 8.0f) << text->sceneObject().name();
    EXPECT_GE(text->fontSize(), 22) << text->sceneObject().name();
    EXPECT_EQ(text->alignment(), eng::ui::TextAnchor::MiddleLeft) << text->sceneObject().name();
  }
  ASSERT_FALSE(hint->text().empty());
  // An empty string means no problem was found. The white passed in stands for the field behind
  // the hint.
  EXPECT_EQ(legibility::Problems(*hint, eng::Color(1, 1, 1, 1)), "");
}

}  // namespace
}  // namespace user_name_test
