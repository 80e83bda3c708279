// Frame pacing and measuring: waiting out the 16 ms budget, skipping presents after slow frames, the rate text.
#include "core/app/Main.h"

#include "core/Trace.h"
#include "core/gfx/CachedText.h"

#include <cstdio>
#include <string>

// Frame time is measured from lastTicks, which measure() sets at the end of the previous frame.
// Without vsync, each frame over the 16 ms budget adds one to camera.skipFrames. After the tenth
// slow frame in a row it wraps back to 0, so at most nine presents are skipped before one is shown
// again.
void Main::pace() {
  uint32_t now = clock.ticks();
  frameMs = static_cast<int>(now - lastTicks);
  if (frameMs > kFrameBudgetMs && !vsync) {
    camera.skipFrames += 1;
    if (camera.skipFrames > 9) camera.skipFrames = 0;
  }
  if (frameMs <= kFrameBudgetMs) {
    if (camera.skipFrames > 0) {
      camera.skipFrames = 0;
    } else if (!vsync) {
      // Unused time carries over between fast frames, for example 10 ms frames add 6 each. Waiting
      // starts only once the budget exceeds the measured average cost of one delay plus 1 ms.
      // Until more than five waits have been sampled, that average is taken as 10.
      budget = budget - frameMs + kFrameBudgetMs;
      int avg = sleepCount <= 5 ? 10 : sleepSum / sleepCount;
      while (budget > avg + 1) {
        // Below about 60 fps the loop does not sleep; it only rereads the clock, so the wait costs
        // no scheduling time.
        if (fps > 59.9f) clock.delay(1);
        uint32_t t = clock.ticks();
        int waited = static_cast<int>(t - now);
        sleepMs += static_cast<uint32_t>(waited);
        // The running average is restarted once the summed waits reach 6000 ms.
        if (sleepSum >= 6000) {
          std::printf("AVG SLEEP = %d\n", avg);
          sleepSum = sleepCount = 0;
        } else {
          sleepCount += 1;
          sleepSum += waited;
        }
        budget -= waited;
        frameMs += waited;
        now = t;
      }
    }
  }
}

void Main::measure(unsigned renderCalls) {
  uint32_t t = clock.ticks();
  periodMs += t - lastTicks;
  periodFrames += 1;
  lastTicks = t;
  if (periodFrames < 60 || periodMs == 0) return;
  if (vsync) fps = static_cast<float>(periodFrames) * 1000.0f / static_cast<float>(periodMs);
  else if (presentedFrames + skippedFrames > 0)
    fps = static_cast<float>(presentedFrames) * 62.5f / static_cast<float>(presentedFrames + skippedFrames);
  presentedFrames = skippedFrames = 0;
  if (menu.showFPS == 1 || (menu.showFPS == 2 && fps < 59.5f)) {
    int rounded = static_cast<int>(fps + 0.5f);
    std::string text;
    if (vsync) {
      text = std::to_string(rounded) + " fps, " + std::to_string(renderCalls) + " blit calls";
    } else {
      // Load is the part of the period not spent waiting: 500 ms waited in a 1000 ms period reads
      // 50%.
      float load = 100.0f - static_cast<float>(sleepMs) * 100.0f / static_cast<float>(periodMs);
      text = std::to_string(rounded) + " fps (" + std::to_string(static_cast<int>(load + 0.5f)) + "% load) " +
             std::to_string(renderCalls) + " blit calls";
    }
    if (fpsText) fpsText->setText(text);
  }
  periodMs = periodFrames = sleepMs = 0;
}

void Main::drawFps() {
  if (!fpsText) return;
  // In mode 2 the text is refreshed below 59.5 fps but only drawn below 50.
  if (menu.showFPS == 1 || (menu.showFPS == 2 && fps < 50.0f))
    fpsText->draw(current == &game ? 45 : 5, camera.renderHeight - fpsText->height - 5);
}
