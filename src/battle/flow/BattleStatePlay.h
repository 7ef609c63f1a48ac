#pragma once
// The main phase of a battle: takes the battle server's messages one at a time from the battle message
// manager, does the screen work of each message's server call (turn start, a play, turn end, a stage-event
// story, a tutorial view) and plays the message's action results out one after another (MessageState), then
// applies the message's synchronised values and takes the next message. Puzzle and weekend-challenge battles
// get an overlay before their first turn.
//
// Messages come from the battle server: a call that lacks an argument its state reads, an action text that
// does not read and an action the client does not know are logged and dropped, never left holding the
// battle.

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/ActionCommand.h"
#include "battle/rules/ActionRecords.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleCardActionManager;
class BattleController;
class BattleDataManager;
class BattleFieldManager;
class IBattleGuide;
class IBattleStory;
class IUIPresenter;
struct BattleMatchCache;

class BattleStatePlay : public NUIBehaviour {
 public:
  enum class Flag : uint32_t {
    None = 0,
    BattleEnd = 1,
    PuzzleMission = 2,
    WeekEndChallenge = 4,
    WaitRequest = 8,
    Waiting = 16,
    FirstTurn = 32,
  };
  using BattleStatePlayFlag = Korvet::MaskFlag<Flag>;

  enum class State : int32_t {
    MessageDequeue = 0,
    TurnStart = 1,
    Play = 2,
    TurnEnd = 3,
    StageEvent = 4,
    GameEnd = 5,
    ViewUI = 6,
    StageEventStart = 7,
    StageEventEnd = 8,
    Puzzle = 9,
    WeekEndChallenge = 10,
    MessageError = 11,
  };

  enum class MessageStateReuslt : int32_t { Continue = 0, Term = 1 };

  // One battle message under way.
  class BattleMessage {
   public:
    BattleMessage(MessageHandlerID handlerId, BattleMessageData data);
    // The body is decoded as BattleMessageData; a body that does not decode throws the decoder's error.
    explicit BattleMessage(const ResponseMessage& response);

    int32_t GetSvCallID() const { return messageData ? messageData->SvCall ? messageData->SvCall->CallID : 0 : 0; }
    bool IsSvCallID(SvCallID id) const { return messageData && GetSvCallID() == static_cast<int32_t>(id); }

    MessageHandlerID handlerID = MessageHandlerID::None;
    std::optional<BattleMessageData> messageData;
    std::deque<std::string> messageQueue;
    // The child state machine the action reader runs in; none until a state that reads actions sets it.
    SubState* subState = nullptr;
    std::shared_ptr<ActionCommand> nowExecCommand;
    std::shared_ptr<SummonCommand> nowExecSummonCommand;

   private:
    void Fill();
  };

  // A refused summon's action text: the card uid "r"."u" and the reason "r"."r" (empty when not sent).
  struct SummonError {
    int32_t uid = 0;
    std::string reason;
  };
  // Throws BattleReadError for a text that is not JSON within the action records' limits or has no uid.
  static SummonError ReadSummonError(std::string_view text);

  BattleStatePlay(IBehaviour* parent, BattleController* controller);
  ~BattleStatePlay() override;

  void Setup();

  bool IsWait() { return state().IsState(static_cast<int32_t>(State::MessageDequeue)); }
  bool IsPlay() { return state().IsState(static_cast<int32_t>(State::Play)); }
  bool IsTurnEnd() { return state().IsState(static_cast<int32_t>(State::TurnEnd)); }
  bool IsGameEnd() { return state().IsState(static_cast<int32_t>(State::GameEnd)); }
  bool IsGameEnded() const { return flag.HasFlag(Flag::BattleEnd); }
  bool IsPlayingStory() { return state().IsState(static_cast<int32_t>(State::StageEvent)); }
  bool IsViewUI();
  bool IsPlayingAction();

  // The hand and cemetery lists of the data manager, each replaced when the message carries it.
  void BeforeUpdateSyncValues(const std::optional<SyncValues>& sync);
  // True for a successful message; for a refused summon the cards go back to the hand first.
  bool StatusCodeMessage(const BattleMessageData& data);

  // The action reader: one call plays at most one step of one action.
  int32_t MessageState(SubState& sub);
  void CompleteAction(SubState& sub);
  void SyncAndDelete(const std::optional<SyncValues>& updated, const BattleRecordArray<DeletedValue>& deleted);
  void DeleteByObjType(const BattleRecordArray<DeletedValue>& deleted);

  void OnUpdateState() override;

  BattleController* controller = nullptr;
  BattleDataManager* battleDataManager = nullptr;
  BattleCardActionManager* cardActionManager = nullptr;
  BattleFieldManager* fieldManager = nullptr;
  std::unique_ptr<BattleMessage> battleMessage;
  IBattleGuide* commandViewManager = nullptr;
  std::unique_ptr<IBattleStory> storyInterpreter;
  std::string bgmName;
  int32_t spellUsePosX = 0;
  int32_t spellUsePosY = 0;
  std::shared_ptr<BattleMatchCache> m_BattleMatchCache;
  BattleStatePlayFlag flag;

 protected:
  // The puzzle mission overlay (Puzzle_Mission) for the cache's puzzle, under the controller's UI anchor;
  // none when it cannot open.
  virtual IUIPresenter* OpenPuzzleMission();

 private:
  void SetState(State next, bool loop) { state().SetState(static_cast<int32_t>(next), loop); }
  void UpdateMessageDequeue();
  void TakeMessage();
  void UpdateTurnStart();
  void UpdatePlay();
  void EnterPlay();
  void UpdateTurnEnd();
  void UpdateStageEvent();
  void UpdateGameEnd();
  void UpdateViewUI();
  void UpdateStageEventBoundary(const char* line);
  void UpdatePuzzle();
  void UpdateWeekEndChallenge();
  // The stage event's story is held and its node lives.
  bool StoryAlive() const;
  void UpdateMessageError();
  // Runs the reader on the message's child state; the message must be held.
  int32_t ReadActions();

  // The action table; true once the action has been played.
  bool PlayAction(SubState& sub);
  bool PlayEntry(ActionID id, SubState& sub);
  bool PlaySummon(SubState& sub);
  bool CardActionsDone() const;
  bool DirectorDone() const;
  void QueueDirection(int32_t type, std::any command);
  void CloseSelection();

  bool IsBattleType(int32_t type) const;
  bool IsReplay() const;
  const SvCall* Call() const;

  // Set when the puzzle overlay answers.
  std::shared_ptr<bool> m_PuzzleAnswered;
  NodeRef<IBehaviour> m_PuzzleOverlay;
};

}  // namespace Vantor
