// People figures' looks in the save tree: nine text values under the keys "0" to "8".
#include "core/anim/Sprite.h"

#include "core/Storage.h"
#include "core/Trace.h"

std::unique_ptr<Storage> Sprite::save() const {
  TRACE("Sprite::save");
  auto node = std::make_unique<Storage>();
  saveLayers([&node](const std::string& key, const std::string& value) { node->setString(key, value); });
  return node;
}

void Sprite::load(const Storage& node) {
  TRACE("Sprite::load");
  loadLayers([&node](const std::string& key) { return node.getString(key); });
}
