// The world's frame: the gates that hold the simulation, the company's step, the month's end and the checks after it.
#include "objects/world/World.h"

#include <cmath>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

namespace {

// Bills unpaid from this day of the month on stop the game.
constexpr int kBillsDueDay = 20;

// Whether the month that just ended (1 to 12) gets an autosave at the frequency setting.
bool isAutosaveDue(int frequency, int endedMonth) {
  if (frequency == 1) return true;
  if (frequency == 2) return endedMonth % 3 == 0;
  if (frequency == 3) return endedMonth == 12;
  return false;
}

}  // namespace

void World::update(double dt) {
  TRACE("World::update");
  phone.playlist.update(assets);
  // A facility task works through its items here, drawn or not; the simulation waits for it.
  if (facilityUI.stepTask()) return;
  if (screenMode != 0) return;
  // A load that failed leaves no game to run (nor to autosave over the slot).
  if (hasLoadFailure()) return;
  // Paused; a speed that is not a number counts as paused too, so it cannot spread into game time.
  double speed = globalState.clock.speed;
  if (speed == 0 || std::isnan(speed)) return;
  GameTime before(globalState.datum);
  if (before.day() >= kBillsDueDay && !globalState.finance.lastMonthPaid && !autoPayBillsNow()) {
    onButtonSpeed(0);
    showPhone(4, phoneEventBills);
    return;
  }
  // The goals are polled after the technologies, the shop and the coins of this same frame.
  const bool timeRuns = std::isfinite(dt * speed) && dt * speed > 0;
  if (globalState.advance(dt)) {
    int frequency = assets ? assets->autosaveFrequency : autosaveFrequencyForTests;
    // The demo room (slot 0) is never saved.
    if (saveSlot != 0 && isAutosaveDue(frequency, before.month()) && saveMessages.autosaveMessageTimer == 0)
      saveMessages.autosaveMessageTimer = 2;
    showPhone(4, phoneEventMonthCosts);
  }
  updateAlerts();
  updateTechnologies();
  updateShop();
  updateCoins();
  if (timeRuns) ::updateChallenges(globalState, globalState.scenario.challengeHooks);
  // One due conversation thread a frame, shown on the phone's contact list.
  if (deliverDueThread(globalState)) showPhone(screenContacts, phoneEventMessages);
  updatePrison();
  int region = globalState.scenario.region.id;
  if (region == regionAsia || region == regionCustom) globalState.updateExchange(dt);
  if (region == regionLatinAmerica) updateLatinAmerica(before);
  double cash = globalState.getCashUSD();
  if (cash >= 1000000 && saveSlot != 0 && achieve) achieve("RICH");
  if (cash >= 5000000 && saveSlot != 0 && region == regionLatinAmerica && achieve) achieve("KING");
}

void World::showPhone(int screen, int kind) {
  TRACE("World::showPhone");
  windowHost.open({.window = windowPhone, .phoneScreen = screen, .phoneEvent = kind});
}

bool World::autoPayBillsNow() {
  TRACE("World::autoPayBillsNow");
  return autoPayBills(globalState, autopilot.autopilotBills, eventHooks());
}

void World::updateAlerts() {
  TRACE("World::updateAlerts");
  AlertCheck check = ::updateAlerts(globalState);
  phone.alertCount = check.unread;
  if (check.newSeverity == 0) return;
  if (check.newSeverity >= severitySerious) {
    showPhone(5, phoneEventCriticalAlert);
    playSound("ui_menu_button_error_message_01.wav");
  } else if (check.newSeverity == severityWarning) {
    showPhone(5, phoneEventWarningAlert);
    playSound("ui_menu_button_beep_06.wav");
  } else {
    showPhone(5, phoneEventInfoAlert);
    playSound("ui_menu_button_beep_12.wav");
  }
}

void World::setChallengeHooks() {
  TRACE("World::setChallengeHooks");
  ChallengeHooks& hooks = globalState.scenario.challengeHooks;
  hooks.achieve = [this](const std::string& code) { return achieve && achieve(code); };
  hooks.scenarioWon = [this](bool granted) {
    if (!granted) playSound("MUSIC_EFFECT_Orchestral_Brass_Positive_12_stereo.wav");
    onButtonSpeed(0);
    textInput.stop();
    scenarioGoalsUI.close();
    autopilotUI.close();
    // The pause window on its scenario-complete page, without the opening sound (the speed paused first).
    windowHost.open({.window = windowPause, .at = menuPointer(), .quiet = true});
  };
  hooks.scenarioLost = [this](int mode) {
    onButtonSpeed(0);
    gameOverMode = mode;
  };
  hooks.showGiver = [this](PhoneContact* giver) {
    showPhone(6, phoneEventMessages);
    phone.setCurrentContact(giver);
  };
}
