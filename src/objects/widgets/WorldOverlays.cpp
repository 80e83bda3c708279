// The dimming layer and the text-input dialog's layout and drawing.
#include "objects/widgets/WorldOverlays.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/WindowZoom.h"

#include <algorithm>

// The wrap width follows the prompt's width less 12, but never falls below 320.
int textInputWrapWidth(int promptWidth) { return std::max(promptWidth - 12, 320); }

TextInputLayout layoutTextInput(const TextInputMeasures& m, int renderWidth, int renderHeight) {
  const int wrap = textInputWrapWidth(m.promptWidth);
  int contentWidth = std::max(wrap, m.fieldTextWidth);
  // The typed text sets the field's height only when it is non-empty and at least 10 tall;
  // otherwise the prompt's height keeps the field at one line.
  const int fieldHeight = (!m.textEmpty && m.fieldTextHeight >= 10) ? m.fieldTextHeight : m.promptHeight;
  // The left button's label plus 40 pixels of padding and gap; 0 when there is no such button.
  const int leftWidth = m.hasLeftButton ? m.leftWidth + 40 : 0;
  // With prompt, field and accept each 20 tall, the dialog is 142 pixels high; an image adds its
  // height plus 12.
  int dialogHeight = fieldHeight + m.promptHeight + m.acceptHeight + 82;
  if (m.hasImage) dialogHeight += m.imageHeight + 12;
  // The status line shares a row with the accept and left buttons, so the content widens to fit
  // all three.
  if (m.hasStatus) contentWidth = std::max(contentWidth, m.statusWidth + m.acceptWidth + leftWidth + 40);
  const int dialogWidth = contentWidth + 72;
  TextInputLayout l;
  // Centred in the render area.
  l.dialog = SDL_Rect{renderWidth / 2 - dialogWidth / 2, renderHeight / 2 - dialogHeight / 2, dialogWidth, dialogHeight};
  int top = 30;
  if (m.hasImage) {
    l.image = SDL_Point{l.dialog.x + dialogWidth / 2 - m.imageWidth / 2, l.dialog.y + 30};
    // The image sits 30 pixels below the dialog's top, and the prompt 12 pixels below the image.
    top = m.imageHeight + 42;
  }
  l.prompt = SDL_Point{l.dialog.x + 30, l.dialog.y + top};
  l.field = SDL_Rect{l.dialog.x + 30, l.dialog.y + top + m.promptHeight + 3, dialogWidth - 60, fieldHeight + 6};
  // The warning starts to the right of the left button's area, just under the field.
  l.warning = SDL_Point{l.field.x + leftWidth, l.field.y + l.field.h + 7};
  // Right-aligned under the field, with 10 pixels of padding at each side and 5 above and below
  // the label.
  l.accept = SDL_Rect{l.field.x + l.field.w - (m.acceptWidth + 20), l.field.y + l.field.h + 3, m.acceptWidth + 20,
                      m.acceptHeight + 10};
  l.left = SDL_Rect{l.field.x, l.accept.y, m.leftWidth + 20, m.acceptHeight + 10};
  return l;
}

int drawBlackscreen(Camera& camera, AssetManager* assets, int alpha) {
  TRACE("drawBlackscreen");
  // A frame that is not presented needs no dimming.
  if (!assets || !camera.renderer || camera.suppressRendering || camera.skipFrames != 0) return 1;
  AtlasImage* box = assets->getAtlasImage("pack.png", "whiteBox");
  if (!box || !box->texture) return 1;
  const SDL_Rect src{box->x, box->y, box->w, box->h};
  // A colour mod of 1 turns the white box almost black, and the null destination stretches it over
  // the whole target. The mods are reset afterward because the texture is shared.
  SDL_SetTextureColorMod(box->texture, 1, 1, 1);
  SDL_SetTextureAlphaMod(box->texture, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  SDL_RenderCopy(camera.renderer, box->texture, &src, nullptr);
  SDL_SetTextureColorMod(box->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(box->texture, 255);
  return 1;
}

int drawTextInput(TextInput& input, Camera& camera, AssetManager* assets, SDL_Point mouse) {
  TRACE("drawTextInput");
  // Without the font, nothing is drawn and 0 is returned.
  CachedTextCollection* texts = assets ? assets->getCachedTexts("contextMenu", false) : nullptr;
  if (!texts || !texts->font) return 0;
  int count = drawBlackscreen(camera, assets, 180);
  // Both hover flags are cleared and set again only by this frame's button drawing.
  input.acceptHovered = false;
  input.leftHovered = false;
  // Created once and kept in the input, whose destructor deletes it.
  if (!input.textView) input.textView = texts->newText().release();
  CachedText* prompt = texts->get(translate(input.prompt), 1000);
  CachedText* accept = texts->get(translate(input.acceptLabel));
  CachedText* left = input.hasLeftButton ? texts->get(translate(input.leftLabel)) : nullptr;
  if (!prompt || !accept) return count;
  // The trailing underscore serves as the cursor. It wraps at the same width the layout uses, so
  // the measured size matches the drawn text.
  input.textView->setTextWrapped(input.text + "_", textInputWrapWidth(prompt->width));
  const std::string status = input.statusMessage();
  CachedText* statusText = status.empty() ? nullptr : texts->get(status);

  TextInputMeasures m;
  m.promptWidth = prompt->width;
  m.promptHeight = prompt->height;
  m.fieldTextWidth = input.textView->width;
  m.fieldTextHeight = input.textView->height;
  m.textEmpty = input.text.empty();
  m.acceptWidth = accept->width;
  m.acceptHeight = accept->height;
  m.hasLeftButton = left != nullptr;
  m.leftWidth = left ? left->width : 0;
  m.hasStatus = statusText != nullptr;
  m.statusWidth = statusText ? statusText->width : 0;
  m.hasImage = input.image != nullptr;
  m.imageWidth = input.imageSource.w;
  m.imageHeight = input.imageSource.h;
  // All sizes are measured before the layout, so the dialog fits its texts.
  const TextInputLayout l = layoutTextInput(m, camera.renderWidth, camera.renderHeight);

  SDL_Renderer* r = camera.renderer;
  if (r) {
    SDL_SetRenderDrawColor(r, palette::kLightBlue.r, palette::kLightBlue.g, palette::kLightBlue.b, palette::kLightBlue.a);
    SDL_RenderFillRect(r, &l.dialog);
  }
  // The dialog fill is counted even when there is no renderer.
  ++count;
  if (input.image) {
    const SDL_Rect dst{l.image.x, l.image.y, input.imageSource.w, input.imageSource.h};
    count += camera.renderCropped(input.image, &input.imageSource, &dst) ? 1 : 0;
    if (input.hasImageLabel()) {
      // The caption is centred across the image's width, on the image's top edge.
      count += input.imageCaption->draw(l.image.x + input.imageSource.w / 2 - input.imageCaption->width / 2, l.image.y);
    }
  }
  count += prompt->draw(l.prompt.x, l.prompt.y);
  if (r) {
    SDL_SetRenderDrawColor(r, palette::kDarkBlue.r, palette::kDarkBlue.g, palette::kDarkBlue.b, palette::kDarkBlue.a);
    SDL_RenderFillRect(r, &l.field);
  }
  ++count;
  count += input.textView->draw(l.field.x + 6, l.field.y + 3);
  if (statusText) {
    AtlasImage* warning = assets->getAtlasImage("build.png", "crveni-uzvik");
    if (warning && warning->texture) {
      const SDL_Rect src{warning->x, warning->y, warning->w, warning->h};
      const SDL_Rect dst{l.warning.x, l.warning.y, warning->w, warning->h};
      count += camera.renderCropped(warning->texture, &src, &dst) ? 1 : 0;
    }
    const int warningWidth = warning ? warning->w : 0;
    // The status text sits right of the warning icon, 4 pixels higher.
    count += statusText->draw(l.warning.x + warningWidth + 2, l.warning.y - 4);
  }
  if (input.cancellable) {
    // The close button is placed 5 pixels inside the dialog's top-right corner, and only when the
    // entry can be cancelled.
    input.closeButton.x = l.dialog.x + l.dialog.w - input.closeButton.width - 5;
    input.closeButton.y = l.dialog.y + 5;
    count += input.closeButton.draw(camera);
  }
  // The accept area is drawn as a drop zone, which sets acceptHovered when the mouse is inside it.
  count += drawDropZone(mouse, camera, l.accept, input.acceptHovered);
  count += accept->draw(l.accept.x + 10, l.accept.y + 5);
  if (left) {
    ButtonDraw3D painter(&camera, l.dialog, mouse.x, mouse.y);
    painter.setBlueColor();
    // The painter may set leftHovered; that flag was cleared earlier in this frame.
    count += painter.draw(l.left.x, l.left.y, l.left.w, l.left.h, left, &input.leftHovered);
  }
  return count;
}
