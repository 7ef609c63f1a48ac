#pragma once
// A picker of one option out of a list. The value is an option index; setting it clamps it into the list
// (0 while the list is empty) and notifies only when it changes. The open list itself is not drawn: a
// pick comes through SetValue, as the list would pass it.

#include <string>
#include <vector>

#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"

namespace eng::ui {

class Dropdown : public ComponentT<Dropdown, Selectable> {
 public:
  struct OptionData {
    std::string text;
  };
  Event<int> onValueChanged;
  // The label that shows the picked option's text, when set.
  Ref<Text> captionText;

  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

 private:
  void Set(int v, bool notify);
  std::vector<OptionData> options_;
  int value_ = 0;
};

}  // namespace eng::ui
