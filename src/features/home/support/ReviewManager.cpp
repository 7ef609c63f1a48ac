/*
 * Walks the player through a chain of yes/no dialogs that ends at the store page, at the opinion
 * form or with nothing. SetupReview starts it by setting a flag; Wait turns flags into states, an
 * asking state opens its dialog once, and the answer sets the flag for the next step and returns
 * to Wait. All exits go through End, which kills the manager.
 */
#include "features/home/support/ReviewManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "features/home/support/MenuContactPresenter.h"
#include "features/home/support/SupportStates.h"
#include "features/title/account/AccountScreenParts.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

ReviewManager::ReviewManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

// The URL is stored before the flag is set, as it is needed only at the end of the chain. No
// dialog opens here; OnUpdateState does that from Wait.
void ReviewManager::SetupReview(std::string url) {
  reviewUrl = std::move(url);
  flag.AddFlag(Flag::OnQuestion);
}

void ReviewManager::OpenReview() {
  // An empty URL counts as blank too, so without a store page nothing is opened or logged.
  const bool blank = std::all_of(reviewUrl.begin(), reviewUrl.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return;
  OpenSupportLink(reviewUrl, "ReviewManager");
}

void ReviewManager::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait: {
      // Yes to the first question sets OnReview, and a second yes sets OnSendReview. No to the
      // first question sets OnOpinionQuestion, and a yes there sets OnOpinion.
      constexpr std::pair<Flag, State> order[] = {{Flag::OnQuestion, State::Question},
                                                  {Flag::OnReview, State::Review},
                                                  {Flag::OnSendReview, State::SendReview},
                                                  {Flag::OnOpinionQuestion, State::OpinionQuestion},
                                                  {Flag::OnOpinion, State::Opinion}};
      for (const auto& [bit, next] : order)
        if (flag.OneTimeFlag(bit)) {
          s.SetState(static_cast<int>(next), true);
          return;
        }
      return;
    }
    case State::Question:
      if (s.IsOnEnter())
        Ask(s, "Common_Review_Question_Title", "Common_Review_Question_Message", "Common_Yes", "Common_No",
            Flag::OnReview, false);
      return;
    case State::Review:
      if (s.IsOnEnter())
        Ask(s, "Common_Review_Title", "Common_Review_Message", "Common_Review_Yes", "Common_Review_No",
            Flag::OnSendReview, true);
      return;
    case State::OpinionQuestion:
      if (s.IsOnEnter())
        Ask(s, "Common_Review_Contact_Title", "Common_Review_Contact_Message", "Common_Review_Contact_Yes",
            "Common_Review_Contact_No", Flag::OnOpinion, true);
      return;
    case State::SendReview:
      UpdateSendReview(s);
      return;
    case State::Opinion: {
      if (!s.IsOnEnter()) return;
      auto* form = dynamic_cast<MenuOpinionPresenter*>(CreateScreen(vm(), UIType::Menu_Opinion, false));
      if (!form) return End();
      NodeRef<ReviewManager> self(this);
      // The answer is ignored: sent or not, the closing of the form ends the prompt.
      form->onClose().AddListener([self](const UIAnswerPtr&) {
        if (ReviewManager* m = self.get(); m && !m->IsKilled()) m->End();
      });
      form->Setup(kOpinionWordLimit);
      return;
    }
  }
}

// Opens one dialog and notes what its answer will do. The two members are shared by all asking
// states, which works because each dialog sets them again and only one state asks at a time.
void ReviewManager::Ask(SubState& s, const char* title, const char* message, const char* yes, const char* no,
                        Flag onYes, bool endOnNo) {
  m_OnYes = onYes;
  m_EndOnNo = endOnNo;
  VM* owner = vm();
  // Captured for the listener, so that the answer can be matched to the question it belongs to.
  const State asked = static_cast<State>(s.GetState());
  NodeRef<ReviewManager> self(this);
  auto model = SystemDialogViewModel::BuildYesNo(UI::T::_(title), UI::T::_(message), UI::T::_(yes), UI::T::_(no))
                   ->CloseListener([self, asked](const UIAnswerPtr& answer) {
                     if (ReviewManager* m = self.get(); m && !m->IsKilled()) m->OnScreenClosed(asked, answer);
                   });
  // Without a VM or a dialog no answer would ever come, so the prompt ends instead of waiting.
  if (!owner || !model->Presenter(*owner)) End();
}

void ReviewManager::OnScreenClosed(State asked, const UIAnswerPtr& answer) {
  SubState& s = state();
  // An answer to a question that is no longer current is dropped; m_OnYes and m_EndOnNo may by
  // then belong to another dialog.
  if (!s.IsState(static_cast<int>(asked))) return;
  if (IsSelect01(answer)) {
    flag.AddFlag(m_OnYes);
  } else if (m_EndOnNo) {
    // Anything but Select01 counts as a no. It ends the prompt after Review and OpinionQuestion,
    // while after Question it leads to the opinion offer below.
    return End();
  } else {
    flag.AddFlag(Flag::OnOpinionQuestion);
  }
  s.SetState(static_cast<int>(State::Wait));
}

void ReviewManager::UpdateSendReview(SubState& s) {
  if (s.IsOnEnter()) connectionStateBase = MakeNode<ReviewCompleteState>(*this);
  ReviewCompleteState* send = connectionStateBase.get();
  // Waits while the request is running. A missing node passes this test and is treated as not
  // acknowledged, so the prompt ends without opening the store.
  if (send && !send->IsSucceed() && !send->IsFailed()) return;
  // Taken before Kill and Reset, because the node must not be read after them.
  const bool acknowledged = send && send->IsSucceed();
  if (send) send->Kill();
  connectionStateBase.Reset();
  // The store page opens only after the server has taken the review.
  if (acknowledged) OpenReview();
  End();
}

// The owner learns of the end through IsKilled, so each path that finishes the prompt has to come
// through here.
void ReviewManager::End() {
  state().Term();
  Kill();
}

}  // namespace Vantor
