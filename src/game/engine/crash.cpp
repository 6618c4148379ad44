// crash.cpp: the explosion over the vehicle and the end of the game.
#include "game/engine/crash.h"

#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/series.h"
#include "game/engine/sounds.h"
#include "game/engine/sprites.h"

namespace qarn {

namespace {

constexpr int kBlast = 31;  // explosion frames are 31 x 31, centred on the vehicle

void DrawBlastFrame(Game& g, int x, int y, int frame) {
    Surface& base = g.pics.BasePic;
    BitBlt(base, x, y, kBlast, kBlast, &g.fig.CmaskPic, kBlast * frame, 0, SRCAND);
    BitBlt(base, x, y, kBlast, kBlast, &g.fig.CrashPic, kBlast * frame, 0, SRCINVERT);
    DrawFlyingSprites(g);
    // At night the light (DrawLight) and the frame on DarkPic follow here,
    // with a repaint of DarkPic instead of BasePic, once the night view exists.
    g.host.Refresh(Picture::Base);
}

}  // namespace

void CrashVehicle(Game& g) {
    PlayCrashSound(g);
    const int x = g.veh.VehiX - 5;
    const int y = g.veh.VehiY - 5;
    BitBlt(g.pics.CsavePic, 0, 0, kBlast, kBlast, &g.pics.BasePic, x, y, SRCCOPY);
    // At night DarkPic's block is saved into DsavePic here as well.
    DrawBlastFrame(g, x, y, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        g.host.Pause(200);
        BitBlt(g.pics.BasePic, x, y, kBlast, kBlast, &g.pics.CsavePic, 0, 0, SRCCOPY);
        // At night the light is erased (EraseLight) and DsavePic put back here.
        DrawBlastFrame(g, x, y, frame);
    }
    if (g.st.DemoMode == 0) {
        g.host.Pause(500);
        ShowMessage(g, BannerGameOver);
    }
    StopGame(g);
}

}  // namespace qarn
