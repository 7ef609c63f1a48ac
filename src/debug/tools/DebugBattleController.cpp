/*
 * Runs a battle test scene from two dropdowns, the mouse and the keyboard. OnWake finds the scene
 * objects, creates the data managers and tries the login; a frame later OnStart takes the master
 * data, draws the first card and fills the pickers. After that, picks add hand cards or enemy
 * plays, while OnFrameUpdate turns clicks into stamps and keys into a choice of effect. Hand cards
 * and enemy plays take their uids from the one counter fieldUIDIndex, so no uid is given out
 * twice.
 */
#include "debug/tools/DebugBattleController.h"

#include <cstdlib>

#include "battle/flow/HandCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/IFieldObject.h"
#include "core/app/Core.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics.h"

namespace Vantor {

ENG_SETTINGS_READER(DebugLoginSetting)

std::optional<DebugLoginSetting> DebugLoginSetting::Load() {
  const char* account = std::getenv("VANTOR_DEBUG_ACCOUNT");
  const char* password = std::getenv("VANTOR_DEBUG_PASSWORD");
  // Both variables must be set and not empty. If only the account is set, the pair is dropped and
  // the settings file supplies both values; the two sources are never mixed.
  if (account && password && *account && *password) return DebugLoginSetting{account, password};
  auto loaded = eng::Resources::Load<eng::Settings<DebugLoginSetting>>(resourcePath);
  if (loaded && !loaded->value().account.empty() && !loaded->value().password.empty()) return loaded->value();
  return std::nullopt;
}

std::string DebugBattleController::PickerLabel(const MasterData::MCard& card) {
  // The relic test comes first, so a card that answers yes to both tests is labelled "[R]".
  const char* kind = card.IsRelic() ? "[R]" : card.IsSpell() ? "[S]" : "[M]";
  return std::string(kind) + std::to_string(card.id) + "_" + card.name.value_or("");
}

void DebugBattleController::OnWake() {
  // Each lookup may fail; the reference then keeps its earlier value and the code that uses it
  // tests for null.
  if (eng::SceneObject* camera = eng::FindObject("MainCamera")) MainCamera = camera->GetComponent<eng::Camera>();
  if (eng::SceneObject* camera = eng::FindObject("UICamera")) UICamera = camera->GetComponent<eng::Camera>();
  if (eng::Transform* canvas = transform().Find("UICanvas")) UICanvas = canvas;
  if (eng::SceneObject* canvas = eng::FindObject("DebugCanvas")) {
    DebugCanvas = canvas;
    if (eng::Transform* draw = canvas->transform().Find("DropdownDrawCard"))
      DropdownDrawCard = draw->sceneObject().GetComponent<eng::ui::Dropdown>();
    if (eng::Transform* enemy = canvas->transform().Find("DropdownEnemyPlayCard"))
      DropdownEnemyPlayCard = enemy->sceneObject().GetComponent<eng::ui::Dropdown>();
  }
  // The managers are created here because OnStart reads the master data set from
  // MasterDataManager.
  CoroutineObject::Create();
  MasterDataManager::Create();
  PlayerDataManager::Create();
  const std::optional<DebugLoginSetting> login = DebugLoginSetting::Load();
  // The HTTP manager is asked for only when Core is enabled; without it the scene goes on with no
  // login.
  HttpManager* http = Core::IsEnable() ? Core::httpManager().get() : nullptr;
  if (!login) {
    // The warning names the variables to set, never their values.
    Debug::LogWarning("DebugBattleController: no debug login set (VANTOR_DEBUG_ACCOUNT, VANTOR_DEBUG_PASSWORD)");
  } else if (http) {
    http->Login(login->account, login->password);
  }
}

void DebugBattleController::OnStart() {
  // One frame after creation: the master data is in by then.
  StartCoroutine([](eng::Ref<DebugBattleController> self) -> eng::Task {
    // self is a parameter and not a capture, because parameters are copied into the coroutine's
    // frame. A capture would live in the temporary lambda, which is gone when the coroutine
    // resumes.
    co_await eng::NextFrame{};
    DebugBattleController* controller = self.get();
    if (!controller) co_return;
    // This must come before FillPickers, which takes its labels from the set; the set may be null,
    // and then the pickers are left without options.
    controller->masterDataSet = MasterDataManager::MasterDataSet();
    controller->DrawCard(kFirstHandCard);
    controller->FillPickers();
  }(eng::Ref<DebugBattleController>(this)));
}

// Meant to run once: the options are cleared first, but the listeners are added on each call.
void DebugBattleController::FillPickers() {
  std::vector<std::string> labels;
  if (masterDataSet)
    for (const auto& card : masterDataSet->GetCardList())
      if (card) labels.push_back(PickerLabel(*card));
  eng::Ref<DebugBattleController> self(this);
  if (eng::ui::Dropdown* draw = DropdownDrawCard.get()) {
    draw->ClearOptions();
    draw->AddOptions(labels);
    draw->onValueChanged.AddListener([self](int result) {
      if (DebugBattleController* c = self.get()) c->OnDropdownValueChangedDrawCard(result);
    });
  }
  if (eng::ui::Dropdown* enemy = DropdownEnemyPlayCard.get()) {
    enemy->ClearOptions();
    enemy->AddOptions(labels);
    enemy->onValueChanged.AddListener([self](int result) {
      if (DebugBattleController* c = self.get()) c->OnDropdownValueChangedEnemyPlayCard(result);
    });
  }
}

std::shared_ptr<MasterData::MCard> DebugBattleController::PickedCard(int result) const {
  // Without a master set, or for an index below 1 or past the end of the list, the answer is null
  // and the pick does nothing.
  if (result < 1 || !masterDataSet) return nullptr;
  const auto cards = masterDataSet->GetCardList();
  return static_cast<size_t>(result) < cards.size() ? cards[result] : nullptr;
}

void DebugBattleController::DrawCard(int32_t cardId) {
  // The uid names this copy and not the card, so drawing one card twice makes two entries. With
  // the counter at 1, the draw gets uid 1 and leaves 2 for the next.
  const int32_t uid = fieldUIDIndex++;
  handCards[uid] = cardId;
  // handCards records the draw even when no data manager is attached.
  if (BattleDataManager* data = BattleDataManager_.get()) {
    HandCardData card;
    card.UID = uid;
    card.PlayerId = playerID;
    card.CardId = cardId;
    data->AddHandCardData(card);
  }
}

void DebugBattleController::OnDropdownValueChangedDrawCard(int result) {
  Debug::Log("DropdownValueChangedDrawCard result=" + std::to_string(result));
  if (const auto card = PickedCard(result)) DrawCard(card->id);
}

void DebugBattleController::OnDropdownValueChangedEnemyPlayCard(int result) {
  Debug::Log("DropdownValueChangedEnemyPlayCard result=" + std::to_string(result));
  const auto card = PickedCard(result);
  if (!card) return;
  EnemyPlay play;
  play.uid = fieldUIDIndex++;
  play.cardId = card->id;
  // A random starting point, x from -500 to 500 and y from 200 to 600. The play is only stored
  // here; no object is created.
  play.screenPoint = eng::Vector2{eng::Random::Range(-500.0f, 500.0f), eng::Random::Range(200.0f, 600.0f)};
  enemyPlays.push_back(play);
}

void DebugBattleController::ChooseEffect(int step) {
  const int count = static_cast<int>(FxPrefabs.size());
  if (count == 0) return;
  // Adding count before the second modulo handles negative steps, as % keeps the sign in C++. With
  // 3 effects, index 0 and step -1: -1 + 3 = 2, the last one; index 2 and step 1: 3 % 3 = 0. An
  // empty list has returned above, which avoids a modulo by zero.
  index_fx = ((index_fx + step) % count + count) % count;
}

void DebugBattleController::Stamp(eng::Vector2 screenPoint) {
  Debug::Log(Korvet::Format("{0}, {1}", screenPoint.x, screenPoint.y));
  eng::Camera* camera = MainCamera.get();
  if (!camera) return;
  ray = camera->ScreenPointToRay(eng::Vector3(screenPoint));
  // On a miss nothing is copied and the marker stays where it was.
  if (!eng::physics::Raycast(ray, rayCastHit)) return;
  if (index_fx >= 0 && index_fx < static_cast<int>(FxPrefabs.size()))
    if (eng::SceneObject* fx = FxPrefabs[index_fx].get()) {
      eng::SceneObject& copy = eng::Instantiate(*fx);
      copy.transform().SetPosition(rayCastHit.point);
      Korvet::nsSceneObjectExtensions::SetLayerRecursively(copy, "Effect");
    }
  // The marker moves on every hit, even with no effect to copy. It takes only the camera's x
  // angle, so it tilts with the view but does not turn or roll.
  if (eng::SceneObject* mark = marker.get()) {
    mark->transform().SetPosition(rayCastHit.point);
    mark->transform().SetLocalEulerAngles(eng::Vector3{camera->transform().localEulerAngles().x, 0, 0});
  }
  Debug::Log("RayCastHit:");
}

void DebugBattleController::OnFrameUpdate() {
  // The Down queries react to the press and not to holding, so one click makes one stamp and one
  // key press moves one step.
  if (eng::Input::GetMouseButtonDown(0)) {
    const eng::Vector3 pointer = eng::Input::mousePosition();
    Stamp(eng::Vector2{pointer.x, pointer.y});
  }
  if (eng::Input::GetKeyDown(eng::KeyCode::Z) || eng::Input::GetKeyDown(eng::KeyCode::LeftArrow)) ChooseEffect(-1);
  if (eng::Input::GetKeyDown(eng::KeyCode::X) || eng::Input::GetKeyDown(eng::KeyCode::RightArrow)) ChooseEffect(1);
}

bool DebugBattleController::IsDeadMinion(const IFieldObject& from, const IFieldObject& to) {
  // True when the damage uses up the toughness: toughness 3 against power 3 leaves 0, which is
  // dead; 4 against 3 leaves 1, which is alive. Neither object is changed.
  return to.GetToughness() - from.GetPower() < 1;
}

FieldPermanent* DebugBattleController::GetFieldObject(int32_t uid) const {
  // find adds no entry for an unknown uid, as operator[] would; the caller gets null and must test
  // for it.
  const auto it = fieldObjectDict.find(uid);
  return it == fieldObjectDict.end() ? nullptr : it->second.get();
}

}  // namespace Vantor
