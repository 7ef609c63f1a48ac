/*
 * Checks the rules that accept or refuse characters typed into an input field, and the view that
 * wraps such a field. Validate takes the present text, a position and one character, and returns
 * the character to accept it or 0 to refuse it; m_CustomValidation picks the rule. The validator
 * takes part in the field's input while enabled, so some tests call Validate directly and others
 * type through the host. The view tests cover its callbacks, its setup and what must stay out of
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/nsInputFieldView.h"
#include "core/korvet/nsInputValidator.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/FontMetrics.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace input_validator_test {

using Korvet::nsInputFieldView;
using Korvet::nsInputValidator;
using Mode = nsInputValidator::CustomValidation;

// Draws ASCII only.
class AsciiFont final : public eng::FontMetrics {
 public:
  float Advance(char32_t, float size) const override { return size * 0.5f; }
  float LineHeight(float size) const override { return size; }
  // Characters from 0x80 up count as missing, so 0xE9 has no glyph here while plain letters do.
  bool HasCharacter(char32_t c) const override { return c < 0x80; }
};

struct Field {
  eng::SceneObject* object = nullptr;
  eng::ui::InputField* field = nullptr;
  eng::ui::Text* label = nullptr;
};

// Builds an input field with its label as a child. The label has to be linked as textComponent,
// since the user name rule asks that label's font about characters outside its fixed ranges.
Field MakeField(const std::string& name) {
  Field f;
  f.object = &eng::CreateObject(name, nullptr, true);
  f.label = &eng::CreateObject("Text", &f.object->transform(), true).AddComponent<eng::ui::Text>();
  f.field = &f.object->AddComponent<eng::ui::InputField>();
  f.field->textComponent = f.label;
  return f;
}

class InputValidatorTest : public ::testing::Test {
 public:
  // Puts the validator on the same object as the field it serves. The returned reference lets a
  // test change the mode or disable it later.
  nsInputValidator& Validator(Mode mode, Field& f) {
    auto& v = f.object->AddComponent<nsInputValidator>();
    v.m_CustomValidation = mode;
    return v;
  }
  eng::testing::Host host;
};

TEST_F(InputValidatorTest, RuleTable) {
  struct Case {
    Mode mode;
    char32_t c;
    std::string text;
    bool accepted;
  };
  // The two halves of a UTF-16 surrogate pair. A rule sees one half per call, so a rule against
  // such characters has to refuse both.
  const char32_t hiSur = 0xD83D, loSur = 0xDE00;  // U+1F600
  // Several rows sit at the edges of a range: 0x21 and 0x7E pass for a password while 0x20 and
  // 0x7F fail. Chat input counts the line breaks already there: one allows another, two refuse it,
  // yet other characters still pass. The mode number 42, which has no rule, refuses the letter.
  const std::vector<Case> cases = {
      {Mode::None, hiSur, "", true},
      {Mode::None, U'\n', "\n\n", true},
      {Mode::UserName, U'a', "", true},
      {Mode::UserName, 0x3042, "", true},
      {Mode::UserName, 0xFF21, "", true},
      {Mode::UserName, 0x4E00, "", true},
      {Mode::UserName, 0x3000, "", false},
      {Mode::UserName, U' ', "", false},
      {Mode::UserName, hiSur, "", false},
      {Mode::UserName, loSur, "", false},
      {Mode::RejectSurrogate, hiSur, "", false},
      {Mode::RejectSurrogate, loSur, "", false},
      {Mode::RejectSurrogate, 0x3000, "", true},
      {Mode::HarwickPassword, 0x7E, "", true},
      {Mode::HarwickPassword, 0x21, "", true},
      {Mode::HarwickPassword, 0x20, "", false},
      {Mode::HarwickPassword, 0xE9, "", false},
      {Mode::HarwickPassword, 0x7F, "", false},
      {Mode::ChatInput, U'\n', "a\nb", true},
      {Mode::ChatInput, U'\n', "a\nb\nc", false},
      {Mode::ChatInput, U'x', "a\nb\nc", true},
      {Mode::ChatInput, hiSur, "", true},
      {Mode::DeckName, U'a', "", true},
      {Mode::DeckName, U' ', "", false},
      {Mode::DeckName, 0x3000, "", false},
      {Mode::DeckName, loSur, "", false},
      {Mode::LetterNumberOnly, 0x5A, "", true},
      {Mode::LetterNumberOnly, U'0', "", true},
      {Mode::LetterNumberOnly, U'z', "", true},
      {Mode::LetterNumberOnly, 0x5F, "", false},
      {Mode::LetterNumberOnly, 0xFF21, "", false},
      {static_cast<Mode>(42), U'a', "", false},
  };
  Field f = MakeField("Field");
  nsInputValidator& v = Validator(Mode::None, f);
  for (const Case& c : cases) {
    // The mode is read on the call, so one validator serves the whole table.
    v.m_CustomValidation = c.mode;
    // The position is the end of the text; its byte length will do because the rows hold ASCII
    // text.
    const char32_t got = v.Validate(c.text, static_cast<int>(c.text.size()), c.c);
    EXPECT_EQ(got, c.accepted ? c.c : char32_t{0})
        << "mode " << static_cast<int>(c.mode) << " char U+" << std::hex << static_cast<uint32_t>(c.c);
  }
}

TEST_F(InputValidatorTest, UserNameAsksTheFieldsFontForOtherCharacters) {
  Field f = MakeField("Field");
  nsInputValidator& v = Validator(Mode::UserName, f);
  EXPECT_EQ(v.Validate("", 0, 0xE9), char32_t{0xE9});  // the default font draws it
  auto ascii = eng::Font::Create("Ascii", std::make_shared<AsciiFont>());
  // From here the label's font lacks 0xE9, so the same call that passed under the default font is
  // refused.
  f.label->SetFont(ascii);
  EXPECT_EQ(v.Validate("", 0, 0xE9), char32_t{0});
  // The ranges still hold without a glyph, and the space test comes before everything else.
  EXPECT_EQ(v.Validate("", 0, 0x3042), char32_t{0x3042});
  EXPECT_EQ(v.Validate("", 0, 0x3000), char32_t{0});
}

TEST_F(InputValidatorTest, HookJoinsTheFieldWhileEnabled) {
  Field f = MakeField("Field");
  int earlier = 0;
  // This hook passes characters on unchanged. It is added before the validator to show that the
  // validator joins it instead of replacing it.
  f.field->onValidateInput.Add([&](const std::string&, int, char32_t c) {
    ++earlier;
    return c;
  });
  nsInputValidator& v = Validator(Mode::LetterNumberOnly, f);
  host.Type(*f.field, "ab_1 Z");
  EXPECT_EQ(f.field->text(), "ab1Z");
  // Six characters typed, six calls: the earlier hook also sees the underscore and the space that
  // the validator refuses.
  EXPECT_EQ(earlier, 6);

  // Disabling takes the rule out, so the underscore stays; enabling it again below drops the
  // underscore once more.
  v.SetEnabled(false);
  f.field->SetText("");
  host.Type(*f.field, "a_b");
  EXPECT_EQ(f.field->text(), "a_b");

  v.SetEnabled(true);
  f.field->SetText("");
  host.Type(*f.field, "a_b");
  EXPECT_EQ(f.field->text(), "ab");
}

TEST_F(InputValidatorTest, EmojiIsRefusedAsBothHalvesReachTheRule) {
  Field f = MakeField("Field");
  Validator(Mode::DeckName, f);
  // The four bytes are U+1F600 in UTF-8. The literal is split before B because the hex escape
  // would otherwise take B as a further digit.
  host.Type(*f.field, "A\xF0\x9F\x98\x80" "B");
  EXPECT_EQ(f.field->text(), "AB");
}

TEST_F(InputValidatorTest, ChatInputKeepsAtMostThreeLines) {
  Field f = MakeField("Field");
  Validator(Mode::ChatInput, f);
  // One break is present, so a second is accepted and gives three lines. With two present, another
  // would start a fourth line and is refused.
  f.field->SetText("a\nb");
  nsInputValidator* v = f.object->GetComponent<nsInputValidator>();
  EXPECT_EQ(v->Validate(f.field->text(), 3, U'\n'), U'\n');
  EXPECT_EQ(v->Validate("a\nb\nc", 5, U'\n'), char32_t{0});
}

// Adds nothing to the fixture; the separate name groups the view tests in a suite of their own.
class InputFieldViewTest : public InputValidatorTest {};

TEST_F(InputFieldViewTest, PlaceholderAndCallbacks) {
  Field f = MakeField("Field");
  auto& placeholder = eng::CreateObject("Placeholder", &f.object->transform(), true).AddComponent<eng::ui::Text>();
  // Linked before the view is added, because adding the view already writes the default
  // placeholder text.
  f.field->placeholder = &placeholder;
  auto& view = f.object->AddComponent<nsInputFieldView>();
  EXPECT_EQ(view.InputField.get(), f.field);
  EXPECT_EQ(placeholder.text(), "DUMMY_テキスト");

  std::vector<std::string> seen;
  view.SetValueChangedAction([&](eng::ui::InputField& field) { seen.push_back("changed " + field.text()); });
  view.SetEndEditAction([&](eng::ui::InputField& field) { seen.push_back("end " + field.text()); });
  view.SetAppliedAction([&](eng::ui::InputField& field) { seen.push_back("applied " + field.text()); });
  // Setting the text raises the changed callback but not the end one. OnApply reports the current
  // text, and ResetEndEdit empties the field, which raises changed and then end with no text.
  view.SetInputFieldText("hi");
  view.OnApply();
  view.ResetEndEdit();
  EXPECT_EQ(seen, (std::vector<std::string>{"changed hi", "applied hi", "changed ", "end "}));

  view.Setup("Name", 4, eng::ui::InputField::ContentType::Alphanumeric);
  EXPECT_EQ(placeholder.text(), "Name");
  EXPECT_EQ(f.field->characterLimit(), 4);
  // The limit of 4 from Setup also holds for text set by code: abcdef becomes abcd.
  view.SetInputFieldText("abcdef");
  EXPECT_EQ(view.GetInputFieldText(), "abcd");
  view.Readonly();
  EXPECT_TRUE(f.field->readOnly);
}

TEST_F(InputFieldViewTest, LogHoldsNoTypedText) {
  struct Case {
    const char* what;
    Mode mode;
    eng::ui::InputField::ContentType type;
    bool lengthShown;
  };
  // The length is withheld when either the validation mode or the content type is a password one;
  // the other two rows show it.
  const std::vector<Case> cases = {
      {"plain", Mode::None, eng::ui::InputField::ContentType::Standard, true},
      {"mail", Mode::RejectSurrogate, eng::ui::InputField::ContentType::EmailAddress, true},
      {"HarwickPassword", Mode::HarwickPassword, eng::ui::InputField::ContentType::Standard, false},
      {"password", Mode::None, eng::ui::InputField::ContentType::Password, false},
  };
  for (const Case& c : cases) {
    Field f = MakeField(c.what);
    Validator(c.mode, f);
    auto& view = f.object->AddComponent<nsInputFieldView>();
    f.field->SetContentType(c.type);
    // Drops lines written while the field was built, leaving those from typing and applying.
    host.log().Clear();
    host.Type(*f.field, "Secret7x");
    view.OnApply();
    EXPECT_EQ(f.field->text(), "Secret7x") << c.what;
    EXPECT_TRUE(host.log().Contains("OnValueChanged()")) << c.what;
    EXPECT_TRUE(host.log().Contains("OnEndEdit()")) << c.what;
    EXPECT_TRUE(host.log().Contains("InputFieldView.OnApply()")) << c.what;
    // The shorter pieces catch a log that holds part of the text, such as its state after three
    // typed characters, even where the whole never appears.
    for (const char* piece : {"Secret7x", "Secret", "Sec", "7x"}) EXPECT_FALSE(host.log().Contains(piece)) << c.what;
    EXPECT_EQ(host.log().Contains("[8 characters]"), c.lengthShown) << c.what;
  }
}

}  // namespace input_validator_test
