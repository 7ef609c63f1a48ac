#pragma once
// Stand-in layouts of the parts that carry the battle UI animations, for the views that own them: each
// builder fills a template node with the named children its member looks up. Registering adds the two
// built-in mana gauge bursts.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

class BattleAvaterAnimation;
class BattleDeckCardSetAnimation;
class BattleManaGaugeIcon;
class BattleMenuAnimation;
class CommonBasePopUpAnimation;
class UIBattleResultAnimation;

// The avatar panel: "Parent" with "CommonIconBaseToughness" (its count text with gradient and outline) and
// "BattleDamageCount" (with "Scale/Count").
BattleAvaterAnimation& BuildAvaterPanel(eng::PrefabNode root, bool isPlayer);
// "DeckSpace" and a card back template below the stack (inactive).
BattleDeckCardSetAnimation& BuildDeckStack(eng::PrefabNode root);
// "Use" and "Img".
BattleManaGaugeIcon& BuildManaGaugeIcon(eng::PrefabNode root);
// The menu's avatars, details, header, pop-up menu and retire pop-up, each with a canvas group.
BattleMenuAnimation& BuildBattleMenu(eng::PrefabNode root);
CommonBasePopUpAnimation& BuildPopUp(eng::PrefabNode root);
// The result, character, contents and three buttons, each with a canvas group.
UIBattleResultAnimation& BuildBattleResult(eng::PrefabNode root);
// "CommonBgBlack": the dark back the menu and pop-ups look up in the scene.
void BuildCommonBgBlack(eng::PrefabNode root);

// "Local/AppInterFaceEffects/Prefab/ManaGaugeIconSetting" and "...ManaGaugeIconUse": short bursts.
void RegisterBattleUIAnimationLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
