// The gallery: once Home is set up and photographed, every screen the screen factory makes is opened over Home
// in turn (with what its usual opener hands it), photographed as "NNN-<UIType>.png" once its opening has come to
// rest, read from its scene graph (debug/GalleryChecks.h) and closed. The screens that cannot stand outside
// their flow are listed below with the reason, and so are the parts a layout leaves empty by design.

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Core.h"
#include "debug/GalleryChecks.h"
#include "debug/GalleryOpeners.h"
#include "debug/ScenarioDriver.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "core/app/SubTutorialType.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "core/screen/IUIPresenter.h"
#include "ui/presenter/UIPresenter.h"
#include "core/screen/UIType.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactoryTypes.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

// Longer than the bars' fade and a window's opening clip.
constexpr double kGallerySettleSeconds = 0.35;
// A screen that has not come to rest by then is reported as not opened.
constexpr double kGalleryOpenSeconds = 2;
// How long a screen at rest may still be fading in (its window's opacity below full) before it is taken anyway.
constexpr double kGalleryFadeSeconds = 1.5;
// How long a closed screen may take to leave before the next one opens anyway.
constexpr double kGalleryCloseSeconds = 2;

// The screens the gallery does not open over Home, each with why.
const std::map<UIType, const char*>& NotOpened() {
  static const std::map<UIType, const char*> rows = {
      {UIType::Header, "a bar built once under the screen controller; it shows on Home's picture"},
      {UIType::Footer, "a bar built once under the screen controller; it shows on Home's picture"},
      {UIType::HeaderItem, "a bar built once under the screen controller; it shows on Home's picture"},
      {UIType::Home_Top, "photographed as the gallery's first picture, Home itself"},
      {UIType::Splash_Screen, "the start-up's own screen: it hands over to the title sequence"},
      {UIType::StartUp, "the start-up's own screen: it hands over to the title sequence"},
      {UIType::Title, "drives the title's login states; the title runs photograph it"},
      {UIType::Home_ToSequence, "leaves Home for the sequence it is given"},
      {UIType::Shop_BuyPackCollaboFirstNotice,
       "no screen of its own: the collaboration pack's notice is a plain system dialog (the factory holds only the "
       "stand-in notice)"},
  };
  static const std::map<UIType, const char*> all = [] {
    std::map<UIType, const char*> out = rows;
    // A battle's screens read the running battle (its field, hands, players and connection): the battle runs
    // photograph them.
    for (UIType t : {UIType::Battle_UI, UIType::Battle_Log, UIType::Battle_Menu, UIType::Battle_Cemetery,
                     UIType::Battle_Field, UIType::Battle_ActiveSkill, UIType::Battle_SelectTarget,
                     UIType::Battle_SelectCounter, UIType::Battle_CardDetailSimple, UIType::Battle_SpecialSelect,
                     UIType::Battle_SpecialActiveConfirm, UIType::Battle_Damage, UIType::Battle_Help,
                     UIType::Battle_Hand, UIType::Battle_Player, UIType::Battle_Timer, UIType::Battle_Mulligan,
                     UIType::Battle_PickFromDeck, UIType::Battle_PickFromHand, UIType::Battle_SelectCard,
                     UIType::ReplayController, UIType::ReplayControllToast, UIType::Battle_VS,
                     UIType::Battle_TurnChange, UIType::Battle_DeckOut, UIType::Battle_Special, UIType::Battle_WinLose,
                     UIType::Battle_Reversion, UIType::Battle_TutorialReaction, UIType::Battle_WaitOpponent,
                     UIType::Battle_CutInActive})
      out.emplace(t, "needs a live battle: it reads the running battle's field, hands and players");
    for (UIType t : {UIType::Battle_TutorialDescription, UIType::Battle_TutorialExplanation,
                     UIType::Battle_TutorialMessage, UIType::Battle_TutorialManual, UIType::Battle_TutorialManualMini,
                     UIType::Battle_TutorialCharacterSpeak})
      out.emplace(t, "needs a running tutorial battle: it follows the tutorial server's messages");
    for (UIType t : {UIType::Story, UIType::Story_Title, UIType::Story_Narration, UIType::Story_Log})
      out.emplace(t, "needs a running story scene: the scene player fills it line by line");
    // Screens whose opener hands them a model built from a server's answer, a parent screen or a flow's state
    // (the gallery has no such opener yet, or the screen waits on its flow).
    for (const auto& [t, why] : std::initializer_list<std::pair<UIType, const char*>>{
             {UIType::Home_UrgentInformation,
              "loads the notice's own asset, named by the login's answer: the demo serves none"},
             {UIType::Home_Banner, "needs a banner record and its downloaded picture: the demo has neither"},
             {UIType::Battle_Match,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Single_Top,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Practice_Select,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Practice_Detail,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::World_Select,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Area_Select,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Stage_Select,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Stage_Scenario,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Lobby, "needs what its opener builds for it: eventHandler, lobbyData"},
             {UIType::Card, "no flow opens it; opened alone its bare card face does not come to rest"},
             {UIType::Card_Generate,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Card_Disassembly,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Deck_Item,
              "a part the deck list or editor makes for itself; their pictures show it (Deck_List, Deck_Edit)"},
             {UIType::Deck_Edit_Card,
              "a part the deck list or editor makes for itself; their pictures show it (Deck_List, Deck_Edit)"},
             {UIType::Deck_Edit_CardList,
              "a part the deck list or editor makes for itself; their pictures show it (Deck_List, Deck_Edit)"},
             {UIType::Shop_SelectCardProductType,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Shop_SelectSpecialProductType,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Shop_Gacha, "needs what its opener builds for it: gachaId, result"},
             {UIType::NowLoading_Simple,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Tutorial_Gacha, "needs what its opener builds for it: result, autoStart"},
             {UIType::WebView,
              "shows a page of the game's web site in the platform's web view: the demo serves no pages"},
             {UIType::Puzzle_Select,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::Puzzle_Mission,
              "comes to rest only inside its flow: it waits on the sequence or screen that opens it"},
             {UIType::RouletteOperation, "needs what its opener builds for it: type"},
             {UIType::Home_BannerOpenPrefab, "needs a banner record and its downloaded picture: the demo has neither"},
             {UIType::SupplyGachaResult,
              "needs what its opener builds for it: expansion, reward, consumptions, hasItem, rewardItem"},
         })
      out.emplace(t, why);
    for (UIType t : {UIType::Rank_Change, UIType::Shop_GachaLegendCard, UIType::Shop_OneTimeInformation, UIType::Roulette,
                     UIType::RouletteResult, UIType::PromoImage})
      out.emplace(t, "does not come to rest on the demo's data: the records it looks up are not in the demo");
    for (UIType t : {UIType::Download, UIType::SubDownload})
      out.emplace(t, "needs a download in progress: it follows the batch download's progress");
    return out;
  }();
  return all;
}

// Parts that a screen leaves empty by design: its screen, the object's name and why.
struct LeftEmptyRow {
  UIType type;
  const char* object;
  const char* why;
};
const std::vector<LeftEmptyRow>& LeftEmptyRows() {
  static const std::vector<LeftEmptyRow> rows = {
      {UIType::Deck_InfluenceHelp, "DecideButton", "the faction help fills its decide label with nothing"},
      {UIType::Menu_Change_TitleIcon, "0",
       "a title's cell says how it is earned, and the first title (Newcomer) has no such text: its name is on its "
       "plate, a picture the demo lacks"},
  };
  return rows;
}
std::set<std::string> LeftEmpty(UIType type) {
  std::set<std::string> names;
  for (const LeftEmptyRow& row : LeftEmptyRows())
    if (row.type == type) names.insert(row.object);
  return names;
}

// Screens that open and are photographed, whose findings are known and not yet mended in their layouts: each is
// read and listed as pending with why, and does not fail the run.
const std::map<UIType, const char*>& Pending() {
  static const std::map<UIType, const char*> rows = {
  };
  return rows;
}

// One picture of the gallery: a screen type, and what its opener hands it.
struct GalleryEntry {
  UIType type;
  std::string name;  // the picture's name after its number
  std::function<void(IUIPresenter&)> open;
};

std::vector<GalleryEntry> GalleryEntries() {
  std::vector<GalleryEntry> entries;
  for (UIType type : RegisteredScreenTypes()) {
    if (NotOpened().count(type)) continue;
    const std::string name = UITypeExtension::GetName(type);
    if (type == UIType::SubTutorial) {
      // Each help page is a template of its own.
      for (int32_t t = kSubTutorialTypeFirst + 1; t <= kSubTutorialTypeLast; ++t) {
        const auto page = static_cast<SubTutorialType>(t);
        entries.push_back({type, name + "-" + std::string(Korvet::EnumMemberName(page)), [page](IUIPresenter& p) {
                             if (auto* help = dynamic_cast<SubTutorialPresenter*>(&p)) help->Setup(page);
                           }});
      }
      continue;
    }
    if (type == UIType::SystemDialog) {
      entries.push_back({type, name, [](IUIPresenter& p) {
                           if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(&p))
                             dialog->Setup(SystemDialogViewModel::Build(
                                 "Sample dialog", "This is the system dialog with a sample text. Its button closes it."));
                         }});
      continue;
    }
    const auto opener = GalleryOpeners().find(type);
    if (const auto own = DeckCopyGalleryOpeners().find(type); own != DeckCopyGalleryOpeners().end()) {
      entries.push_back({type, name, own->second});
      continue;
    }
    entries.push_back({type, name, opener == GalleryOpeners().end() ? GalleryOpener() : opener->second});
  }
  return entries;
}

}  // namespace

struct ScenarioDriver::Gallery {
  std::vector<GalleryEntry> entries;
  size_t next = 0;
  enum class Phase { Home, Open, Close } phase = Phase::Home;
  UIPresenterRef presenter;
  double since = 0;         // when the phase began
  double selectedAt = -1;   // when the open screen first stood selecting
  int exceptionsBefore = 0;
  std::vector<std::string> lines;  // one a screen
  int photographed = 0, failed = 0, pending = 0;
};

void ScenarioDriver::DriveGallery() {
  UIController* ui = Core::uiController();
  if (!ui) return;
  const double now = engine_.realtimeSinceStartup();
  const auto exceptions = [this] { return ExceptionLines(); };
  if (!gallery_) {
    // Home's own picture stands first.
    if (HomePicturePending()) return;
    gallery_ = std::make_shared<Gallery>();
    gallery_->entries = GalleryEntries();
    gallery_->since = now;
    gallery_->exceptionsBefore = exceptions().first;
  }
  Gallery& g = *gallery_;
  const auto note = [&](const std::string& line, bool ok) {
    char number[16];
    std::snprintf(number, sizeof number, "%03zu", g.next + 1);
    const std::string text = std::string(number) + " " + g.entries[g.next].name + ": " + line;
    g.lines.push_back(text);
    eng::Log::Info("gallery " + text);
    if (!ok) ++g.failed;
  };
  const auto close = [&] {
    // At once, without its closing clip: the next screen opens over Home alone.
    if (IUIPresenter* p = g.presenter.get()) p->Close(true);
    g.phase = Gallery::Phase::Close;
    g.since = now;
  };
  switch (g.phase) {
    case Gallery::Phase::Home:
    case Gallery::Phase::Close: {
      if (g.phase == Gallery::Phase::Close) {
        if (g.presenter && !g.presenter.killed() && now - g.since < kGalleryCloseSeconds) return;
        ++g.next;
      }
      if (g.next >= g.entries.size()) {
        char reason[160];
        std::snprintf(reason, sizeof reason, "the gallery photographed %d screens; %d of %zu did not read well",
                      g.photographed, g.failed, g.entries.size());
        Finish(g.failed == 0, reason);
        return;
      }
      const GalleryEntry& entry = g.entries[g.next];
      g.exceptionsBefore = exceptions().first;
      IUIPresenter* made = nullptr;
      try {
        made = ui->Create(entry.type);
        if (made && entry.open) entry.open(*made);
      } catch (const std::exception& e) {
        note(std::string("not opened: ") + e.what(), false);
        g.phase = Gallery::Phase::Close;
        g.presenter = made;
        close();
        return;
      }
      g.presenter = made;
      g.phase = Gallery::Phase::Open;
      g.since = now;
      g.selectedAt = -1;
      return;
    }
    case Gallery::Phase::Open: {
      const auto [count, last] = exceptions();
      if (count != g.exceptionsBefore) {
        note("an exception line: " + last, false);
        g.exceptionsBefore = count;
        close();
        return;
      }
      IUIPresenter* p = g.presenter.get();
      if (!p || g.presenter.killed()) {
        note("closed itself before it came to rest", false);
        close();
        return;
      }
      const bool selecting = p->node().state().GetState() == static_cast<int>(UIPresenterState::SELECT);
      if (selecting && g.selectedAt < 0) g.selectedAt = now;
      // Some windows take their input before their fade-in ends (the login bonus): the picture waits for it.
      const ViewBase* shown = p->viewBase();
      const bool fading = shown && eng::ui::CanvasGroup::EffectiveAlpha(shown->sceneObject()) < 0.99f &&
                          now - g.selectedAt < kGalleryFadeSeconds;
      if (selecting && fading) return;
      if (!selecting || now - g.selectedAt < kGallerySettleSeconds) {
        if (now - g.since > kGalleryOpenSeconds) {
          note("did not come to rest within 2 s", false);
          close();
        }
        return;
      }
      char number[16];
      std::snprintf(number, sizeof number, "%03zu-", g.next + 1);
      WriteShot(number + g.entries[g.next].name + ".png");
      ++g.photographed;
      ViewBase* view = p->viewBase();
      if (!view) {
        note("no view", false);
      } else {
        gallery::CheckOptions options;
        options.width = static_cast<float>(eng::Screen::width());
        options.height = static_cast<float>(eng::Screen::height());
        options.leftEmpty = LeftEmpty(g.entries[g.next].type);
        gallery::ScreenReading reading = gallery::CheckScreen(view->sceneObject(), options);
        // The stand-in of a screen not built yet shows only its notice: it says nothing of the screen.
        if (dynamic_cast<PendingPresenter*>(p))
          reading.findings.insert(reading.findings.begin(), {"not built", "the stand-in notice of a screen not built"});
        const auto pending = Pending().find(g.entries[g.next].type);
        if (!reading.findings.empty() && pending != Pending().end()) {
          note(gallery::Describe(reading) + " (pending: " + pending->second + ")", true);
          ++g.pending;
        } else {
          note(gallery::Describe(reading), reading.findings.empty());
        }
      }
      close();
      return;
    }
  }
}

std::string ScenarioDriver::GalleryLines() const {
  std::string out;
  if (!gallery_) return "gallery: not begun\n";
  out += "gallery (" + std::to_string(gallery_->photographed) + " photographed, " + std::to_string(gallery_->failed) +
         " with findings, " + std::to_string(gallery_->pending) + " pending, " + std::to_string(gallery_->lines.size()) +
         " of " + std::to_string(gallery_->entries.size()) + " read):\n";
  for (const std::string& line : gallery_->lines) out += "  " + line + "\n";
  out += "gallery not opened (" + std::to_string(NotOpened().size()) + "):\n";
  for (const auto& [type, why] : NotOpened()) out += "  " + UITypeExtension::GetName(type) + ": " + why + "\n";
  out += "gallery parts left empty (" + std::to_string(LeftEmptyRows().size()) + "):\n";
  for (const LeftEmptyRow& row : LeftEmptyRows())
    out += "  " + UITypeExtension::GetName(row.type) + " " + row.object + ": " + row.why + "\n";
  return out;
}

}  // namespace Vantor
