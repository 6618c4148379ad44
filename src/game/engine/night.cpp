// night.cpp: the night view: darkening, the light spots and the board refresh.
#include "game/engine/night.h"

#include <algorithm>
#include <cmath>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kNightBlank = 0x00202020;  // the blank box as the night view shows it
constexpr int kVehicleSize = 21;
constexpr int kVehicleCentre = 10;  // of the 21 x 21 vehicle sprite
constexpr int kPlaneCentre = 20;    // of the 41 x 41 plane sprite
constexpr int kChannelMax = 255;
constexpr int kLevelStep = 16;  // grey per brightness level

// The light spot of LightLevel; a level outside the three spots (a hand-edited
// configuration) takes the nearest one rather than reading past them.
const Surface& Spot(const Game& g) {
    return g.fig.SpotPic[std::clamp<int>(g.hz.LightLevel, 0, int(g.fig.SpotPic.size()) - 1)];
}

struct Place {
    int x, y;
};

// Top-left of a spot of half-width b centred on the plane's sprite.
Place PlaneSpot(const Game& g, int b) {
    return {g.hz.PlaneX + kPlaneCentre - b, g.hz.PlaneY + kPlaneCentre - b};
}

// The spot's centre lies b pixels ahead of the vehicle's centre in its
// heading, so the vehicle stands at the spot's rear edge.
void PlaceVehicleSpot(Game& g, int b) {
    const int k = g.veh.VehiAgl % kHeadings;
    const double ahead = b;
    g.hz.LightX = RoundI2(g.veh.VehiX + kVehicleCentre - b +
                          std::floor(ahead * g.tab.DirCos[k] + 0.5));
    g.hz.LightY = RoundI2(g.veh.VehiY + kVehicleCentre - b +
                          std::floor(ahead * g.tab.DirSin[k] + 0.5));
}

// ORs the board under the spot at `at` onto the night view: the spot is
// white where light falls, so the board AND-ed into it keeps the lit part
// only. With clearDisc the disc is first cut out of the view, so the light
// shows the board at full brightness over a dimmed one.
void LightSpot(Game& g, const Surface& spot, Place at, bool clearDisc) {
    Surface& work = g.pics.WorkPic;
    Surface& dark = g.pics.DarkPic;
    const int s = spot.Width();
    BitBlt(work, 0, 0, s, s, &spot, 0, 0, SRCCOPY);
    if (clearDisc) BitBlt(dark, at.x, at.y, s, s, &work, 0, 0, DSTANDNOTSRC);
    BitBlt(work, 0, 0, s, s, &g.pics.BasePic, at.x, at.y, SRCAND);
    BitBlt(dark, at.x, at.y, s, s, &work, 0, 0, SRCPAINT);
}

// A square of the night view renewed from the board, dimmed to PaleColor.
void MergeSquare(Surface& dark, const Surface& base, int x, int y, int size) {
    BitBlt(dark, x, y, size, size, &base, x, y, MERGECOPY);
}

}  // namespace

void RefreshBoard(Game& g) {
    if (g.hz.NightMode == 0) {
        g.host.Refresh(Picture::Base);
        return;
    }
    DrawLight(g);
    g.host.Refresh(Picture::Dark);
}

uint32_t GetPaleColor(Game& g) {
    const int16_t c = RoundI2(double(g.hz.PaleLevel) * kLevelStep);
    const uint32_t v = static_cast<uint32_t>(std::clamp<int>(c, 0, kChannelMax));
    g.hz.PaleColor = v | v << 8 | v << 16;
    return g.hz.PaleColor;
}

void DarkenBoard(Game& g) {
    Surface& dark = g.pics.DarkPic;
    WithBrush(g, dark, GetPaleColor(g), [&] {
        BitBlt(dark, 0, 0, dark.Width(), dark.Height(), &g.pics.BasePic, 0, 0, MERGECOPY);
    });
}

void DrawLight(Game& g) {
    Surface& dark = g.pics.DarkPic;
    const bool dimmed = g.hz.PaleLevel != 0;
    FillRect(g, dark, BoxLeft(g.board.BlankX), BoxTop(g.board.BlankY), kBoxPixels, kBoxPixels,
             kNightBlank);
    if (dimmed)
        WithBrush(g, dark, g.hz.PaleColor, [&] {
            MergeSquare(dark, g.pics.BasePic, g.veh.VehiX, g.veh.VehiY, kVehicleSize);
        });
    const Surface& spot = Spot(g);
    const int b = spot.Width() / 2;
    PlaceVehicleSpot(g, b);
    LightSpot(g, spot, {g.hz.LightX, g.hz.LightY}, false);
    if (g.hz.PlaneMode != 0) LightSpot(g, spot, PlaneSpot(g, b), dimmed);
}

void EraseLight(Game& g) {
    Surface& dark = g.pics.DarkPic;
    const Surface& base = g.pics.BasePic;
    const int s = Spot(g).Width();
    const Place plane = PlaneSpot(g, s / 2);
    const bool flying = g.hz.PlaneMode != 0;
    if (g.hz.PaleLevel != 0) {
        WithBrush(g, dark, g.hz.PaleColor, [&] {
            MergeSquare(dark, base, g.veh.VehiX, g.veh.VehiY, kVehicleSize);
            MergeSquare(dark, base, g.hz.LightX, g.hz.LightY, s);
            if (flying) MergeSquare(dark, base, plane.x, plane.y, s);
        });
        return;
    }
    // At brightness 0 the vehicle was never lit outside its spot.
    WithBrush(g, dark, kBlack, [&] {
        PatBlt(dark, g.hz.LightX, g.hz.LightY, s, s, PATCOPY);
        if (flying) PatBlt(dark, plane.x, plane.y, s, s, PATCOPY);
    });
}

void InitDirTables(Game& g) {
    // Cosines of 22.5, 45 and 67.5 degrees, to 13 decimal places.
    constexpr double c1 = 0.9238795325113, c2 = 0.7071067811865, c3 = 0.3826834323651;
    constexpr double dirs[kHeadings][2] = {
        {1, 0},  {c1, c3},   {c2, c2},   {c3, c1},    // east to south
        {0, 1},  {-c3, c1},  {-c2, c2},  {-c1, c3},   // south to west
        {-1, 0}, {-c1, -c3}, {-c2, -c2}, {-c3, -c1},  // west to north
        {0, -1}, {c3, -c1},  {c2, -c2},  {c1, -c3},   // north to east
    };
    for (int16_t k = 0; k < kHeadings; ++k) SetDirEntry(g, k, dirs[k][0], dirs[k][1]);
}

void SetDirEntry(Game& g, int16_t k, double cosine, double sine) {
    if (k < 0 || k >= kHeadings) return;
    g.tab.DirCos[k] = cosine;
    g.tab.DirSin[k] = sine;
}

void ShowNightView(Game& g) {
    const Surface& base = g.pics.BasePic;
    BitBlt(g.pics.DarkPic, 0, 0, base.Width(), base.Height(), &base, 0, 0, SRCCOPY);
    g.host.Refresh(Picture::Dark);
    g.host.ShowPicture(Picture::Dark, true);
    g.host.ShowPicture(Picture::Base, false);
}

void RenewSlidBox(Game& g, int x, int y) {
    Surface& dark = g.pics.DarkPic;
    if (g.st.GameMode == ModeRunning) {
        FillRect(g, dark, x, y, kBoxPixels, kBoxPixels, kBlack);
        return;
    }
    WithBrush(g, dark, g.hz.PaleColor,
              [&] { MergeSquare(dark, g.pics.BasePic, x, y, kBoxPixels); });
}

}  // namespace qarn
