/*
 * Connects the card and deck screens to the program at start-up. RegisterDeckScreens ties screen
 * types to the presenter classes that run them, hands the list from DeckScreenTypes to the pending
 * registration, and last, if an engine is running, passes that engine's prefab registry to
 * RegisterDeckLayouts. The three functions keep no state of their own: the results live in the
 * presenter factory and in the registry. Adding a screen can therefore touch several places here:
 * its factory row, its layout call and, when its number lies outside the range, the type list.
 */
#include "features/deck/DeckScreens.h"

#include "cards/CardLayouts.h"
#include "cards/DeckDetailWidgets.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "features/deck/decks/DeckPresenter.h"
#include "features/deck/decks/DeckChangePickers.h"
#include "features/deck/decks/DeckCodePresenter.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckDetailPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "features/deck/detail/CardScalingPresenter.h"
#include "features/deck/editor/DeckEditCardListPresenter.h"
#include "features/deck/editor/DeckEditLayouts.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipeSharePresenter.h"
#include "features/deck/recipe/DeckRecipePresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// Works from the enum's numbers and not from the factory rows, so a screen that has no presenter
// yet is still listed and can be given a pending one. The list is built anew on each call and
// belongs to the caller.
std::vector<UIType> DeckScreenTypes() {
  // Put in by hand because its number, 28, lies below the loop's first, 44. Another deck screen
  // numbered outside the range would need the same.
  std::vector<UIType> types{UIType::Banned_Cards};
  // Both ends are included and the enum's order matters: a value added between Card and
  // Deck_ChangeAvatar joins by itself, while renumbering either end moves the range. From 44 to 83
  // there are 40 values; without Deck_Share 39 remain, and Banned_Cards brings the list back to 40
  // entries.
  for (int type = static_cast<int>(UIType::Card); type <= static_cast<int>(UIType::Deck_ChangeAvatar); ++type)
    if (type != static_cast<int>(UIType::Deck_Share)) types.push_back(static_cast<UIType>(type));
  return types;
}

// Fills the registry it is given and does not look for an engine, so a caller with its own
// registry can use it directly, also after RegisterDeckScreens has run without an engine.
void RegisterDeckLayouts(eng::PrefabRegistry& registry) {
  RegisterCardLayouts(registry);
  layouts::RegisterDeckWidgetLayouts(registry);
  RegisterCardScalingLayout(registry);
  RegisterCardDetailLayout(registry);
  RegisterCardGenerateLayouts(registry);
  RegisterCardDisassemblyLayouts(registry);
  // Adds the got-mark and the rarity headings just where their paths are absent, so a template
  // registered earlier under the same path stays in use.
  RegisterCardListCellLayouts(registry);
  RegisterDeckCardFilterLayout(registry);
  RegisterDeckCardListLayout(registry);
  RegisterBannedCardLayout(registry);
  RegisterDeckContentsLayout(registry);
  RegisterDeckListLayout(registry);
  RegisterDeckDetailLayouts(registry);
  RegisterDeckTopLayout(registry);
  RegisterDeckCreateNewLayouts(registry);
  RegisterDeckEditLayouts(registry);
  RegisterDeckEditModalLayouts(registry);
  RegisterDeckRecipeLayout(registry);
  RegisterDeckRecipeFilterLayouts(registry);
  RegisterDeckRecipeCardGenerateLayout(registry);
  RegisterDeckRecipeConfirmLayouts(registry);
  RegisterDeckRecipeDetailLayout(registry);
  RegisterDeckRecipeShareLayout(registry);
  RegisterDeckCodeLayout(registry);
}

void RegisterDeckScreens() {
  UIPresenterFactory::Register<BannedCardPresenter>(UIType::Banned_Cards);
  UIPresenterFactory::Register<DeckContentsPresenter>(UIType::Deck_Contents);
  UIPresenterFactory::Register<DeckListPresenter>(UIType::Deck_List);
  UIPresenterFactory::Register<DeckDetailPresenter>(UIType::Deck_Detail);
  UIPresenterFactory::Register<DeckChangeAvatarPresenter>(UIType::Deck_ChangeAvatar);
  UIPresenterFactory::Register<DeckChangeSleevePresenter>(UIType::Deck_ChangeSleeve);
  // DeckSequence relies on this pairing: it casts the screen created for UIType::Deck to
  // DeckPresenter and skips Setup when the cast fails, so another class here would leave the menu
  // without its setup.
  UIPresenterFactory::Register<DeckPresenter>(UIType::Deck);
  UIPresenterFactory::Register<DeckCreateNewPresenter>(UIType::Deck_CreateNew);
  UIPresenterFactory::Register<DeckItemPresenter>(UIType::Deck_Item);
  UIPresenterFactory::Register<DeckCopyPresenter>(UIType::Deck_Copy);
  UIPresenterFactory::Register<CardPresenter>(UIType::Card);
  UIPresenterFactory::Register<DeckCardListPresenter>(UIType::Deck_CardList);
  UIPresenterFactory::Register<DeckCardFilterPresenter>(UIType::Deck_CardFilter);
  UIPresenterFactory::Register<CardDetailPresenter>(UIType::Card_Detail);
  UIPresenterFactory::Register<CardScalingPresenter>(UIType::Card_DetailScaling);
  UIPresenterFactory::Register<CardGeneratePresenter>(UIType::Card_Generate);
  UIPresenterFactory::Register<CardGenerateConfirmPresenter>(UIType::Card_GenerateConfirm);
  UIPresenterFactory::Register<CardDisassemblyPresenter>(UIType::Card_Disassembly);
  UIPresenterFactory::Register<CardDisassemblyConfirmPresenter>(UIType::Card_DisassemblyConfirm);
  UIPresenterFactory::Register<CardDisassemblyAlertPresenter>(UIType::Card_DisassemblyAlert);
  UIPresenterFactory::Register<DeckEditCardPresenter>(UIType::Deck_Edit_Card);
  UIPresenterFactory::Register<DeckEditCardListPresenter>(UIType::Deck_Edit_CardList);
  UIPresenterFactory::Register<DeckEditPresenter>(UIType::Deck_Edit);
  UIPresenterFactory::Register<DeckAutoEditComformPresenter>(UIType::Deck_AutoEdit_Comfirm);
  UIPresenterFactory::Register<DeckSaveComfirmPresenter>(UIType::Deck_Save_Confirm);
  UIPresenterFactory::Register<DeckSaveAlertComfirmPresenter>(UIType::Deck_Save_Alert_Confirm);
  UIPresenterFactory::Register<DeckInfluenceSelectPresenter>(UIType::Deck_Select_Influence);
  UIPresenterFactory::Register<DeckInfluenceHelpPresenter>(UIType::Deck_InfluenceHelp);
  UIPresenterFactory::Register<DeckChangeInfluenceComfirmPresenter>(UIType::Deck_ChangeInfluence_Comfirm);
  UIPresenterFactory::Register<DeckRecipePresenter>(UIType::Deck_Recipe);
  UIPresenterFactory::Register<DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter);
  UIPresenterFactory::Register<DeckRecipeSortPresenter>(UIType::Deck_RecipeSort);
  UIPresenterFactory::Register<DeckArchTypeHelpPresenter>(UIType::Deck_ArchTypeHelp);
  UIPresenterFactory::Register<DeckRecipeCardGeneratePresenter>(UIType::Deck_RecipeCardGenerate);
  UIPresenterFactory::Register<DeckRecipeCopyConfirmPresenter>(UIType::Deck_RecipeCopyConfirm);
  UIPresenterFactory::Register<DeckRecipeDeleteConfirmPresenter>(UIType::Deck_RecipeDeleteConfirm);
  UIPresenterFactory::Register<DeckRecipeShareConfirmPresenter>(UIType::Deck_RecipeShareConfirm);
  UIPresenterFactory::Register<DeckRecipeDetailPresenter>(UIType::Deck_RecipeDetail);
  UIPresenterFactory::Register<DeckRecipeSharePresenter>(UIType::Deck_RecipeShare);
  UIPresenterFactory::Register<DeckCodePresenter>(UIType::Deck_Code);
  // Comes after the rows above because the pending presenter is meant for listed types that still
  // have none. A type with no row that is also absent from DeckScreenTypes gets no presenter from
  // this function.
  RegisterPendingPresenters(DeckScreenTypes());
  // With no current engine there is no registry to ask for; the factory rows are registered all
  // the same and the templates are left to a direct RegisterDeckLayouts call.
  if (eng::Engine::HasCurrent()) RegisterDeckLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
