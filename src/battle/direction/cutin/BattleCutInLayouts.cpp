/*
 * Builds the cut-in prefabs in code and registers each under a path, so that a later load by that
 * path can find it. Small helpers create centred nodes, and each registration gives the registry a
 * builder that assembles the tree and then stores pointers to its parts in the animation or view
 * component on the root. Those components work on the stored parts, so sizes, list order and
 * shared positions here are part of how the animations behave. Each registration first checks
 * whether its path is taken, which makes repeated calls harmless.
 */
#include "battle/direction/cutin/BattleCutInLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "battle/direction/cutin/BattleCutInActiveAnimation.h"
#include "battle/direction/cutin/BattleCutInActiveView.h"
#include "battle/direction/cutin/BattleCutInCrushAnimation.h"
#include "battle/direction/cutin/BattleCutInVSAnimation.h"
#include "battle/direction/cutin/BattleCutInVSDetail.h"
#include "battle/direction/cutin/BattleCutInVSTween.h"
#include "battle/screen/BattleVsPresenter.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/Format.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor::layouts {

namespace {

// Adds a child anchored to the middle of its parent, with the position counted from there. The
// default zero size serves for nodes that only hold or move others.
eng::PrefabNode VsNode(const eng::PrefabNode& parent, const std::string& name, eng::Vector2 position = {},
                       eng::Vector2 size = {}) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node;
}

// The CanvasGroup lets a part fade together with its children, as AddBlock does with the crush
// side's plate background, while the Image gives it a plain colour.
eng::PrefabNode VsGrouped(const eng::PrefabNode& parent, const std::string& name, eng::Vector2 size,
                          eng::Color color) {
  eng::PrefabNode node = VsNode(parent, name, {}, size);
  node.Add<eng::ui::CanvasGroup>();
  node.Add<eng::ui::Image>().SetColor(color);
  return node;
}

// "CharacterAnchor…/LocalProperty/Rote/Anchor", where the standing picture goes.
eng::SceneObject& VsCharacter(const eng::PrefabNode& set, const std::string& name) {
  // The result is the outermost node and not the inner Anchor, so whoever moves it carries the
  // whole chain along.
  eng::PrefabNode group = VsNode(set, name);
  VsNode(VsNode(VsNode(group, "LocalProperty"), "Rote"), "Anchor", {}, {600, 900});
  return group.object();
}

// The panel is 480 wide, so the player's at x 250 covers 10 to 490 and the enemy's at -250 covers
// -490 to -10. Child positions count from the panel's centre: Rank at -160 ends up at x 90 on the
// player side.
BattleCutInVSDetail& VsDetail(const eng::PrefabNode& layer, const std::string& side, float x) {
  eng::PrefabNode area = VsNode(VsNode(layer, side, {x, -300}, {480, 240}), "VSDetailArea", {}, {480, 240});
  area.Add<eng::ui::CanvasGroup>();
  auto& detail = area.Add<BattleCutInVSDetail>();
  eng::PrefabNode name = VsNode(area, "NameText", {0, 80}, {440, 40});
  detail.nameText = &name.Add<eng::ui::Text>();
  eng::PrefabNode point = VsNode(area, "BattlePointText", {100, 30}, {200, 32});
  detail.battlePointText = &point.Add<eng::ui::Text>();
  detail.m_OrgViewItem = &BuildOrgEmblems(area);
  // The emblem object comes from its own builder and not from VsNode, so it is put in place
  // afterwards.
  detail.m_OrgViewItem->sceneObject().transform().SetLocalPosition({0, -30, 0});
  eng::PrefabNode rank = VsNode(area, "Rank", {-160, 30}, {64, 64});
  detail.m_Rank.m_Image = &rank.Add<eng::ui::Image>();
  detail.titleAnchor = &VsNode(area, "TitleAnchor", {0, -90}, {360, 48}).transform();
  return detail;
}

// The two turn labels of one card. Both are created at the same spot, and the caller passes them
// on to the animation, which keeps them as separate fields.
struct VsMarkers {
  eng::SceneObject* first = nullptr;
  eng::SceneObject* second = nullptr;
};

VsMarkers VsCard(const eng::PrefabNode& choice, const std::string& name, bool withBlack) {
  eng::PrefabNode card = VsNode(choice, name, {}, {200, 280});
  eng::PrefabNode property = VsNode(card, "LocalProperty", {}, {200, 280});
  VsGrouped(property, "Turn", {200, 280}, {0.3f, 0.3f, 0.5f, 1});
  eng::PrefabNode turnEnd = VsGrouped(property, "TurnEnd", {200, 280}, {0.9f, 0.9f, 0.9f, 1});
  // Only the enemy card gets this black layer, so code that looks for "CardBlack" must expect the
  // player card to have none.
  if (withBlack) VsGrouped(property, "CardBlack", {200, 280}, {0, 0, 0, 1});
  VsMarkers markers;
  eng::PrefabNode first = VsNode(turnEnd, "First", {}, {160, 60});
  first.Add<eng::ui::Text>().SetText("1st");
  markers.first = &first.object();
  eng::PrefabNode second = VsNode(turnEnd, "Second", {}, {160, 60});
  second.Add<eng::ui::Text>().SetText("2nd");
  markers.second = &second.object();
  return markers;
}

}  // namespace

void RegisterBattleCutInVSLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath("BattleCutInVS");
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("BattleCutInVS");
    root.Rect(eng::Anchor::StretchAll);
    root.Add<eng::ui::CanvasGroup>();
    auto& tween = root.Add<BattleCutInVSTween>();

    eng::PrefabNode characters = VsNode(root, "CharacterSet");
    eng::SceneObject& player = VsCharacter(characters, "CharacterAnchorPlayer");
    eng::SceneObject& enemy = VsCharacter(characters, "CharacterAnchorEnemy");

    eng::PrefabNode effect = VsNode(root, "BattleEffVS", {}, {800, 800});
    effect.Add<eng::ui::CanvasGroup>();
    VsGrouped(effect, "BattleEffVS01", {400, 200}, {1, 0.8f, 0.2f, 1});
    VsGrouped(effect, "BattleEffVS02", {400, 200}, {0.2f, 0.6f, 1, 1});

    eng::PrefabNode layer = VsNode(root, "DetalLayer");
    BattleCutInVSDetail& playerDetail = VsDetail(layer, "Player", 250);
    BattleCutInVSDetail& enemyDetail = VsDetail(layer, "Enemy", -250);

    eng::PrefabNode choice = VsNode(root, "AttackChoice");
    const VsMarkers playerMarkers = VsCard(choice, "CardSetPlayer", false);
    const VsMarkers enemyMarkers = VsCard(choice, "CardSetEnemy", true);

    eng::PrefabNode black = root.Child("Black");
    black.Rect(eng::Anchor::StretchAll);
    black.Add<eng::ui::CanvasGroup>();
    black.Add<eng::ui::Image>().SetColor({0, 0, 0, 1});

    // The timeline: one control clip over the whole choreography, bound to this copy's tween.
    eng::PrefabNode timeline = root.Child("Timeline");
    auto& director = timeline.Add<eng::anim::TimelinePlayer>();
    // Nothing plays on its own when the prefab appears; the cut-in has to be started through the
    // director.
    director.playOnAwake = false;
    director.wrapMode = eng::anim::DirectorWrapMode::None;  // stops at the end: that completes the cut-in
    // The asset is made inside the builder, so each built copy has its own track to bind to its
    // own tween.
    auto asset = eng::anim::TimelineAsset::Create("BattleCutInVS");
    auto& track = asset->AddTrack<eng::anim::ControlTrack>("BattleCutInVSTween");
    track.AddClip(0, BattleCutInVSTween::kLength);
    // Clip and asset take their length from the same constant. If they differed, the director
    // would stop before the choreography is over or idle after it.
    asset->fixedDuration = BattleCutInVSTween::kLength;
    director.SetAsset(asset);
    director.SetGenericBinding(track, &tween);

    // Added last, since it needs the director, characters, panels and markers created above.
    auto& anim = root.Add<BattleCutInVSAnimation>();
    anim.playableDirector = &director;
    anim.playerCharacter = &player;
    anim.enemyCharacter = &enemy;
    anim.playerDetail = &playerDetail;
    anim.enemyDetail = &enemyDetail;
    anim.playerFirstImg = playerMarkers.first;
    anim.playerSecondImg = playerMarkers.second;
    anim.enemyFirstImg = enemyMarkers.first;
    anim.enemySecondImg = enemyMarkers.second;

    // The screen's view: the standing characters go under the character anchors.
    auto& view = root.Add<BattleVsView>();
    // These are the same objects the animation knows as playerCharacter and enemyCharacter, so a
    // picture placed here moves with them.
    view.yourStandAnchor = &player.transform();
    view.opponentStandAnchor = &enemy.transform();
  });
}

namespace {

// Points at the reference fields of one side of the crush component, so that CrushSide can fill
// either the p_ or the e_ set. The two callers list the addresses by position, and most fields
// have the same type, so a swapped pair would still compile.
struct CrushSideParts {
  eng::Ref<eng::SceneObject>* set;
  eng::Ref<eng::SceneObject>* bg;
  eng::Ref<eng::SceneObject>* stateImage;
  eng::Ref<eng::SceneObject>* stateCopy;
  eng::Ref<eng::SceneObject>* nameAnchor;
  eng::Ref<eng::SceneObject>* nameSet;
  eng::Ref<eng::SceneObject>* charaAnchor;
  eng::Ref<eng::anim::ParticleSystem>* effect;
  eng::Ref<eng::SceneObject>* numAnchor;
  eng::Ref<eng::SceneObject>* numImage;
};

// Builds one side centred at height y and writes each part into the field that `parts` points to.
void CrushSide(const eng::PrefabNode& root, const std::string& name, float y, const CrushSideParts& parts) {
  eng::PrefabNode set = VsNode(root, name, {0, y}, {1080, 600});
  set.Add<eng::ui::CanvasGroup>();
  *parts.set = &set.object();
  eng::PrefabNode bg = VsGrouped(set, "Bg", {700, 120}, {0, 0, 0, 0.6f});
  *parts.bg = &bg.object();
  *parts.stateImage = &VsNode(set, "StateImage", {-300, 0}, {200, 200}).object();
  eng::PrefabNode copy = VsNode(set, "StateCopy", {-300, 120}, {300, 60});
  copy.Add<eng::ui::Text>();
  *parts.stateCopy = &copy.object();
  eng::PrefabNode anchor = VsNode(set, "NameAnchor", {200, 0}, {300, 60});
  *parts.nameAnchor = &anchor.object();
  // This plate is a template: LayOut copies it once per unit and then hides it. Its width of 300
  // is also the distance between stacked plates, and the view component on it is what puts the
  // unit's name into each copy.
  eng::PrefabNode plate = VsNode(anchor, "NameSet", {}, {300, 60});
  auto& view = plate.Add<BattleCutInCrushNameSetView>();
  view.NameText = &VsNode(plate, "NameText", {}, {280, 50}).Add<eng::ui::Text>();
  *parts.nameSet = &plate.object();
  *parts.charaAnchor = &VsNode(set, "CharaAnchor", {0, 0}, {400, 400}).object();
  eng::PrefabNode effect = VsNode(set, "Effect");
  auto& burst = effect.Add<eng::anim::ParticleSystem>();
  burst.duration = 0.3f;
  // AddBlock plays the effect once per unit, so it must end by itself.
  burst.loop = false;
  burst.playOnAwake = false;
  *parts.effect = &burst;
  // The strip under the counter is 3000 wide and moves 300 per unit, which makes ten steps. A
  // change to either number must be matched in AddBlock.
  eng::PrefabNode num = VsNode(set, "NumAnchor", {400, 0}, {100, 100});
  *parts.numAnchor = &num.object();
  *parts.numImage = &VsNode(num, "NumImage", {}, {3000, 100}).object();
}

}  // namespace

void RegisterBattleCutInCrushLayouts(eng::PrefabRegistry& registry) {
  const std::string crushPath = Korvet::Format("battle/cutin/prefabs/{0}", kBattleCutInCrushName);
  if (!registry.Contains(crushPath)) {
    registry.Add(crushPath, [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(kBattleCutInCrushName);
      root.Rect(eng::Anchor::StretchAll);
      auto& crush = root.Add<BattleCutInCrushAnimation>();
      eng::PrefabNode background = root.Child("Background");
      background.Rect(eng::Anchor::StretchAll);
      // Starts fully transparent; the play raises it to 0.6 and fades it back to 0 at the end.
      background.Add<eng::ui::Image>().SetColor({0, 0, 0, 0});
      crush.background = &background.object();
      // Each set is 600 high, so the player's covers y -700 to -100 and the enemy's 100 to 700,
      // leaving 200 between them.
      CrushSide(root, "PlayerSet", -400,
                {&crush.p_playerSet, &crush.p_bg, &crush.p_stateImage, &crush.p_stateCopy, &crush.p_nameAnchor,
                 &crush.p_nameSet, &crush.p_charaAnchor, &crush.p_effect, &crush.p_numAnchor, &crush.p_numImage});
      CrushSide(root, "EnemySet", 400,
                {&crush.e_playerSet, &crush.e_bg, &crush.e_stateImage, &crush.e_stateCopy, &crush.e_nameAnchor,
                 &crush.e_nameSet, &crush.e_charaAnchor, &crush.e_effect, &crush.e_numAnchor, &crush.e_numImage});
    });
  }
  const std::string counterPath = Korvet::Format("battle/cutin/prefabs/{0}", kBattleCutInCounterName);
  // Checked apart from the crush path, so that one prefab already being present does not keep the
  // other from being added.
  if (!registry.Contains(counterPath)) {
    registry.Add(counterPath, [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(kBattleCutInCounterName);
      root.Rect(eng::Anchor::StretchAll);
      auto& counter = root.Add<BattleCutinCounterAnimation>();
      eng::PrefabNode cover = root.Child("Cover");
      cover.Rect(eng::Anchor::StretchAll);
      // The counter animation fades this group and not the image. At full group alpha the cover
      // still shows at the image's own 0.8.
      cover.Add<eng::ui::CanvasGroup>();
      cover.Add<eng::ui::Image>().SetColor({1, 1, 1, 0.8f});
      counter.cover = &cover.object();
    });
  }
}

void RegisterBattleCutInActiveTweenLayout(eng::PrefabRegistry& registry) {
  const std::string path = Korvet::Format("battle/cutin/prefabs/{0}", kBattleCutInActiveTweenName);
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(kBattleCutInActiveTweenName);
    root.Rect(eng::Anchor::StretchAll);
    auto& anim = root.Add<BattleCutInActiveAnimation>();
    anim.canvasGroup = &root.Add<eng::ui::CanvasGroup>();

    // Returns the outer node and stores the inner image in `plate`, so the banner can be moved
    // through one and coloured through the other.
    const auto cover = [&root](const std::string& name, float y, eng::Ref<eng::ui::Image>& plate) {
      eng::PrefabNode node = VsNode(root, name, {0, y}, {1080, 200});
      eng::PrefabNode colour = VsNode(node, "BgColor", {}, {1080, 200});
      plate = &colour.Add<eng::ui::Image>();
      return &node.object();
    };
    // Each banner is 200 high: the top one covers y 200 to 400, the bottom one -400 to -200.
    anim.coverTop = cover("CoverTop", 300, anim.bgColorTopImage);
    anim.coverBottom = cover("CoverBottom", -300, anim.bgColorBottomImage);

    eng::PrefabNode card = VsNode(root, "CardSet", {}, {300, 420});
    anim.cardSet = &card.object();
    anim.spellCardParent = &VsNode(card, "SpellCardParent", {}, {300, 420}).object();
    // The border is 20 larger than the card in both directions and so shows 10 on every side.
    eng::PrefabNode border = VsNode(card, "CardBorder", {}, {320, 440});
    anim.cardBorderImage = &border.Add<eng::ui::Image>();
    anim.charaSet = &VsNode(root, "CharaSet", {}, {600, 900}).object();

    eng::PrefabNode labels = VsNode(root, "Labels", {0, -200}, {800, 200});
    anim.SkillNameText = &VsNode(labels, "SkillName", {0, 40}, {800, 60}).Add<eng::ui::Text>();
    anim.SkillDescription = &VsNode(labels, "SkillDescription", {0, -40}, {800, 80}).Add<eng::ui::Text>();
    anim.cardTypeSpell = &VsNode(labels, "CardTypeSpell", {-300, 100}, {120, 40}).object();
    anim.cardTypeSkill = &VsNode(labels, "CardTypeSkill", {-300, 100}, {120, 40}).object();
    // The order fixes the indexes: entry 0 of both title lists is the player's, entry 1 the
    // enemy's.
    for (const char* side : {"Player", "Enemy"}) {
      anim.spellTitleList.emplace_back(&VsNode(labels, std::string("SpellTitle") + side, {0, 100}, {400, 50}).object());
      anim.skillTitleList.emplace_back(&VsNode(labels, std::string("SkillTitle") + side, {0, 100}, {400, 50}).object());
    }

    eng::PrefabNode category = VsNode(root, "CategorySet", {}, {1080, 1080});
    anim.categorySet = &category.object();
    // Makes a particle system that plays only when told to and ends after half a second. The node
    // tree owns it, so the returned pointer is good only as long as the prefab copy lives.
    const auto burst = [](const eng::PrefabNode& parent, const std::string& name) {
      auto& ps = VsNode(parent, name).Add<eng::anim::ParticleSystem>();
      ps.duration = 0.5f;
      ps.loop = false;
      ps.playOnAwake = false;
      return &ps;
    };
    // Creates the moving pieces of one category, all at the centre, and lists them in creation
    // order. For type 103 and count 2 that gives Set103 with Piece0 and Piece1.
    const auto pieces = [&category](int32_t type, int count, std::vector<eng::Ref<eng::SceneObject>>& list) {
      eng::PrefabNode set = VsNode(category, Korvet::Format("Set{0}", type), {}, {1080, 1080});
      for (int i = 0; i < count; ++i) {
        eng::PrefabNode p = VsNode(set, Korvet::Format("Piece{0}", i), {}, {200, 40});
        p.Add<eng::ui::Image>();
        list.emplace_back(&p.object());
      }
    };
    // The three lists are filled in step, so a category's entry is at its type minus 101: type 104
    // is found at index 3.
    for (int32_t type = 101; type <= 110; ++type) {
      anim.bgList.emplace_back(&VsGrouped(category, Korvet::Format("Bg{0}", type), {1080, 1080},
                                          {0.1f, 0.1f, 0.1f, 0.5f})
                                    .object());
      anim.categoryList.emplace_back(&VsNode(category, Korvet::Format("Category{0}", type), {}, {1080, 1080}).object());
      anim.parList.emplace_back(burst(category, Korvet::Format("Particle{0}", type)));
    }
    // Comes after the loop so that it takes index 10 and leaves the ten category entries at their
    // places.
    anim.parList.emplace_back(burst(root, "ParticleCommon"));
    // Types 101, 106 and 110 have no pieces, and the component has no list for them.
    pieces(102, 4, anim.Set102_objectList);
    pieces(103, 2, anim.Set103_objectList);
    pieces(104, 2, anim.Set104_objectList);
    pieces(105, 3, anim.Set105_objectList);
    pieces(107, 10, anim.Set107_objectList);
    pieces(108, 1, anim.Set108_objectList);
    pieces(109, 2, anim.Set109_objectList);
  });
}

void RegisterBattleCutInActiveViewLayout(eng::PrefabRegistry& registry, const std::string& name, float lockTime) {
  const std::string path = Korvet::Format("battle/cutin/prefabs/{0}", name);
  if (registry.Contains(path)) return;
  // Name and lock time are captured by value because the builder may run after this call has
  // returned, when a reference to either would dangle.
  registry.Add(path, [name, lockTime](eng::PrefabBuilder& b) {
    eng::PrefabNode root = WindowRoot(b, name);
    root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
    auto& view = root.Add<BattleCutInActiveView>();
    // BattleCutInActivePresenter copies this when the view is loaded. With 0, its screen is
    // complete only once killed.
    view.m_ControllLockTime = lockTime;
    // Both anchors stand at the same place, which works because the view's Setup loads either a
    // character or a card, not both.
    view.m_CharacterAnchor = &VsNode(root, "CharacterAnchor", {-200, 0}, {600, 900}).transform();
    view.m_CardAnchor = &VsNode(root, "CardAnchor", {-200, 0}, {300, 420}).transform();
    view.m_SkillName = &VsNode(root, "SkillName", {200, 0}, {600, 80}).Add<eng::ui::Text>();
    view.m_Icon = &VsNode(root, "Icon", {-120, 0}, {80, 80}).object();
    view.m_Card = &VsNode(root, "Card", {-200, 0}, {320, 440}).object();
    // The badges overlap exactly; Setup shows one and hides the other depending on isSpell.
    view.m_SpellObjects.emplace_back(&VsNode(root, "SpellBadge", {200, 80}, {160, 40}).object());
    view.m_SkillObjects.emplace_back(&VsNode(root, "SkillBadge", {200, 80}, {160, 40}).object());
  });
}

}  // namespace Vantor::layouts
