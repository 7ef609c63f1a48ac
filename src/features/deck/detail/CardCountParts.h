#pragma once
// What crafting and disassembling share: the button part under the card detail with its price, the count modal with
// before and after values, the presenters over them, and the call with its two toasts.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "cards/CardDetailViewModel.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKType.h"
#include "data/connection/ConnectionStateBase.h"
#include "net/HKWWW.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastType.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/TextColor.h"

namespace eng {
class PrefabRegistry;
class PrefabNode;
}  // namespace eng

namespace Vantor {

// Which way one call moves a modal's counts: a craft adds a copy for its price in dust, a disassembly takes a
// copy away and gives its price back.
enum class CardCountDirection : int32_t { Disassemble = -1, Craft = 1 };

// A craft or disassemble modal's model: the card, the dust one copy costs or gives, and the copies and dust
// before and after one more call.
struct CardCountModel {
  int32_t cardId = 0;
  int32_t point = 0;
  int32_t beforeDustNum = 0;
  int32_t afterDustNum = 0;
  int32_t beforeCardNum = 0;
  int32_t afterCardNum = 0;
};

// The craft or disassemble button with its price area and the text shown when the card offers neither.
class CardPointButtonView : public eng::ComponentT<CardPointButtonView, ViewBase> {
 public:
  CardPointButtonView() = default;
  CardPointButtonView(const CardPointButtonView& other);

  // `available`: the price area and the labels; otherwise the refusal text. Only with the button bound.
  void SetupButton(bool available, const std::string& labelKey, const std::string& subKey, int32_t point,
                   const std::string& refusalKey, bool interactable);
  // The button of `model`'s card that way.
  void Setup(const CardDetailViewModel& model, CardCountDirection direction);
  void OnPressButton() { m_OnPressDecide.Invoke(); }

  eng::Ref<CommonButtonViewItem> m_Button;
  eng::Ref<eng::SceneObject> m_NumberArea;
  eng::Ref<eng::ui::Text> m_CannotText;
  UIEvent::OnPressDecide m_OnPressDecide;
};

// The modal of counts: copies and dust before and after, the card face, decide and cancel.
class CardCountConfirmView : public eng::ComponentT<CardCountConfirmView, ViewBase> {
 public:
  CardCountConfirmView() = default;
  CardCountConfirmView(const CardCountConfirmView& other);

  struct Counts {
    int32_t cardId = 0;
    int32_t beforeCardNum = 0, afterCardNum = 0, beforeDustNum = 0, afterDustNum = 0;
    TextColor::Type afterCardColor = TextColor::Type::Primary;
    TextColor::Type afterDustColor = TextColor::Type::Primary;
    bool decideInteractable = false;
  };
  void SetupCounts(const std::string& mainText, const Counts& counts);
  // The counts of `model` that way: the after copies coloured when they change, dust going below zero warned
  // of, and decide while another step can be taken.
  void Setup(const CardCountModel& model, CardCountDirection direction);
  void SetDecideInteractable(bool on);
  ManagedCard& cardPrefab();

  void OnPressDecideButton() { m_OnPressDecide.Invoke(); }
  void OnPressCancelButton() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_MainText;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::ui::Text> m_BeforeCardNumText;
  eng::Ref<eng::ui::Text> m_AfterCardNumText;
  eng::Ref<eng::ui::Text> m_BeforeDustNumText;
  eng::Ref<eng::ui::Text> m_AfterDustNumText;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::Fresh<UIEvent::OnPressDecide> m_OnPressDecide;
  eng::Fresh<UIEvent::OnPressCancel> m_OnPressCancel;

 private:
  eng::Fresh<std::unique_ptr<ManagedCard>> m_CardPrefab;
};

// The button part: keeps the card's model (the change notice and Reload replace it) and opens its count modal as a
// child on a press.
class CardPointPartPresenter : public UIPresenter<CardPointButtonView> {
 public:
  enum class State : int32_t { WaitSelect = 0, Confirm = 1 };
  using ModelPtr = std::shared_ptr<CardDetailViewModel>;
  using UIPresenter::UIPresenter;

  virtual void Setup(ModelPtr model);
  void Reload(ModelPtr model);
  void OnLoaded(CardPointButtonView& view) override;
  void OnUpdateSelect(SubState& state) override;

  ModelPtr model;
  // The count modal while it is open.
  UIPresenterRef confirmPresenter;

 protected:
  virtual std::string ViewAsset() const = 0;
  virtual CardCountDirection Direction() const = 0;
  void SetupView(CardPointButtonView& view) { view.Setup(*model, Direction()); }
  void RaisePress() { m_Pressed = true; }
  // The count modal of the direction as this part's child, set up with the card's counts; null when it
  // cannot be made.
  IUIPresenter* OpenConfirm();
  virtual void OnConfirmClosed(const UIAnswerPtr& answer) = 0;

 private:
  bool m_Pressed = false;
  bool m_ConfirmClosed = false;
};

// A craft or disassemble modal's counts: `dust` and `num` now, and after one call at `point` dust a copy.
inline void SetCardCounts(CardCountModel& model, int32_t dust, int32_t num, int32_t point,
                          CardCountDirection direction) {
  const int32_t step = static_cast<int32_t>(direction);
  model.beforeDustNum = dust;
  model.afterDustNum = dust - step * point;
  model.beforeCardNum = num;
  model.afterCardNum = num + step;
}

// Whether a player holding `num` copies can take one more step that way: a craft up to the most a player may
// hold, a disassembly while a copy is left.
bool CanStepCardCount(int32_t num, CardCountDirection direction);

// The count modal's common steps: the decide and cancel listeners, the refusal toast, and one call at a time.
class CardCountConfirmPresenter : public UIPresenter<CardCountConfirmView> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(const CardCountModel& model);
  void OnLoaded(CardCountConfirmView& view) override;

  CardCountModel model;
  NodeRef<ConnectionStateBase> connectionStateBase;
  int32_t count = 0;

 protected:
  enum class CallOutcome { None, Running, Failed, Succeeded };
  virtual std::string ViewAsset() const = 0;
  virtual CardCountDirection Direction() const = 0;
  void SetupView(CardCountConfirmView& view) { view.Setup(model, Direction()); }
  // Decide: a refusal toast when no step can be taken that way (no room for a copy or none left, or too little
  // dust), else the decide taken by TakeDecide.
  void OnPressDecide();
  bool TakeDecide() {
    const bool decided = m_Decided;
    m_Decided = false;
    return decided;
  }
  virtual UIAnswerPtr CountAnswer() const = 0;
  // A CommonImpossible toast while the modal waits.
  void Refuse(const std::string& titleKey, const std::string& textKey);
  // Starts the call made by `state` and disables decide.
  void StartCall(NodeRef<ConnectionStateBase> state);
  // The running call's end, read once: the state is killed and forgotten, and decide enabled on a failure.
  CallOutcome PollCall();
  // The analytics event of one successful call.
  virtual void SendEvent(DataEventType type, const std::vector<SDKEventValue>& values);
  // Polls the running call; true once it has ended. A success first sends the direction's event (compose or
  // decompose) with the card and its price, moves the counts one step that way (the after counts only while
  // another step can follow), sets the view up again and counts one more made.
  bool CallEnded() {
    const int32_t point = model.point;
    const CardCountDirection direction = Direction();
    switch (PollCall()) {
      case CallOutcome::Running:
        return false;
      case CallOutcome::None:
      case CallOutcome::Failed:
        return true;
      case CallOutcome::Succeeded:
        break;
    }
    SendEvent(direction == CardCountDirection::Craft ? DataEventType::player_compose_card
                                                     : DataEventType::player_decompose_card,
              {int64_t{model.cardId}, int64_t{point}});
    const int32_t step = static_cast<int32_t>(direction);
    model.beforeDustNum -= step * point;
    model.beforeCardNum += step;
    if (CanStepCardCount(model.beforeCardNum, direction))
      SetCardCounts(model, model.beforeDustNum, model.beforeCardNum, point, direction);
    if (CardCountConfirmView* v = view()) SetupView(*v);
    count += 1;
    return true;
  }

 private:
  bool m_Decided = false;
};

// One call on one card, with its success and failure toasts; Succeed and Failed come when they close.
class CardCallState : public ConnectionStateBase {
 public:
  struct Texts {
    const char* title;
    const char* success;
    const char* failed;
  };
  CardCallState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, int32_t cardId, Texts texts);

  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  int32_t cardId = 0;

 protected:
  static void LogUnreadable(const std::string& method, const std::exception& error);

 private:
  Texts m_Texts;
};

// The call of one of the card records on one card id: {id} as its request, its result kept on success.
template <class Record>
class CardRecordCallState : public CardCallState {
 public:
  CardRecordCallState(IBehaviour* parent, int32_t cardId, Texts texts)
      : CardCallState(parent, std::make_shared<Record>(), cardId, texts) {}
  void ModifyParameter(ConnectionBase& record) override {
    auto request = std::make_shared<typename Record::RequestData>();
    request->id = cardId;
    record.Request = std::move(request);
  }
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
    try {
      if (auto data = reply.GetData<typename Record::ResponseData>()) result = data->result;
    } catch (const std::exception& e) {
      LogUnreadable(Record().Method(), e);
    }
  }

  std::shared_ptr<typename Record::Result> result;
};

namespace detail_layouts {
// A button part ("common_carddetail_generatebutton" ...) whose view `add` puts on the root.
using AddPointView = CardPointButtonView& (*)(eng::PrefabNode& root);
void RegisterPointButtonLayout(eng::PrefabRegistry& registry, const std::string& asset, AddPointView add);
// A count modal whose view `add` puts on the root.
using AddCountView = CardCountConfirmView& (*)(eng::PrefabNode& root);
void RegisterCountConfirmLayout(eng::PrefabRegistry& registry, const std::string& asset, AddCountView add);
}  // namespace detail_layouts

}  // namespace Vantor
