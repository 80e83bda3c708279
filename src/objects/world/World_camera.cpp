// Where tiles and the facility fall on the screen, centring the camera, edge scrolling and the wheel zoom.
#include "objects/world/World.h"

#include <algorithm>

#include "core/RectColor.h"
#include "core/TextUtil.h"
#include "core/Translator.h"
#include "core/Trace.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"

namespace {

// A tile is 48 x 23 pixels at zoom 1; neighbours stand 24 apart across and 12 down; walls take 148 above the floor.
enum TileGeometry : int { tileWidth = 48, tileHeight = 23, tileStepX = 24, tileStepY = 12, wallSpace = 148, facilityExtraHeight = 165 };
// The edge scroll moves the view at most 50 pixels in a frame, however large the setting or the
// frame time.
constexpr int kEdgeScrollCap = 50;
// The wheel zoom steps by whole units between 1 and this.
constexpr float kMaxZoom = 4.0f;

}  // namespace

// The zoom is cut to an int, and tile (x, y) lands 24z across per unit of y - x - 1 and 12z down
// per unit of x + y. For example, at zoom 1 with a render width of 800, viewX 0 and viewY 100,
// tile (2, 3) lands at (400, 160).
SDL_Rect World::getTargetRect(const Camera& camera, int x, int y) {
  int z = static_cast<int>(camera.zoom);
  return SDL_Rect{(camera.renderWidth / 2 - camera.viewX) + tileStepX * z * (y - x - 1), camera.viewY + tileStepY * z * (x + y), tileWidth * z,
                  tileHeight * z};
}

// The rectangle starts 24z times the facility's width left of the view's centre and 148z above
// viewY for the walls, spans 24z(sx + sy) across and z(12(sx + sy) + 165) down.
SDL_Rect World::getFacilityDrawRect(const Camera& camera, const Facility& facility) {
  int z = static_cast<int>(camera.zoom);
  int sx = facility.getWidth(), sy = facility.getHeight();
  return SDL_Rect{camera.renderWidth / 2 - tileStepX * z * sx - camera.viewX, camera.viewY - wallSpace * z, tileStepX * z * (sx + sy),
                  z * (tileStepY * (sx + sy) + facilityExtraHeight)};
}

void World::centerFacilityCamera(Camera* camera, const Facility& facility) {
  TRACE("World::centerFacilityCamera");
  if (!camera) return;
  float z = camera->zoom;
  int sx = facility.getWidth(), sy = facility.getHeight();
  // (sx + sy) / 2 is integer division, so an odd sum rounds down; a 10 by 6 facility gives 8 - 10
  // = -2, so viewX is -48z plus half the side panel's width.
  camera->viewX = static_cast<int>((static_cast<float>((sx + sy) / 2 - sx)) * 24 * z + static_cast<float>(getUIpanelWidth() / 2));
  camera->viewY = static_cast<int>(static_cast<float>(camera->renderHeight / 2) - static_cast<float>(sx + sy) * 12 * z * 0.5f + z * 148 * 0.5f -
                                   z * 18 * 0.5f);
}

void World::centerOnTile(int x, int y) {
  TRACE("World::centerOnTile");
  Facility* facility = globalState.getCurrentFacility();
  if (!facility || !camera) return;
  centerFacilityCamera(camera, *facility);
  float z = camera->zoom;
  int sx = facility->getWidth(), sy = facility->getHeight();
  // Starting from the facility centre, the view moves by the tile's offset from the middle: 24z
  // across per unit of x - y, and down by 12z times half of sx + sy less x + y.
  camera->viewX = static_cast<int>(static_cast<float>(camera->viewX) - static_cast<float>(x - y) * 24 * z);
  camera->viewY = static_cast<int>(static_cast<float>(sx + sy) * 6 * z - static_cast<float>(x + y) * 12 * z + static_cast<float>(camera->viewY));
}

// The view is aligned to a zoomed pixel even when nothing scrolls. The step is edgeScroll times dt
// times 10, capped: a setting of 100 at dt 0.016 gives 16 pixels.
void World::updateFacilityCamera(Camera& camera, double dt, const Facility& facility, int edgeScroll, SDL_Point edge) {
  camera.alignToZoomedPixel();
  if (edgeScroll == 0 || (edge.x == 0 && edge.y == 0)) return;
  int step = std::min(kEdgeScrollCap, static_cast<int>(edgeScroll * dt * 10));
  camera.viewX += step * edge.x;
  camera.viewY += step * edge.y;
  int usableWidth = camera.renderWidth - getUIpanelWidth();
  int height = camera.renderHeight;
  SDL_Rect r = getFacilityDrawRect(camera, facility);
  SDL_Rect s = r;
  // The copy is scaled by 1.4; it is used as the bound when the facility is larger than the
  // screen.
  scaleRect(s, 1.4f);
  int gw = (r.w * 4) / 10, gh = (r.h * 4) / 10;
  // A facility wider than the usable width is pulled back once the scaled copy's edge in the
  // direction of scrolling has come inside the screen; a narrower one is kept with at least 40% of
  // its width on screen.
  if (r.w > usableWidth) {
    if (edge.x > 0 && s.x + s.w < usableWidth) camera.viewX += s.x + s.w - usableWidth;
    if (edge.x < 0 && s.x > 0) camera.viewX += s.x;
  } else {
    if (edge.x < 0 && r.x + gw > usableWidth) camera.viewX += r.x + gw - usableWidth;
    if (edge.x > 0 && r.x + r.w - gw < 0) camera.viewX += r.x + r.w - gw;
  }
  // The same two cases apply vertically against the full render height.
  if (r.h > height) {
    if (edge.y < 0 && s.y + s.h < height) camera.viewY += height - s.h - s.y;
    if (edge.y > 0 && s.y > 0) camera.viewY -= s.y;
  } else {
    if (edge.y > 0 && r.y + gh > height) camera.viewY += height - r.y - gh;
    if (edge.y < 0 && r.y + r.h - gh < 0) camera.viewY += gh - r.y - r.h;
  }
  camera.alignToZoomedPixel();
}

void World::adjustZoom(const Facility& facility, Camera& camera, int steps, SDL_Point mouse) {
  TRACE("World::adjustZoom");
  float z = camera.zoom;
  // Any steps below 1 zoom out by one unit and anything else zooms in by one, whatever the count.
  float next = std::clamp(steps < 1 ? z - 1 : z + 1, 1.0f, kMaxZoom);
  camera.zoom = next;
  int oldZ = static_cast<int>(z), newZ = static_cast<int>(next);
  int hw = camera.renderWidth / 2, sx = facility.getWidth(), cx = camera.viewX, cy = camera.viewY;
  // dx0 is the pointer's distance from the facility's left edge before the zoom and dx1 the same
  // with the new zoom; scaling dx0 by next / oldZ and solving for viewX keeps the point under the
  // pointer still. dy0 and dy1 do the same from the top of the walls.
  int dx0 = mouse.x + oldZ * sx * 24 + cx - hw;
  int dx1 = mouse.x + newZ * sx * 24 + cx - hw;
  camera.viewX = static_cast<int>(static_cast<float>(dx0) * next / static_cast<float>(oldZ) - static_cast<float>(dx1) + static_cast<float>(cx));
  int dy0 = mouse.y + oldZ * 148 - cy;
  int dy1 = mouse.y + newZ * 148 - cy;
  camera.viewY = static_cast<int>(static_cast<float>(cy) - (static_cast<float>(dy0) * next / static_cast<float>(oldZ) - static_cast<float>(dy1)));
  camera.alignToZoomedPixel();
}

// Reads as temperature, noise in dB, then the dust percentage cut to an integer.
std::string World::getTileInfo(const Facility& facility, const Tile& tile, int x, int y) const {
  return globalState.getTemperatureAsString(tile.getTemperature(globalState.scenario.region.climate, true), 0) + " " + formatNumber(tile.getNoise(), 0) + "dB " +
         toString(static_cast<int32_t>(facility.getTileDust(x, y))) + "% " + translate("dust", "ex. 25% dust");
}
