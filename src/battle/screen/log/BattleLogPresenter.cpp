/*
 * Runs the battle log window, from the stored entries to the rows on screen. The presenter copies
 * the log manager's entries once the view has loaded, then appends new ones as the manager reports
 * them. The view wraps entries into cells, and each row shows the parts that suit its entry's
 * kind. Presses come back up through events; card and background presses only set flags, which
 * OnUpdateSelect acts on later. Rows are recycled, so the code that fills them must also clear
 * what the previous entry left behind.
 */
#include "battle/screen/log/BattleLogPresenter.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "battle/screen/log/BattleLogMessage.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// An unset reference is skipped, so an asset may leave parts out.
void ShowLogPart(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->SetActive(active);
}

template <class Parts>
void ShowLogParts(const eng::Ref<Parts>& parts, bool active) {
  if (Parts* p = parts.get()) p->sceneObject().SetActive(active);
}

// The standing character of a side's avatar into its slot (made on first use); released without an avatar.
void LoadStandingCharacter(std::unique_ptr<ManagedPrefab<>>& slot, UIBaseBehaviour* owner, eng::Transform* anchor,
                           const BattleData* side) {
  // The conditional yields a temporary shared pointer, whose life the const reference extends to
  // the end of the function.
  const std::shared_ptr<MasterData::MAvatar>& avatar = side ? side->avatar() : nullptr;
  // Releasing, and not just returning, removes the character a recycled row showed for its
  // previous entry.
  if (!avatar || !owner) {
    if (slot) slot->Release();
    return;
  }
  PrefabOnAnchor(slot, owner, anchor).LoadAsync(*owner, PathUtility::GetCharaStandPrefabPath(avatar->asset_id), nullptr);
}

}  // namespace

// ---- entry parts

void BattleLogParts::Setup(UIBaseBehaviour* owner, std::shared_ptr<const BattleLog> log,
                           const BattleDataManager* battleDataManager) {
  *m_Data = std::move(log);
  const BattleLog* entry = m_Data->get();
  // With no entry the part is left as it was; the row has already hidden it when it had no log at
  // all.
  if (!entry) return;
  // Without a data manager the entry counts as the opponent's.
  const bool own = battleDataManager && battleDataManager->IsPlayer(entry->PlayerID);
  ShowLogPart(m_BGYourColor, own);
  ShowLogPart(m_YourContent, own);
  ShowLogPart(m_BGEnemyColor, !own);
  ShowLogPart(m_EnemyContent, !own);
  SetupCard(owner, *entry);
  SetupUserIcon(owner, *entry, battleDataManager);
  SetupSpecialIcon(owner, *entry);
  // Values are escaped only if the text component interprets tags; otherwise the escapes would
  // appear as written.
  if (eng::ui::Text* text = m_LogText.get()) text->SetText(BattleLogMessage::Message(*entry, text->supportRichText()));
}

void BattleLogParts::SetupCard(UIBaseBehaviour* owner, const BattleLog& log) {
  std::unique_ptr<ManagedCard>& slot = *m_CardPrefab;
  const auto master = MasterDataManager::MasterDataSet();
  // Stays null for entries that are not about a card and when the master data is missing; both
  // cases empty the slot below.
  std::shared_ptr<const ICard> card = log.IsCard() && master ? master->GetCard(log.CardID) : nullptr;
  if (!card || !owner) {
    if (slot) slot->Release();
    return;
  }
  // The handle is made once and then reused for later entries of this row.
  if (!slot) slot = std::make_unique<ManagedCard>(owner, false, m_CardAnchor.get());
  CardViewModel model;
  model.card = card;
  model.num = 0;
  model.ignoreCardBack = true;
  model.size = BattleCardSettings::Size::logCard;
  eng::Ref<BattleLogParts> self(this);
  // Holding the entry itself keeps its address from being reused, so the pointer comparison in the
  // callback cannot mistake a new entry for the old one.
  std::shared_ptr<const BattleLog> drawn = *m_Data;
  ManagedCard* handle = slot.get();
  // The load may finish after the row has moved on or gone. The raw handle belongs to this part's
  // slot, so it is used only after self has shown that the part still exists.
  handle->LoadAsync(*owner, card, [self, handle, drawn, model] {
    BattleLogParts* parts = self.get();
    // A recycled row may show another entry by now.
    if (!parts || parts->data() != drawn) return;
    if (CardView* face = handle->entity()) face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
  });
}

void BattleLogParts::SetupUserIcon(UIBaseBehaviour* owner, const BattleLog& log, const BattleDataManager* battleDataManager) {
  // The entry's player id chooses the side. Entries not about a player, or without a data manager,
  // give null and empty the slot.
  const BattleData* side = log.IsPlayer() && battleDataManager ? &battleDataManager->GetPlayerByID(log.PlayerID) : nullptr;
  if (!side) {
    if (*m_UserIconPrefab) (*m_UserIconPrefab)->Release();
    return;
  }
  LoadStandingCharacter(*m_UserIconPrefab, owner, m_UserIconAnchor.get(), side);
}

void BattleLogParts::SetupSpecialIcon(UIBaseBehaviour* owner, const BattleLog& log) {
  std::unique_ptr<ManagedPrefab<>>& slot = *m_SpecialIconPrefab;
  if (!log.IsSpecial() || !owner) {
    if (slot) slot->Release();
    return;
  }
  ManagedPrefab<>& icon = PrefabOnAnchor(slot, owner, m_SpecialIconAnchor.get());
  const auto master = MasterDataManager::MasterDataSet();
  // If the special cannot be found the icon is released, so the one from an earlier entry does not
  // remain.
  if (const auto special = master ? master->GetSpecial(log.SpecialID) : nullptr)
    icon.LoadAsync(*owner, PathUtility::GetUIPrefabSpecialIconPath(special->asset_id), nullptr);
  else
    icon.Release();
}

// Reads the entry at the moment of the press, so a recycled row reports the card of its current
// entry.
void BattleLogParts::OnPressCard() {
  const BattleLog* entry = m_Data->get();
  if (!entry) return;
  CardDetailViewModel model = CardDetailViewModel::Build(entry->CardID, ConstDefines::CardDisplayType::Type_03, false);
  m_OnPressCard.Invoke(model);
}

// ---- turn header parts

void BattleLogPlayerParts::Setup(UIBaseBehaviour* owner, const BattleLogPlayer& log,
                                 const BattleDataManager* battleDataManager) {
  if (eng::ui::Text* hp = m_YourHPText.get()) hp->SetText(std::to_string(log.playerHp));
  if (eng::ui::Text* hp = m_EnemyHPText.get()) hp->SetText(std::to_string(log.enemyHp));
  // The turn number is passed as a value for the placeholder of the localised text.
  if (eng::ui::Text* turn = m_TurnText.get()) turn->SetText(UI::T::_("Common_Turn", {log.turn}));
  // The characters of the battle's two sides, not of the entry.
  LoadStandingCharacter(*m_YourPlayerIconPrefab, owner, m_YourPlayerIconAnchor.get(),
                        battleDataManager ? &battleDataManager->playerBattleData : nullptr);
  LoadStandingCharacter(*m_EnemyPlayerIconPrefab, owner, m_EnemyPlayerIconAnchor.get(),
                        battleDataManager ? &battleDataManager->opponentBattleData : nullptr);
}

void BattleLogTurnParts::Setup(UIBaseBehaviour* /*owner*/, const BattleLogTurn& log) {
  ShowLogPart(m_YourText, log.isYourTurn);
  ShowLogPart(m_EnemyText, !log.isYourTurn);
}

// ---- row

void BattleLogScrollViewItem::Setup(const BattleLogCellPtr& cell) {
  const IBattleLog* log = cell ? cell->log.get() : nullptr;
  // The Turn fallback only gives the variable a value; the flags below also require a log, so an
  // empty cell shows nothing.
  const BattleLogUIType type = log ? log->uiType() : BattleLogUIType::Turn;
  const bool main = log && type == BattleLogUIType::Main;
  const bool sub = log && type == BattleLogUIType::Sub;
  // TurnPlayer sets both player and turn, so that row shows the header strip and the player block
  // together. Main and Sub exclude the others.
  const bool player = log && (type == BattleLogUIType::Player || type == BattleLogUIType::TurnPlayer);
  const bool turn = log && (type == BattleLogUIType::Turn || type == BattleLogUIType::TurnPlayer);
  // Visibility is set before the early return, so a row given an empty cell hides the parts of its
  // former entry.
  ShowLogParts(m_BattleLogMain, main);
  ShowLogParts(m_BattleLogSub, sub);
  ShowLogParts(m_BattleLogPlayer, player);
  ShowLogParts(m_BattleLogTurnParts, turn);
  if (!log) return;
  const BattleDataManager* data = cell->battleDataManager;
  if (main || sub) {
    // The cast shares ownership with the cell, so the part keeps its entry alive on its own. If
    // the entry is not a BattleLog the part receives null.
    if (BattleLogParts* parts = (main ? m_BattleLogMain : m_BattleLogSub).get())
      parts->Setup(this, std::dynamic_pointer_cast<const BattleLog>(cell->log), data);
    return;
  }
  // A combined entry supplies both halves. Otherwise the entry itself is cast to each type, and at
  // the half it is not, the pointer is null and that Setup is skipped.
  const auto* header = dynamic_cast<const BattleLogTurnPlayer*>(log);
  const auto* playerLog = header ? &header->battleLogPlayer : dynamic_cast<const BattleLogPlayer*>(log);
  const auto* turnLog = header ? &header->battleLogTurn : dynamic_cast<const BattleLogTurn*>(log);
  if (BattleLogPlayerParts* parts = m_BattleLogPlayer.get(); parts && player && playerLog) parts->Setup(this, *playerLog, data);
  if (BattleLogTurnParts* parts = m_BattleLogTurnParts.get(); parts && turn && turnLog) parts->Setup(this, *turnLog);
}

// The listener is attached at creation and not in the row's Setup, which runs again for each new
// cell and would add a further listener every time.
void BattleLogScrollView::OnCreateUIItem(BattleLogScrollViewItem* item) {
  if (!item) return;
  eng::Ref<BattleLogScrollView> self(this);
  item->onPressCard().AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

// ---- view

std::vector<BattleLogCellPtr> BattleLogView::Cells(const std::vector<IBattleLogPtr>& logs) const {
  const BattleLogViewModel* model = *m_ViewModel;
  // Without a model or controller the cells carry a null data manager, which the row parts accept.
  const BattleDataManager* data = model && model->controller ? model->controller->battleDataManager : nullptr;
  std::vector<BattleLogCellPtr> cells;
  cells.reserve(logs.size());
  for (const IBattleLogPtr& log : logs) cells.push_back(std::make_shared<const BattleLogScrollCellData>(BattleLogScrollCellData{log, data}));
  return cells;
}

void BattleLogView::Setup(const BattleLogViewModel& viewModel) {
  // Only the address is kept, so the view model must outlive the view's use of it. It has to be
  // set before Cells, which reads the controller through it.
  m_ViewModel = &viewModel;
  BattleLogScrollView* list = m_BattleLogScrollView.get();
  if (!list) return;
  list->sceneObject().SetActive(true);
  // An empty log clears the list instead of filling it, and there is nothing to scroll to.
  if (viewModel.logList.empty()) {
    list->Reset(true, "");
    return;
  }
  list->Setup(this, Cells(viewModel.logList));
  // Opens the list at its bottom end, where the latest entries stand.
  if (eng::ui::ScrollRect* rect = list->m_ScrollRect.get()) rect->SetVerticalNormalizedPosition(0);
}

void BattleLogView::AddDataList(const std::vector<IBattleLogPtr>& logs) {
  if (BattleLogScrollView* list = m_BattleLogScrollView.get()) list->AddDataList(this, Cells(logs));
}

// ---- presenter

void BattleLogPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  // Without a controller or log manager the window still opens, with an empty list.
  logManager = controller ? controller->battleLogManager : nullptr;
  viewModel.controller = controller;
  viewModel.logList.clear();
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleLogView::kViewAsset));
  Open(false);
}

void BattleLogPresenter::OnLoaded(BattleLogView& view) {
  NodeRef<BattleLogPresenter> self(this);
  // The entries are copied now and not in Setup, so those added while the view was loading are
  // included. The listener follows directly after the copy, so later ones arrive through
  // OnExecuteLog.
  if (logManager) {
    viewModel.logList = logManager->executeLogList();
    // A separate life token is kept because logManager is a bare pointer and cannot tell whether
    // the manager still exists.
    m_LogManagerLife = logManager->life();
    m_ExecuteLogToken =
        logManager->onExecuteLogEvent().AddListener(eng::WeakForward(self, &BattleLogPresenter::OnExecuteLog));
  }
  // Runs after the list has been copied, since the view builds its cells from the view model
  // straight away.
  view.Setup(viewModel);
  view.onPressCard().AddListener([self](CardDetailViewModel& model) {
    BattleLogPresenter* p = self.get();
    if (!p) return;
    // The model is stored before the flag is raised, because OnUpdateSelect builds the detail from
    // it.
    p->cardModel = model;
    p->battleLogFlag.AddFlag(BattleLogFlag::OnPressBattleLogCardDetail);
  });
  view.onPressClose().AddListener([self] {
    BattleLogPresenter* p = self.get();
    if (!p) return;
    // The card detail belongs to the HUD and not to this window, so it is closed separately or it
    // would stay open.
    if (auto* hud = dynamic_cast<BattleUIPresenter*>(p->parent())) hud->CloseCardDetail();
    // Without an answer of its own: the default one tells the HUD.
    p->Close(UIAnswerPtr(), false);
  });
  view.onPressScreen().AddListener(
      eng::WeakRelay(self, &BattleLogPresenter::battleLogFlag, BattleLogFlag::OnPressBattleLogScreen));
}

void BattleLogPresenter::OnUpdateSelect(SubState& /*state*/) {
  auto* hud = dynamic_cast<BattleUIPresenter*>(parent());
  bool handled = false;
  if (battleLogFlag.HasFlag(BattleLogFlag::OnPressBattleLogCardDetail)) {
    // Marked as handled even without a HUD, so the press is dropped and not kept for a later
    // update.
    handled = true;
    if (hud)
      hud->OpenCardDetail(BattleCardDetailViewModel::Build(
                              BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, 0, cardModel.card), false),
                          false);
  } else if (battleLogFlag.HasFlag(BattleLogFlag::OnPressBattleLogScreen)) {
    handled = true;
    if (hud) hud->CloseCardDetail();
  }
  // A card and a background press of one frame open the detail; the background press goes with it.
  if (handled) battleLogFlag.ResetFlag();
}

void BattleLogPresenter::OnExecuteLog(const std::vector<IBattleLogPtr>& logs) {
  // Before the view has loaded there is nothing to append to, but the view model below still takes
  // the entries.
  if (BattleLogView* v = view()) v->AddDataList(logs);
  viewModel.logList.insert(viewModel.logList.end(), logs.begin(), logs.end());
}

void BattleLogPresenter::OnKill() {
  // The controller may have taken its log manager down first.
  if (logManager && m_ExecuteLogToken && !m_LogManagerLife.expired())
    logManager->onExecuteLogEvent().RemoveListener(m_ExecuteLogToken);
  // Clearing the token keeps a second call from removing the listener again.
  m_ExecuteLogToken = 0;
  UIPresenter::OnKill();
}

}  // namespace Vantor
