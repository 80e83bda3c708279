// The HUD's own texts: styled like a collection's, laid out again only when what they show changes.
#include "objects/view/HudTexts.h"

#include "core/gfx/AssetManager.h"

std::unique_ptr<CachedText> newStyledText(AssetManager* assets, const char* collection) {
  CachedTextCollection* texts = assets ? assets->getCachedTexts(collection, true) : nullptr;
  return texts ? texts->newText() : nullptr;
}

bool refreshText(KeyedText& keyed, AssetManager* assets, const char* collection, const std::string& key,
                 const std::function<std::string()>& build, int& layouts) {
  if (!keyed.text) keyed.text = newStyledText(assets, collection);
  if (!keyed.text) return false;
  if (!keyed.laidOut || keyed.key != key) {
    keyed.laidOut = true;
    keyed.key = key;
    keyed.text->setText(build());
    layouts += 1;
  }
  return true;
}
