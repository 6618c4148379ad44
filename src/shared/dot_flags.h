// dot_flags.h: the event codes of path dots (DotRec::Flag) and the rules that
// read them the same way in the game and in the build-time route check.
//
// A dot's flag means one thing to the vehicle and possibly another to a
// rolling rock; the names say what the vehicle sees first.
#pragma once

#include <cstdint>

namespace qarn {

enum DotFlag : uint8_t {
    DotPlain = 0,
    DotCrash = 1,         // vehicle and rock crash
    DotWarp = 2,          // the vehicle warps; a rock ignores it
    DotHidden = 3,        // vehicle under a cover; a rock crashes
    DotMarshCheck = 4,    // crash when the marsh is set across the vehicle's way
    DotMarshOneWay = 6,   // disc frame 3 while the marsh is one-way; a rock skips
    DotMarshSwitch = 7,   // a one-way marsh takes the vehicle's axis; a rock skips
    DotMarshOpen = 8,     // disc crossing frame while open; a rock skips
    DotCrashVehicle = 9,  // the vehicle crashes; a rock rolls on
    DotRockGone = 10,     // a rock leaves play (water, tunnel)
    DotRockSkip = 11,     // a rock skips
    DotCollapse = 13,     // the crumbling path falls away behind the vehicle
    DotHiddenCentre = 14, // vehicle under the centre mark; a rock rolls on
    DotGoal = 15,         // the goal cell is reached
};

// Marsh states of a box (BoxAttr & MarshBits).
enum MarshState : int32_t { MarshOpen = 0, MarshEastWest = 1, MarshNorthSouth = 2 };

// True for the flags that end a vehicle's run with a crash.
constexpr bool IsVehicleCrashFlag(uint8_t flag) { return flag == DotCrash || flag == DotCrashVehicle; }

// True for the flags over which a rolling rock runs on to the next plain dot.
constexpr bool IsRockSkipFlag(uint8_t flag) {
    return flag == DotMarshOneWay || flag == DotMarshSwitch || flag == DotMarshOpen ||
           flag == DotRockSkip;
}

// A marsh check: the vehicle entering through absolute side `entry` crashes
// when the marsh is set to the other axis.
constexpr bool MarshBlocks(int32_t state, int entry) {
    return (state == MarshEastWest && (entry == 1 || entry == 3)) ||
           (state == MarshNorthSouth && (entry == 0 || entry == 2));
}

// The marsh switch: the state a one-way marsh takes from the vehicle's heading
// (0..15) as it leaves the disc; a diagonal heading opens it both ways.
constexpr int32_t MarshAxisOfHeading(int heading) {
    return heading == 0 || heading == 8    ? MarshEastWest
           : heading == 4 || heading == 12 ? MarshNorthSouth
                                           : MarshOpen;
}

// The state a marsh in `state` is left in by a marsh switch under the vehicle's
// heading: a one-way marsh takes the heading's axis; an open marsh stays open,
// and so does any other value, which the switch does not touch.
constexpr int32_t MarshAfterSwitch(int32_t state, int heading) {
    return state == MarshEastWest || state == MarshNorthSouth ? MarshAxisOfHeading(heading) : state;
}

// The one-way state a marsh may start a game in: along the axis of its
// rotation (east-west unturned or half turned, else north-south).
constexpr int32_t MarshStartOneWay(int rot) { return rot % 2 == 0 ? MarshEastWest : MarshNorthSouth; }

}  // namespace qarn
