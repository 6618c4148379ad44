// palette.h: the numbers of the editor's cell palette and its rotation strip:
// which cells get icons, where they lie, which slot a press hits, how many
// icons a page holds, and the strip's size and place beside the palette.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "shared/catalogues.h"
#include "shared/figure.h"

namespace qarn {

// The palette column: icons of kIconSize at a pitch of one more pixel, so a
// one-pixel gap lies above and left of each.
inline constexpr int kIconPitch = kIconSize + 1;  // 28
inline constexpr int kIconLeft = 1;
inline constexpr int kMaxIcons = 100;  // cells 1..100 of the loaded catalogue
// Room for every slot: the last icon of a full palette ends at 28 * 100.
inline constexpr int kIconPicHeight = kIconLeft + kMaxIcons * kIconPitch;  // 2801

// The rotation strip: up to four frames of a cell picture side by side.
inline constexpr int kStripFrame = kBoxSize;  // 81
inline constexpr int kStripMargin = 8;
inline constexpr int kFramePitch = 88;
inline constexpr int kMaxStripFrames = 4;
inline constexpr int kStripHeight = kStripFrame + 2 * kStripMargin;  // 97
// Just right of the icons (1 + 27 + 2), over the palette's scroll bar.
inline constexpr int kStripLeft = 30;

// The palette's cells: every valid cell number in rising order, no gaps.
struct IconList {
    int16_t IconCount = 0;
    std::array<int16_t, kMaxIcons> IconCells{};
};
IconList ListIcons(const Catalogues& cat);

// Top of the icon in palette slot s, in the palette's pixels.
constexpr int IconTop(int slot) { return kIconPitch * slot + kIconLeft; }

// Where the icon of a cell with a picture lies in the store's icon sheet:
// ten to a row, in cell order.
struct IconSource {
    int x = 0, y = 0;
    bool operator==(const IconSource&) const = default;
};
constexpr IconSource IconSourceOf(int cell) {
    return {(cell - 1) % 10 * kIconSize, (cell - 1) / 10 * kIconSize};
}

// The slot of the icon under a press at (x, y) in the palette's pixels, or
// none for the gaps, right of the icons and below the last one.
std::optional<int> SlotAt(double x, double y, int iconCount);

// Whole slots that fit a scroll bar of that height.
int IconsPerPage(int scrollHeight);

// Frames of a cell picture of that width, one to four: a picture without
// whole frames still shows one (blank) frame, and the strip holds four.
int FramesOf(int pictureWidth);

// Left of frame i inside the strip, and the strip's width for f frames, with
// equal margins left and right.
constexpr int FrameLeft(int i) { return kStripMargin + kFramePitch * i; }
constexpr int StripWidth(int frames) { return FrameLeft(frames - 1) + kStripFrame + FrameLeft(0); }

// The strip's top for a press at palette height y while the palette's top is
// at iconPicTop: at the press, or above it when it would pass the bottom of
// a scroll bar of that height.
int StripTop(double y, int iconPicTop, int scrollHeight);

}  // namespace qarn
