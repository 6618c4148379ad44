// sprites.cpp: the vehicle sprite and the erasing of all sprites.
#include "game/engine/sprites.h"

#include "game/engine/game.h"
#include "game/engine/plane.h"
#include "game/engine/rocks.h"
#include "game/engine/night.h"

namespace qarn {

void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my,
                const Surface& pic, int px, int py) {
    // The mask pass must come first: SRCAND clears the sprite's shape in the destination, so the
    // SRCINVERT pass lays the picture onto cleared pixels instead of mixing it with the
    // background.
    BitBlt(dst, x, y, w, h, &mask, mx, my, SRCAND);
    BitBlt(dst, x, y, w, h, &pic, px, py, SRCINVERT);
}

void DrawVehicle(Game& g, int16_t x, int16_t y, uint8_t heading) {
    g.veh.VehiX = x;
    g.veh.VehiY = y;
    g.veh.VehiAgl = heading;
    // The background square is saved before the vehicle is drawn over it, so EraseSprites can put
    // it back with one copy from SavePic.
    BitBlt(g.pics.SavePic, 0, 0, 21, 21, &g.pics.BasePic, x, y, SRCCOPY);
    // The heading picks a 21-pixel-wide frame from the strips: heading 5 reads mask and picture
    // from x 105.
    DrawMasked(g.pics.BasePic, x, y, 21, 21, g.fig.VmskPic, 21 * heading, 0, g.fig.VehiPic,
               21 * heading, 0);
}

void EraseSprites(Game& g) {
    Surface& base = g.pics.BasePic;
    // The plane was drawn last, over rocks and vehicle, so its saved square must go back first;
    // undoing in any other order would restore a background that still shows another sprite.
    if (g.hz.PlaneMode != 0)
        BitBlt(base, g.hz.PlaneX, g.hz.PlaneY, 41, 41, &g.pics.FsavePic, 0, 0, SRCCOPY);
    if (g.hz.RockMode != 0)
        for (int i = 3; i >= 0; --i)
            if (g.hz.RockSts[i] != 0)
                BitBlt(base, g.hz.CurRock[i].RollX, g.hz.CurRock[i].RollY, 21, 21,
                       &g.pics.RSavePic[i], 0, 0, SRCCOPY);
    BitBlt(base, g.veh.VehiX, g.veh.VehiY, 21, 21, &g.pics.SavePic, 0, 0, SRCCOPY);
    if (g.hz.NightMode != 0) EraseLight(g);
}

bool BeginMoveStep(Game& g) {
    EraseSprites(g);
    if (g.hz.PlaneMode != 0) {
        MovePlane(g);
        // A plane or rock can end the game here, and then the caller must draw nothing more this
        // step.
        if (g.st.GameMode == 0) return false;
    }
    if (g.hz.RockMode != 0) {
        MoveRocks(g);
        if (g.st.GameMode == 0) return false;
    }
    return true;
}

void DrawFlyingSprites(Game& g) {
    if (g.hz.RockMode != 0) DrawRocks(g);
    DrawPlaneIfFlying(g);
}

void DrawPlaneIfFlying(Game& g) {
    if (g.hz.PlaneMode != 0) DrawPlane(g);
}

}  // namespace qarn
