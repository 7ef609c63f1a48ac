#pragma once
// A text that re-breaks its lines so that no line begins with one of a set of punctuation marks: after
// each mesh build a routine edits line breaks around such line starts and sets the corrected text, which is
// laid out again until nothing changes.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Text.h"

class FixedText : public eng::ComponentT<FixedText, eng::ui::Text> {
 public:
  FixedText();

  // The marks that may not begin a line, as one pattern group of escaped alternatives.
  std::string strRegex;
  std::vector<eng::ui::TextLineInfo> MExpalinTextLine;
  std::u32string MExplainText;

  static bool IsMark(char32_t c);
  static eng::Task MClearUpExplainMode(eng::Ref<FixedText> _component, std::string _text);

 protected:
  void OnPopulateMesh(eng::ui::VertexHelper& vh) override;

 private:
  void CorrectLines();
};
