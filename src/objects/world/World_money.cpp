// Cash changes with their sound and floating amount, news that opens the phone, and the secret entry at a game's start.
#include "objects/world/World.h"


#include "core/SavableText.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/Texture.h"
#include "core/TextUtil.h"
#include "objects/persons/Person.h"

void World::addMoney(double amount) {
  TRACE("World::addMoney");
  if (amount == 0) return;
  playSound(amount > 0 ? "CHAIN_Hit_01_mono.wav" : "COINS_Rattle_03_mono.wav");
  globalState.addMoney(amount);
  SDL_Point mouse = camera ? camera->getMousePosition() : SDL_Point{0, 0};
  FloatingText label(mouse, "contextMenu");
  label.text = formatMoneyText(globalState, amount);
  floatingTexts.push_back(std::move(label));
}

NewsItem& World::addNewsItem(double time, const std::string& title, const std::string& text, int kind) {
  TRACE("World::addNewsItem");
  // A news text quotes names a save brought (the company's, a coin's), which may be as long as a saved text
  // itself: it is kept to what a save can hold, on a letter, or every later save would fail.
  NewsItem item(time, savableText(title));
  item.text = savableText(text);
  globalState.feed.news.push_back(item);
  showPhone(2, kind);
  return globalState.feed.news.back();
}

void World::popSecretEntryBox(Camera* camera) {
  TRACE("World::popSecretEntryBox");
  enum SecretLimits : int { secretMinLength = 2, secretMaxLength = 500 };
  std::string& secret = globalState.profile.playerSecret;
  const bool latinAmerica = globalState.scenario.region.id == regionLatinAmerica;
  Person* founder = globalState.buildings.founder;
  if (!latinAmerica && !founder) return;
  if (latinAmerica) {
    textInput.start(translate("Your younger brother is in a hospital. Enter his name:"), TextTarget(secret, lifeToken),
                    translate("Confirm", "imperative. Confirm after editing some text."), "Pedro");
    if (Texture* picture = assets ? assets->getTexture("hospital.png") : nullptr) {
      textInput.image = picture->texture;
      textInput.imageSource = SDL_Rect{0, 0, picture->width, picture->height};
    }
  } else {
    std::string prompt = translate("Please enter a secret fact that only [PERSON_NAME] knows:",
                                   "PERSON_NAME will be replaced with a name like John Smith.");
    replaceAll(prompt, "[PERSON_NAME]", founder->name);
    textInput.start(prompt, TextTarget(secret, lifeToken), translate("Whisper!", "imperative. Tell some secret"), "");
    if (AtlasImage* picture = assets ? assets->getAtlasImage("pack.png", "secret") : nullptr) {
      textInput.image = picture->texture;
      textInput.imageSource = SDL_Rect{picture->x, picture->y, picture->w, picture->h};
    }
    if (!textInput.imageCaption && camera && assets && assets->getFont("main.ttf"))
      textInput.imageCaption = new CachedText(camera, assets->getFont("main.ttf"), SDL_Color{255, 255, 255, 255}, "");
    if (textInput.imageCaption) textInput.imageCaption->setText(translate("Psst!", "shown over an image of a girl whispering a secret to someone"));
  }
  textInput.minLength = secretMinLength;
  textInput.maxLength = secretMaxLength;
}
