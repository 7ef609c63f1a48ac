/*
 * Lets the player choose one of the offered specials and sends the choice. Setup stores the offer
 * and starts loading the view; OnLoaded then builds the view model from the offered ids, the
 * battle data and the master data, fills the view and joins its events. A choice runs from a
 * carousel cell through the scroll view and the view to the presenter, which remembers the id and
 * has the view show its texts. Decide only raises a flag, which OnUpdateSelect picks up to send
 * the request and close. An id without a master data row gets no icon, no texts and no active
 * decide button, and is not sent.
 */
#include "battle/screen/dialogs/BattleSpecialSelectPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "cards/DeckDetailWidgets.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/RichText.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

namespace {

// Null means either that no master data is loaded or that it has no such row; the callers treat
// both alike.
std::shared_ptr<MasterData::MSpecial> SelectableSpecial(int32_t id) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetSpecial(id) : nullptr;
}

// An empty reference is skipped, so a layout without this text still works.
void SelectText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

// Shows the anchor and loads the asset under it for a non-zero asset id; hides it for 0.
void SelectPicture(BattleSpecialSelectView& view, eng::Transform* anchor, ManagedPrefab<>& (BattleSpecialSelectView::*slot)(),
                   int32_t assetId, const std::string& path) {
  // The anchor is switched before loading, so 0 also hides a picture left from an earlier set-up.
  // The slot function is called only for a non-zero id, so its prefab holder is not created when
  // there is nothing to load.
  if (!anchor) return;
  anchor->sceneObject().SetActive(assetId != 0);
  if (assetId != 0) (view.*slot)().LoadAsync(view, path, nullptr);
}

}  // namespace

// ---- carousel

int32_t BattleSpecialSelectScrollItem::specialId() const { return data() ? data()->special.m_special_id : 0; }

// Without a row this gives the path for asset id 0. OnSetup leaves such a cell before the base
// set-up runs.
std::string BattleSpecialSelectScrollItem::GetPrefabPath() {
  const auto special = SelectableSpecial(specialId());
  return PathUtility::GetUIPrefabSpecialIconPath(special ? special->asset_id : 0);
}

void BattleSpecialSelectScrollItem::OnSetup() {
  if (!m_Anchor) return;
  if (!SelectableSpecial(specialId())) {
    // A recycled cell must not keep the icon of the special it showed before.
    m_Anchor->sceneObject().SetActive(false);
    return;
  }
  CommonFooterScrollItem::OnSetup();
}

// Turns the carousel's events, which carry cells, into events that carry special ids. The
// listeners hold a Ref and test it, so a call after the scroll view is gone does nothing, and an
// empty cell is dropped instead of being reported as id 0.
void BattleSpecialSelectScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  eng::Ref<BattleSpecialSelectScrollView> self(this);
  m_OnPressItem.AddListener([self](const BattleSpecialSelectCellPtr& cell) {
    if (self && cell) self->m_OnPressSpecialIcon.Invoke(cell->special.m_special_id);
  });
  m_OnActiveItem.AddListener([self](const BattleSpecialSelectCellPtr& cell) {
    if (self && cell) self->m_OnActiveSpecialIcon.Invoke(cell->special.m_special_id);
  });
}

// ---- view

ManagedPrefab<>& BattleSpecialSelectView::iconPrefab() { return PrefabOnAnchor(*m_IconPrefab, this, m_IconAnchor.get()); }
ManagedPrefab<>& BattleSpecialSelectView::title() { return PrefabOnAnchor(*m_Title, this, titleAnchor.get()); }

// Fills every part from the model. A null ruleViewModel selects the opponent block, a non-null one
// the stage rules.
void BattleSpecialSelectView::Setup(const BattleSpecialSelectViewModel& model,
                                    const BattleStageRuleViewModel* ruleViewModel) {
  if (BattleSpecialSelectScrollView* carousel = m_BattleSpecialSelectScrollView.get()) {
    std::vector<BattleSpecialSelectCellPtr> cells;
    for (const PlayerData::TSpecial& special : model.specialList)
      cells.push_back(std::make_shared<const BattleSpecialSelectScrollCellData>(BattleSpecialSelectScrollCellData{special}));
    // Finds the first cell with the current special; if the id is offered twice, the earlier one
    // is selected.
    auto own = std::find_if(cells.begin(), cells.end(), [&model](const BattleSpecialSelectCellPtr& cell) {
      return cell->special.m_special_id == model.specialId;
    });
    // With offers 5, 8, 9 a current special of 8 gives index 1, while 7 gives -1 for no selection.
    // This has to be worked out before the next line moves the cells away.
    const int32_t index = own == cells.end() ? -1 : static_cast<int32_t>(own - cells.begin());
    carousel->Setup(this, std::move(cells));
    carousel->UpdateSelection(index);
  }
  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get()) orgs->Setup(this, model.deckOrg);
  if (DeckDetailCostGaugeCollection* curve = m_CostGraf.get()) curve->Setup(model.costGrafModel);
  // Called directly instead of relying on a carousel event, so the texts and the button are right
  // even when the current special is not among the offers.
  SelectSpecial(model.specialId);
  // Escaped only when the text reads markup, so that tags in a name appear as plain characters. In
  // a plain text the escaping itself would become visible.
  if (eng::ui::Text* name = m_OpponentName.get())
    name->SetText(name->supportRichText() ? UI::EscapeRichText(model.opponentName) : model.opponentName);
  SelectPicture(*this, m_IconAnchor.get(), &BattleSpecialSelectView::iconPrefab, model.iconAssetId,
                PathUtility::GetUserIconPrefabPath(model.iconAssetId));
  SelectPicture(*this, titleAnchor.get(), &BattleSpecialSelectView::title, model.titleAssetId,
                PathUtility::GetTitlePrefabPath(model.titleAssetId));
  SelectText(m_MinionNumText, std::to_string(model.cardTypeNumModel.minionNum));
  SelectText(m_SpellNumText, std::to_string(model.cardTypeNumModel.spellNum));
  SelectText(m_RelicNumText, std::to_string(model.cardTypeNumModel.relicNum));
  // Both blocks are switched together and only if the rule panel exists; otherwise the opponent
  // block keeps its state.
  if (BattleStageRuleView* rules = m_StageRuleView.get()) {
    if (ruleViewModel) rules->Setup(*ruleViewModel);
    rules->sceneObject().SetActive(ruleViewModel != nullptr);
    if (eng::SceneObject* opponent = m_OpponentAnchor.get()) opponent->SetActive(ruleViewModel == nullptr);
  }
}

void BattleSpecialSelectView::SelectSpecial(int32_t id) {
  const auto special = SelectableSpecial(id);
  SelectText(m_SpecialName, special ? special->name.value_or("") : "");
  // The turn text is appended straight to the description, so a special without a description
  // still shows when it becomes usable.
  SelectText(m_SpecialDescription,
             special ? special->description.value_or("") + UI::T::_("Battle_SpecialLimitTurn", {special->activate_turn})
                     : "");
  if (CommonButtonViewItem* decide = m_DecideButton.get()) decide->SetInteractable(special != nullptr);
}

// ---- presenter

void BattleSpecialSelectPresenter::Setup(BattleController* battleController, std::vector<int32_t> ids) {
  // Both values are stored before the load starts, because OnLoaded reads them.
  controller = battleController;
  selectSpecialIds = std::move(ids);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleSpecialSelectView::kViewAsset));
  Open(false);
}

void BattleSpecialSelectPresenter::OnLoaded(BattleSpecialSelectView& view) {
  // Starts from an empty model, so a repeated load does not add the offers a second time.
  viewModel = BattleSpecialSelectViewModel{};
  for (int32_t id : selectSpecialIds) {
    PlayerData::TSpecial row;
    row.m_special_id = id;
    viewModel.specialList.push_back(row);
  }
  const BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  const auto master = MasterDataManager::MasterDataSet();
  // Without battle data the defaults stay: empty name, asset ids 0, which hide both pictures, and
  // special 0.
  if (data) {
    const Player& opponent = data->opponentBattleData.roomPlayer();
    viewModel.opponentName = opponent.Name.value_or("");
    std::shared_ptr<MasterData::MIcon> icon = master ? master->GetIcon(opponent.IconId) : nullptr;
    std::shared_ptr<MasterData::MTitle> titleRow = master ? master->GetTitle(opponent.TitleId) : nullptr;
    // The player carries row ids, the view needs asset ids; a missing row becomes 0 and hides the
    // picture.
    viewModel.iconAssetId = icon ? icon->icon_id : 0;
    viewModel.titleAssetId = titleRow ? titleRow->asset_id : 0;
    std::vector<Org> orgs;
    if (opponent.Orgs)
      for (int32_t org : *opponent.Orgs) orgs.push_back(static_cast<Org>(org));
    viewModel.deckOrg = DeckOrgData(orgs);
    viewModel.costGrafModel = data->CreateDeckDetailCostGaugeModel(true);
    // The one value here that belongs to the own side; the rest of this block describes the
    // opponent.
    viewModel.specialId = data->GetPlayerBase(false).Special;
    viewModel.cardTypeNumModel = data->GetCardTypeNumModel(opponent.PlayerId);
  }
  // Makes decide work without touching the carousel: the current special is then sent.
  selectSpecial = viewModel.specialId;

  // Cleared first, so rules from an earlier load cannot show in a battle that is not a story
  // battle.
  ruleViewModel.reset();
  VM* owner = vm();
  std::shared_ptr<BattleMatchCache> match =
      owner && owner->cache ? owner->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  if (match && BattleConstDefines::IsStory(match->battleType))
    ruleViewModel = BattleStageRuleViewModel::Build(match->stageBattleId, match->eventId);

  // Runs before the listeners below are added, so events raised while the carousel is being filled
  // do not change the choice.
  view.Setup(viewModel, ruleViewModel ? &*ruleViewModel : nullptr);
  NodeRef<BattleSpecialSelectPresenter> self(this);
  auto choose = [self](int32_t id) {
    if (BattleSpecialSelectPresenter* dialog = self.get()) dialog->OnChooseSpecial(id);
  };
  view.onPressSpecialIcon().AddListener(choose);
  view.onActiveSpecialIcon().AddListener(choose);
  view.onPressDecide().AddListener(
      eng::WeakRelay(self, &BattleSpecialSelectPresenter::battleSpecialSelectFlag, Flag::OnPressSpecialSelectDecide));
}

// Keeps the id even if the view is gone or the master data lacks it; the check comes when decide
// is handled.
void BattleSpecialSelectPresenter::OnChooseSpecial(int32_t id) {
  selectSpecial = id;
  if (BattleSpecialSelectView* v = view()) v->SelectSpecial(id);
}

void BattleSpecialSelectPresenter::OnUpdateSelect(SubState& state) {
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (!battleSpecialSelectFlag.OneTimeFlag(Flag::OnPressSpecialSelectDecide)) break;
      // The button is off for such a special; a press that comes through all the same is dropped.
      if (!SelectableSpecial(selectSpecial)) {
        Debug::LogWarning(Korvet::Format("SpecialSelect: special {0} is not in the master data", selectSpecial));
        // The state stays WaitSelect, so another special can still be chosen and decided.
        break;
      }
      // Leaving WaitSelect right after sending is what limits the dialog to one request.
      SendSelection();
      state.SetState(static_cast<int>(State::WaitConnection), true);
      break;
    // Closes only on the update that enters this state, with an empty answer, so later updates do
    // not close again.
    case State::WaitConnection:
      // The dialog waits for no reply.
      if (entered) Close(UIAnswerPtr(), false);
      break;
  }
}

// Sends nothing when there is no VM or no message manager; the caller moves on to closing either
// way.
void BattleSpecialSelectPresenter::SendSelection() {
  RequestSpecialSelect request;
  request.Id = selectSpecial;
  VM* owner = vm();
  if (BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr)
    connection->Send(RequestMessage::Create(MessageHandlerID::SpecialSelect), request);
}

}  // namespace Vantor
