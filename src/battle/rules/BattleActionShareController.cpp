/*
 * Shows what the opponent points at, as told by records from the battle connection. The update
 * first tries to subscribe and, once that works, goes on with showing alone. OnActionShare stores
 * the newest tile handler and hand card uid, and Show applies both again on each update, so a
 * record has effect until it is replaced or cancelled. Send covers the other direction.
 */
#include "battle/rules/BattleActionShareController.h"

#include <limits>
#include <optional>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileData.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/RericTile.h"
#include "core/app/Core.h"
#include "core/app/VM.h"

namespace Vantor {

namespace {

// The sender's coordinate seen from this side; none when the mirror leaves 32 bits, which no board has.
std::optional<int32_t> MirroredShareCoordinate(int32_t value, int32_t (*reverse)(int32_t)) {
  // Takes the mirror as reverse(0) minus the value, which is right only while reverse subtracts
  // its argument from a constant. If reverse(0) were 6, 2 would become 4, and the smallest 32-bit
  // value would give 2147483654 and therefore none.
  const int64_t mirrored = int64_t{reverse(0)} - value;
  if (mirrored < std::numeric_limits<int32_t>::min() || mirrored > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(mirrored);
}

}  // namespace

BattleActionShareController::BattleActionShareController(IBehaviour* parent, eng::Transform* transform,
                                                         BattleController* controller)
    : NUIBehaviour(parent, transform), controller(controller) {}

void BattleActionShareController::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Subscribe:
      // The connection may come after the battle screen: asked again every frame until it is there, the
      // pointer shown meanwhile all the same.
      if (Subscribe()) state().SetState(static_cast<int32_t>(State::Show));
      Show();
      break;
    case State::Show:
      Show();
      break;
  }
}

bool BattleActionShareController::Subscribe() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  BattleMessageManager* connection = vm ? vm->battleMessageManager().get() : nullptr;
  BattleMessageEventHandler* handler = connection ? connection->battleMessageEventHandler() : nullptr;
  if (!handler) return false;
  // The callback holds a bare this, so the subscription must not outlive the controller. Success
  // moves the state on, which keeps a second subscription from being made.
  Using("ActionShare", handler->OnActionShareAsObservable().Subscribe(
                           [this](const BattleActionShareData& data) { OnActionShare(data); }));
  return true;
}

void BattleActionShareController::OnActionShare(const BattleActionShareData& data) {
  BattleMapManager* map = controller ? controller->mapManager : nullptr;
  switch (static_cast<BattleActionShareType>(data.type)) {
    case BattleActionShareType::Hand:
      // Changes the held card alone; a tile pointed at before stays shown.
      selectHandCardUID = data.uid;
      break;
    case BattleActionShareType::Tile: {
      // Integer arithmetic on the opponent's numbers must not overflow: the mirror is taken in 64 bits.
      const auto x = MirroredShareCoordinate(data.x, BattleTileData::ReverseX);
      const auto y = MirroredShareCoordinate(data.y, BattleTileData::ReverseY);
      // x and y are tested for being present, not for being non-zero, so coordinate 0 is valid. A
      // tile that is not found leaves the previous highlight in place.
      if (BattleTile* tile = map && x && y ? map->GetTile(*x, *y) : nullptr; tile && tile->animation())
        pointerEventHandler = tile->animation();
      break;
    }
    case BattleActionShareType::RericTile: {
      const BattleDataManager* mirror = controller ? controller->battleDataManager : nullptr;
      // The relic tile is taken from the opponent's side unless the record names the own player;
      // without battle data it counts as the opponent's.
      const bool isOpponent = !(mirror && mirror->IsPlayer(data.playerId));
      if (RericTile* tile = map ? map->GetRericTile(isOpponent, data.index) : nullptr; tile && tile->animation())
        pointerEventHandler = tile->animation();
      break;
    }
    case BattleActionShareType::Cancel:
      pointerEventHandler = {};
      selectHandCardUID = 0;
      break;
    case BattleActionShareType::Cemetary:
    case BattleActionShareType::Special:
    default:
      break;
  }
}

void BattleActionShareController::Show() {
  if (IFieldPointerEventHandler* handler = pointerEventHandler.get()) handler->OnPointer();
  if (selectHandCardUID == 0) return;
  BattlePlayerPresenter* opponent = controller ? controller->opponentPresenter : nullptr;
  BattleHandPresenter* hand = opponent ? opponent->handPresenter.get() : nullptr;
  BattleCard* card = hand ? hand->Find(selectHandCardUID) : nullptr;
  BattleCardFacade* view = card ? card->view() : nullptr;
  // Only a card whose front is set up gets the mark. The card is looked up by uid on each update,
  // so one that has left the hand is simply not found.
  if (view && view->flags.HasFlag(BattleCardFacade::Flag::HasFront)) view->flags.AddFlag(BattleCardFacade::Flag::OnPlayable);
}

void BattleActionShareController::Send(const BattleActionShareData& data) {
  const BattleDataManager* mirror = controller ? controller->battleDataManager : nullptr;
  // Without battle data, or while the own side is not active, the record is dropped and not kept
  // for later.
  if (!mirror || !mirror->IsPlayerActive()) return;
  if (BattleMessageManager* connection = BattleMessageManager::Current())
    connection->Send(RequestMessage::Create(MessageHandlerID::MessageRelay), data);
}

void BattleActionShareController::OnKill() { pointerEventHandler = {}; }

}  // namespace Vantor
