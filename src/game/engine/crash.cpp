// crash.cpp: the explosion over the vehicle and the end of the game.
#include "game/engine/crash.h"

#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/series.h"
#include "game/engine/sounds.h"
#include "game/engine/sprites.h"

namespace qarn {

namespace {

constexpr int kBlast = 31;  // explosion frames are 31 x 31, centred on the vehicle

void DrawBlast(Game& g, Surface& pic, int x, int y, int frame) {
    DrawMasked(pic, x, y, kBlast, kBlast, g.fig.CmaskPic, kBlast * frame, 0, g.fig.CrashPic,
               kBlast * frame, 0);
}

// The frame on the board; at night the light shows the board around it and
// the frame is drawn over the night view as well, so it is seen even in the
// dark.
void DrawBlastFrame(Game& g, int x, int y, int frame) {
    DrawBlast(g, g.pics.BasePic, x, y, frame);
    DrawFlyingSprites(g);
    if (g.hz.NightMode == 0) {
        g.host.Refresh(Picture::Base);
        return;
    }
    DrawLight(g);
    DrawBlast(g, g.pics.DarkPic, x, y, frame);
    g.host.Refresh(Picture::Dark);
}

}  // namespace

void CrashVehicle(Game& g) {
    PlayCrashSound(g);
    const int x = g.veh.VehiX - 5;
    const int y = g.veh.VehiY - 5;
    const bool night = g.hz.NightMode != 0;
    BitBlt(g.pics.CsavePic, 0, 0, kBlast, kBlast, &g.pics.BasePic, x, y, SRCCOPY);
    if (night) BitBlt(g.pics.DsavePic, 0, 0, kBlast, kBlast, &g.pics.DarkPic, x, y, SRCCOPY);
    DrawBlastFrame(g, x, y, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        g.host.Pause(200);
        BitBlt(g.pics.BasePic, x, y, kBlast, kBlast, &g.pics.CsavePic, 0, 0, SRCCOPY);
        if (night) {
            EraseLight(g);
            BitBlt(g.pics.DarkPic, x, y, kBlast, kBlast, &g.pics.DsavePic, 0, 0, SRCCOPY);
        }
        DrawBlastFrame(g, x, y, frame);
    }
    if (g.st.DemoMode == 0) {
        g.host.Pause(500);
        ShowMessage(g, BannerGameOver);
    }
    StopGame(g);
}

}  // namespace qarn
