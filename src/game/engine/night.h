// night.h: the night view. A night game draws everything on BasePic, which
// stays hidden; DarkPic shows it darkened to the brightness PaleLevel, lit
// ahead of the vehicle and around a flying plane. Each step darkens again only
// the squares it lit; the whole view is darkened only when PaleLevel changes.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Shows the board as drawn now: BasePic by day; at night the light is drawn
// on DarkPic and DarkPic is refreshed.
void RefreshBoard(Game& g);

// The grey of PaleLevel, 16 x PaleLevel in each channel and at most 255, as a
// COLORREF; stored in PaleColor and returned.
uint32_t GetPaleColor(Game& g);
// DarkPic = all of BasePic with each channel masked by the grey of
// PaleLevel: 16 gives the board itself, 0 black. Nothing is refreshed.
void DarkenBoard(Game& g);
// Lights the night view for the current positions: the blank box, the
// vehicle dimmed, the spot ahead of the vehicle and the spot around the
// plane. Nothing is refreshed.
void DrawLight(Game& g);
// Darkens again, from BasePic as it is now, the squares the last DrawLight lit.
void EraseLight(Game& g);

// DirCos and DirSin of the 16 headings, run once at start-up.
void InitDirTables(Game& g);
// Heading k's entry; other k are ignored.
void SetDirEntry(Game& g, int16_t k, double cosine, double sine);

// The end of a night game's set-up: BasePic copied onto DarkPic, which is
// refreshed and shown in its place.
void ShowNightView(Game& g);
// The square at (x, y) that a slid box now fills, renewed on the night view:
// black while the vehicle is on the board (only the light shows it), the
// board dimmed to PaleColor while the vehicle is on a side track.
void RenewSlidBox(Game& g, int x, int y);

}  // namespace qarn
