// Text input's laid-out texts (wired when the text layer lands).
#include "objects/widgets/TextInput.h"

void TextInput::deleteText(CachedText* text) { (void)text; }
void TextInput::clearText(CachedText* text) { (void)text; }
bool TextInput::textEmpty(const CachedText* text) { return text == nullptr; }
