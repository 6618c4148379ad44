// palette.cpp: the palette's cells, the slot under a press and the strip's place.
#include "editor/model/palette.h"

#include <algorithm>
#include <cmath>

namespace qarn {

IconList ListIcons(const Catalogues& cat) {
    IconList list;
    // Only valid cells are appended, in rising order, so the list has no gaps.
    for (int n = 1; n <= kMaxIcons; ++n)
        if (cat.IsCellValid(n) != 0) list.IconCells[list.IconCount++] = static_cast<int16_t>(n);
    return list;
}

std::optional<int> SlotAt(double x, double y, int iconCount) {
    if (x < kIconLeft || x >= kIconLeft + kIconSize) return std::nullopt;
    const double s = std::floor(y / kIconPitch);
    // With a pitch of 28, y = 57 gives s = 2 and 57 - 56 = 1, so slot 2; y = 56 lands in the gap
    // above that icon.
    if (s < 0 || s >= iconCount || y - kIconPitch * s < kIconLeft) return std::nullopt;
    return static_cast<int>(s);
}

int IconsPerPage(int scrollHeight) { return std::max(0, scrollHeight) / kIconPitch; }

int FramesOf(int pictureWidth) { return std::clamp(pictureWidth / kStripFrame, 1, kMaxStripFrames); }

int StripTop(double y, int iconPicTop, int scrollHeight) {
    const int top = static_cast<int>(std::floor(y)) + iconPicTop;
    // A strip of 97 that would pass the scroll bar's bottom flips to end at the press instead.
    return top + kStripHeight > scrollHeight ? top - kStripHeight : top;
}

}  // namespace qarn
