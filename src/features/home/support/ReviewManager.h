#pragma once
// The store-review prompt the home screen runs once when the server asks for it: do you enjoy the game?
// Yes leads to rating it (acknowledged with "player/review", then the store page opens), no to an offer to
// send an opinion instead. Every way out kills the manager; its owner watches IsKilled.

#include <cstdint>
#include <string>

#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class ReviewCompleteState;

class ReviewManager : public NUIBehaviour {
 public:
  enum class Flag : uint32_t {
    None = 0,
    OnQuestion = 1,
    OnReview = 2,
    OnSendReview = 4,
    OnOpinionQuestion = 8,
    OnOpinion = 16,
  };
  using ReviewManagerFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { Wait = 0, Question = 1, Review = 2, SendReview = 3, OpinionQuestion = 4, Opinion = 5 };
  // The opinion form's limit from the prompt, whatever the server's inquiry settings are.
  static constexpr int32_t kOpinionWordLimit = 400;

  ReviewManager(IBehaviour* parent, eng::Transform* transform);

  // Keeps the store page and asks on the next update.
  void SetupReview(std::string reviewUrl);
  bool IsStateWait() { return state().IsState(static_cast<int>(State::Wait)); }
  // Opens the store page through the browser when there is one.
  void OpenReview();

  void OnUpdateState() override;

  std::string reviewUrl;
  ReviewManagerFlag flag;
  NodeRef<ReviewCompleteState> connectionStateBase;

 private:
  void Ask(SubState& s, const char* title, const char* message, const char* yes, const char* no, Flag onYes,
           bool endOnNo);
  void UpdateSendReview(SubState& s);
  void OnScreenClosed(State asked, const UIAnswerPtr& answer);
  void End();

  // Per asking state: what a yes adds, and whether a no ends the prompt (else it offers the opinion).
  Flag m_OnYes = Flag::None;
  bool m_EndOnNo = true;
};

}  // namespace Vantor
