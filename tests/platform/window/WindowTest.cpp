#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#if defined(VANTOR_HAS_WINDOW)
#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/window/Window.h"
#include "platform/services/device/Device.h"
#include "platform/testing/Host.h"

extern char** environ;

// The X libraries keep some allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libGLX\nleak:libGL\nleak:libLLVM\n";
}

namespace {

using namespace eng;

// A display for the tests: the one in DISPLAY, else an Xvfb of our own (stopped at the end), else none.
class DisplayEnvironment : public ::testing::Environment {
 public:
  static inline bool available = false;
  void SetUp() override {
    const char* d = std::getenv("DISPLAY");
    if (d && *d) {
      available = true;
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24", "-nolisten", "tcp", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      pid_ = -1;
      close(fds[0]);
      close(fds[1]);
      return;
    }
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);  // the display number, once the server is ready
    close(fds[0]);
    if (n <= 0) return;
    std::string number(buf, static_cast<size_t>(n));
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    setenv("DISPLAY", (":" + number).c_str(), 1);
    available = true;
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

struct WindowSmoke : ::testing::Test {
  eng::testing::Host host{[] {
    eng::testing::HostOptions o;
    o.screen = {64, 48};
    return o;
  }()};
  std::unique_ptr<render::Window> window;
  ui::InputField* field = nullptr;

  void SetUp() override {
    if (!DisplayEnvironment::available) GTEST_SKIP() << "no display and no Xvfb";
    SceneObject& camObj = CreateObject("Camera");
    auto& cam = camObj.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::blue;
    SceneObject& canvas = CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<ui::Canvas>();
    SceneObject& left = CreateObject("Left", &canvas.transform(), true);
    RectTransform& rt = *left.rectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    left.AddComponent<ui::Image>().SetColor(Color::red);
    SceneObject& f = CreateObject("Field", &canvas.transform(), true);
    ui::Text& text = CreateObject("Text", &f.transform(), true).AddComponent<ui::Text>();
    field = &f.AddComponent<ui::InputField>();
    field->textComponent = &text;
    // The clipboard is mapped only over the real device backend, not over the host's fake.
    host.engine().Service<plat::device::DeviceService>().SetBackend(nullptr);
    render::WindowOptions options;
    options.keepPresented = true;
    std::string error;
    window = render::Window::Open(host.engine(), options, &error);
    ASSERT_TRUE(window) << error;
  }
  void TearDown() override { window.reset(); }

  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
};

TEST_F(WindowSmoke, PresentsEachFrameOfTheScreenSize) {
  EXPECT_EQ(window->size(), Vector2Int(64, 48));
  host.Frame();
  host.Frame();
  EXPECT_EQ(window->presentedFrames(), 2);
  const auto& px = window->presented();
  ASSERT_EQ(px.size(), 64u * 48u);
  EXPECT_EQ(px[10 * 64 + 5], Color32(255, 0, 0, 255));   // the red left half (window rows run top down)
  EXPECT_EQ(px[10 * 64 + 60], Color32(0, 0, 255, 255));  // the clear colour
}

// A screen smaller than the window (a lower resolution) is shown in nearest pixels: window pixel (x, y) shows
// the framebuffer's column (2x + 1) * w / (2 * 64) and row from the top (2y + 1) * h / (2 * 48), repeated
// columns and rows included.
TEST_F(WindowSmoke, ALowerResolutionIsShownInNearestPixels) {
  auto texture = Texture2D::Create(64, 48);
  std::vector<Color32> texels(64u * 48u);
  for (size_t i = 0; i < texels.size(); ++i)
    texels[i] = Color32(static_cast<std::uint8_t>(i % 64 * 4), static_cast<std::uint8_t>(i / 64 * 5), 7, 255);
  texture->SetPixels(texels);
  SceneObject& picture = CreateObject("Picture", field->transform().parent(), true);
  RectTransform& rt = *picture.rectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  auto sprite = Sprite::Create(texture);  // images hold their sprites weakly
  picture.AddComponent<ui::Image>().SetSprite(sprite);
  Screen::SetResolution(58, 43, false);
  host.Frame();
  host.Frame();
  const render::Framebuffer& fb = render::Install(host.engine()).screen();
  ASSERT_EQ(fb.width, 58);
  const auto& px = window->presented();
  ASSERT_EQ(px.size(), 64u * 48u);
  int wrong = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const Color32 want = fb.At((2 * x + 1) * 58 / 128, 42 - (2 * y + 1) * 43 / 96);
      wrong += px[static_cast<size_t>(y) * 64 + static_cast<size_t>(x)] != Color32(want.r, want.g, want.b, 255);
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_NE(px[0], px[64 * 47 + 63]);  // the picture, not one colour
}

TEST_F(WindowSmoke, MouseIsThePrimaryTouchAndEscapeTheBackKey) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 5);
  ASSERT_TRUE(window->PumpEvents());
  host.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 42));  // y up from the bottom row
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Mouse(SDL_MOUSEBUTTONUP, 12, 5);
  window->PumpEvents();
  host.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  window->PumpEvents();
  host.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(WindowSmoke, TypedTextGoesToTheFocusedFieldAndTheClipboardIsTheWindows) {
  field->ActivateInputField();
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "ab");
  Push(t);
  window->PumpEvents();
  EXPECT_EQ(field->text(), "ab");

  plat::device::Clipboard::SetText("copied");
  char* c = SDL_GetClipboardText();
  EXPECT_STREQ(c, "copied");
  SDL_free(c);
}

TEST_F(WindowSmoke, ClosingEndsThePump) {
  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  EXPECT_FALSE(window->PumpEvents());
  EXPECT_TRUE(window->closed());
}

// Where no display is named, SDL fell back to its offscreen video and the client's "window" opened and showed
// nothing, without a word: the open fails, naming the missing display, unless that video was asked for by name.
TEST(WindowWithoutDisplay, TheOpenFailsNamingTheMissingDisplay) {
  eng::testing::Host host;
  const auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const std::optional<std::string> display = saved("DISPLAY"), wayland = saved("WAYLAND_DISPLAY"),
                                   driver = saved("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  std::unique_ptr<render::Window> none = render::Window::Open(host.engine(), {}, &error);
  EXPECT_EQ(none, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);  // asked for by name: it opens
  error.clear();
  std::unique_ptr<render::Window> asked = render::Window::Open(host.engine(), {}, &error);
  EXPECT_NE(asked, nullptr) << error;
  asked.reset();
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  restore("DISPLAY", display);
  restore("WAYLAND_DISPLAY", wayland);
  restore("SDL_VIDEODRIVER", driver);
}

}  // namespace

#else

TEST(WindowSmoke, NeedsTheWindowTarget) { GTEST_SKIP() << "built without SDL2"; }

#endif
