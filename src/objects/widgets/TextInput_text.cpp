// Text input's laid-out texts: deleting, clearing and testing the owned texts.
#include "objects/widgets/TextInput.h"

#include "core/gfx/CachedText.h"

void TextInput::deleteText(CachedText* text) { delete text; }
void TextInput::clearText(CachedText* text) { text->setText(""); }
bool TextInput::textEmpty(const CachedText* text) { return text->text.empty(); }
