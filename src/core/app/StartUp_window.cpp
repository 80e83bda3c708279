// The window and renderer of a configuration cycle: size and fullscreen choice, and the creation fallbacks.
#include "core/app/StartUp.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"

#include <sstream>

namespace {

// A rule matches when integer division gives equal quotients, so nearby sizes match too. For
// example, 3840x2160 gives 3840/16 = 240 and 2160/9 = 240, which selects 1920x1080.
struct AspectRule {
  // The second pair catches a near ratio of the same family. For example, 4096x2160 gives 4096/256
  // = 16 and 2160/135 = 16.
  int a1, b1, a2, b2;  // w / a1 == h / b1, or (when a2 is not 0) w / a2 == h / b2
  int width, height;
};

// The first matching aspect ratio of a large desktop chooses the real-fullscreen size.
const AspectRule kAspectRules[] = {
    {16, 9, 256, 135, 1920, 1080}, {16, 10, 0, 0, 1680, 1050}, {21, 9, 43, 18, 2560, 1080},
    {25, 16, 0, 0, 1600, 1024},    {5, 4, 0, 0, 1280, 1024},   {4, 3, 0, 0, 1440, 1080},
    {3, 2, 0, 0, 1920, 1280},
};

// Gives the log the pointer in stream form, so that a failed (null) window or renderer is logged
// as well.
std::string pointerText(const void* p) {
  std::ostringstream s;
  s << p;
  return s.str();
}

}  // namespace

void autodetectFullscreen(WindowSetup& setup) {
  setup.fullscreen = false;
  // Each missing key reads as 0, which leaves that flag false.
  setup.fullscreenAutodetect = setup.settings->getInt("fullscreenAutodetect", 0) != 0;
  setup.fullscreen = setup.settings->getInt("fullscreen", 0) != 0;
  setup.fullscreenModified = setup.settings->getInt("fullscreenModified", 0) != 0;
}

void detectWindowSize(WindowSetup& setup, Storage* settings) {
  TRACE("detectWindowSize");
  setup.settings = settings;
  setup.vsync = true;
  setup.window = nullptr;
  setup.renderer = nullptr;
  // The stored size is raised to at least 640x360; a stored width of 500, for example, becomes
  // 640.
  setup.windowW = std::max(640, settings->getInt("windowW", 1280));
  setup.windowH = std::max(360, settings->getInt("windowH", 720));
  autodetectFullscreen(setup);
  if (!setup.fullscreenAutodetect) return;
  setup.fullscreen = true;
  gAppLog.log("Detecting desktop resolution...");
  SDL_DisplayMode mode{};
  if (!startUpHooks().desktopMode(&mode)) {
    gAppLog.log("Cannot get desktop size. Using desktop fullscreen.");
    return;
  }
  int w = mode.w, h = mode.h;
  gAppLog << "Got desktop size: " << w << "x" << h;
  gAppLog.commitLine();
  // Desktops where either side is at most 1080p keep desktop fullscreen. For example, 2560x1080
  // stays desktop fullscreen because its height is not above 1080.
  if (w <= 1920 || h <= 1080) {
    gAppLog.log("Desktop resolution 1080p or lower. Using desktop fullscreen.");
    return;
  }
  // Larger desktops switch to real fullscreen (fullscreenModified) at the first matching rule's
  // size. For example, 3440x1440 fails 16:9 (215 vs 160), 256:135, 16:10 and 21:9 (163 vs 160),
  // then matches 43:18 (80 = 80), giving 2560x1080.
  setup.fullscreen = false;
  setup.fullscreenModified = true;
  for (const AspectRule& r : kAspectRules) {
    if (w / r.a1 == h / r.b1 || (r.a2 != 0 && w / r.a2 == h / r.b2)) {
      setup.windowW = r.width;
      setup.windowH = r.height;
      gAppLog.log("Aspect ratio matched.");
      return;
    }
  }
  gAppLog.log("Failed to match any aspect ratio. Using desktop fullscreen.");
  setup.fullscreen = true;
}

bool createWindow(WindowSetup& setup) {
  TRACE("createWindow");
  StartUpHooks& hooks = startUpHooks();
  Uint32 flags = 0;
  // Desktop fullscreen takes precedence over real fullscreen. A plain window is resizable unless
  // windowBorder is 0, which makes it borderless.
  if (setup.fullscreen) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  else if (setup.fullscreenModified) flags = SDL_WINDOW_FULLSCREEN;
  else flags = setup.settings->getInt("windowBorder", 1) != 0 ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
  // A setup that already holds a window or renderer keeps it, and creation is skipped for that
  // part.
  if (!setup.window) {
    gAppLog << "Creating SDL window (" << setup.windowW << " x " << setup.windowH
           << ", fsd = " << (setup.fullscreen ? 1 : 0) << ") ...";
    gAppLog.commitLine();
    setup.window = hooks.createWindow("Varnhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.windowW,
                                      setup.windowH, flags);
    gAppLog << "SDL window = " << pointerText(setup.window);
    gAppLog.commitLine();
    // The fallbacks go from desktop fullscreen at 1280x720, to a plain 1280x720 window with no
    // flags, to an error dialog and false. The size fields are reset so that later code sees
    // 1280x720.
    if (!setup.window) {
      gAppLog << "ERROR: failed to create SDL Window: " << SDL_GetError();
      gAppLog.commitLine();
      gAppLog.log("Trying standard desktop fullscreen instead...");
      setup.windowW = 1280;
      setup.windowH = 720;
      setup.fullscreen = true;
      setup.window = hooks.createWindow("Varnhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
      gAppLog << "SDL window2 = " << pointerText(setup.window);
      gAppLog.commitLine();
    }
    if (!setup.window) {
      setup.fullscreen = false;
      setup.fullscreenModified = false;
      gAppLog << "ERROR: failed to create SDL Window2: " << SDL_GetError();
      gAppLog.commitLine();
      setup.window = hooks.createWindow("Varnhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
      gAppLog << "SDL window3 = " << pointerText(setup.window);
      gAppLog.commitLine();
      if (!setup.window) {
        hooks.showError("SDL Error", "Cannot create graphics window");
        return false;
      }
    }
  }
  // When this fails, the window stays in setup.window; the only caller shown,
  // runConfigurationCycle, then returns 1 without destroying it.
  if (!setup.renderer && !createRenderer(setup)) {
    hooks.showError("Cannot create renderer", "Check log for errors");
    return false;
  }
  listRenderers(setup);
  gAppLog.log("Setting hints");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "1");
  if (SDL_IsTextInputActive()) {
    gAppLog.log("Stopping SDL2 text input events on startup.");
    SDL_StopTextInput();
  }
  return true;
}

bool createRenderer(WindowSetup& setup) {
  TRACE("createRenderer");
  StartUpHooks& hooks = startUpHooks();
  gAppLog.log("Creating graphics renderer...");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (setup.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  setup.renderer = hooks.createRenderer(setup.window, -1, flags);
  gAppLog << "Graphics renderer = " << pointerText(setup.renderer);
  gAppLog.commitLine();
  if (setup.renderer) {
    gAppLog.log("Created ACCELERATED gfx renderer");
    return true;
  }
  gAppLog << "ERROR: Create ACCELERATED gfx renderer failed: " << SDL_GetError();
  gAppLog.commitLine();
  // The renderer is tried accelerated with vsync, then accelerated only, then with no flags, then
  // software. Each fallback leaves vsync false, and that value is what the cycle passes on to
  // Main.
  if (setup.vsync) {
    setup.renderer = hooks.createRenderer(setup.window, -1, SDL_RENDERER_ACCELERATED);
    if (setup.renderer) {
      setup.vsync = false;
      gAppLog.log("Created gfx renderer WITHOUT VSYNC!");
      return true;
    }
  }
  setup.vsync = false;
  setup.renderer = hooks.createRenderer(setup.window, -1, 0);
  if (setup.renderer) {
    gAppLog.log("Created ANY gfx renderer");
    return true;
  }
  gAppLog << "ERROR: Create ANY renderer failed: " << SDL_GetError();
  gAppLog.commitLine();
  setup.renderer = hooks.createRenderer(setup.window, -1, SDL_RENDERER_SOFTWARE);
  if (setup.renderer) {
    gAppLog.log("Created SOFTWARE gfx renderer");
    return true;
  }
  gAppLog << "ERROR: Create SOFTWARE renderer failed: " << SDL_GetError();
  gAppLog.commitLine();
  return false;
}

void listRenderers(WindowSetup& setup) {
  TRACE("listRenderers");
  gAppLog.log("Available renderers:");
  int n = SDL_GetNumRenderDrivers();
  for (int i = 0; i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0) {
      gAppLog << i << ". " << info.name;
      gAppLog.commitLine();
    }
  }
  SDL_RendererInfo used;
  if (setup.renderer && SDL_GetRendererInfo(setup.renderer, &used) == 0) {
    gAppLog << "Using SDL graphics renderer: " << used.name;
    gAppLog.commitLine();
  }
  // In either fullscreen mode, the real mode of display 0 replaces the requested size, so the
  // loading screen and Main draw at the screen's size. For example, desktop fullscreen on
  // 2560x1440 turns a requested 1280x720 into 2560x1440.
  if (setup.fullscreen || setup.fullscreenModified) {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
      gAppLog << "Current screen resolution is " << mode.w << " x " << mode.h;
      gAppLog.commitLine();
      setup.windowW = mode.w;
      setup.windowH = mode.h;
    }
  }
}
