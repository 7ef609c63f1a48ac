#pragma once

#include <string>

#include "sequence/SequenceBase.h"

namespace Vantor {

// The base of the sequences not built yet: on entry it shows a notice naming its type and stays.
class PendingSequence : public SequenceBase {
 public:
  PendingSequence(IBehaviour* parent, eng::Transform* transform);

  // "未実装: <type name> (<number>)".
  static std::string NoticeText(SequenceType type);

  void OnUpdateSequence(SubState& state) override;

  // The notice on screen (absent before entry and once closed).
  UIPresenterRef notice;
};

}  // namespace Vantor
