#pragma once
// What keeps a replay screen from being read by eye, from its scene graph: labels shown in the current
// language (the phrases given English stand-ins here), each text on the ground drawn under it, nothing
// outside the screen, no button without a label or over another, no text that is a bare text key.

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/loc/LocalizedText.h"
#include "support/Legibility.h"

namespace replay_test {

inline const std::map<std::string, std::string>& EnglishPhrases() {
  static const std::map<std::string, std::string> phrases = {
      {"Common_Close", "Close"},         {"Common_Help", "Help"},          {"Common_Sarch", "Search"},
      {"Common_Cancel", "Cancel"},       {"Home_Replay_Do", "Watch"},      {"Home_Replay_Share", "Share"},
      {"Home_Replay_Tab_Battle", "My battles"}, {"Home_Replay_Tab_Log", "Others' battles"},
      {"Home_Replay_Tab_Fav", "Favourites"},    {"Home_Replay_ShowOldVersion", "Old versions"},
      {"Home_Replay_OldVersion", "Old version"}, {"Home_Replay_Regist_Favorite", "Add favourite"},
      {"Home_Replay_Unregist_Favorite", "Unfavourite"}, {"Card_Type_Minion", "Follower"},
      {"Card_Type_Spell", "Spell"},      {"Card_Type_Relic", "Relic"},    {"Common_Copy", "Copy"},
      {"Common_Win2", "Win"},            {"Common_Lose2", "Lose"},        {"Home_Replay_BattleID", "Battle ID {0}"},
      {"Home_Replay_Turn", "{0} turns"}, {"Home_Replay_NoItem", "No replays yet."},
      {"BattleResult_RankUp", "Rank up!"}, {"BattleResult_RankDown", "Rank down"},
  };
  return phrases;
}

inline bool Below(const eng::SceneObject& o, const eng::SceneObject& ancestor) {
  for (const eng::Transform* t = &o.transform(); t; t = t->parent())
    if (&t->sceneObject() == &ancestor) return true;
  return false;
}

inline void DrawOrder(const eng::SceneObject& o, std::vector<const eng::SceneObject*>& out) {
  // A faded-out part (a carousel's neighbour banner) is not drawn.
  if (!o.activeInHierarchy() || eng::ui::CanvasGroup::EffectiveAlpha(o) <= 0) return;
  out.push_back(&o);
  for (int i = 0; i < o.transform().childCount(); ++i) DrawOrder(o.transform().GetChild(i).sceneObject(), out);
}

inline eng::Rect RectOf(const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); }

// Every problem of the screen under `root`, as lines; `screen` is the canvas's rect; `phrases` gives the
// localised labels their stand-in texts.
inline std::vector<std::string> ScreenProblems(const eng::SceneObject& root, const eng::Rect& screen,
                                               const std::map<std::string, std::string>& phrases = EnglishPhrases()) {
  std::vector<std::string> problems;
  for (kit::loc::LocalizedText* phrase : root.GetComponentsInChildren<kit::loc::LocalizedText>(true)) {
    const auto found = phrases.find(phrase->phraseName());
    if (found == phrases.end()) {
      problems.push_back(phrase->sceneObject().name() + ": no stand-in for " + phrase->phraseName());
      continue;
    }
    if (auto* text = phrase->GetComponent<eng::ui::Text>()) text->SetText(found->second);
  }
  std::vector<const eng::SceneObject*> order;
  DrawOrder(root, order);
  const std::regex bareKey("^[A-Za-z0-9]+(_[A-Za-z0-9]+)+$");
  for (size_t i = 0; i < order.size(); ++i) {
    const eng::SceneObject& o = *order[i];
    const eng::ui::Text* text = o.GetComponent<eng::ui::Text>();
    if (!text || text->text().empty()) continue;
    const eng::Rect rect = RectOf(o);
    if (!legibility::Inside(rect, screen)) problems.push_back(o.name() + ": outside the screen");
    if (std::regex_match(text->text(), bareKey)) problems.push_back(o.name() + ": shows the key " + text->text());
    // The ground: the images drawn before it that hold its rect, laid one over the other.
    eng::Color ground(0, 0, 0, 0);
    for (size_t j = 0; j < i; ++j) {
      const eng::ui::Image* image = order[j]->GetComponent<eng::ui::Image>();
      if (!image || image->color().a <= 0 || !legibility::Inside(rect, RectOf(*order[j]), 2)) continue;
      ground = ground.a > 0 ? legibility::Over(image->color(), ground) : image->color();
    }
    if (ground.a <= 0) {
      problems.push_back(o.name() + ": drawn on no ground of the screen");
      continue;
    }
    if (std::string p = legibility::Problems(*text, ground); !p.empty()) problems.push_back(p);
  }
  std::vector<const eng::SceneObject*> buttons;
  for (const eng::SceneObject* o : order)
    if (o->GetComponent<eng::ui::Button>()) buttons.push_back(o);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const eng::SceneObject& b = *buttons[i];
    bool labelled = false;
    for (const eng::ui::Text* t : b.GetComponentsInChildren<eng::ui::Text>())
      if (!t->text().empty()) labelled = true;
    if (!labelled) problems.push_back(b.name() + ": a button without a label");
    if (!legibility::Inside(RectOf(b), screen)) problems.push_back(b.name() + ": outside the screen");
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (!Below(*buttons[j], b) && !Below(b, *buttons[j]) && legibility::Overlap(RectOf(b), RectOf(*buttons[j])))
        problems.push_back(b.name() + " covers " + buttons[j]->name());
  }
  return problems;
}

}  // namespace replay_test
