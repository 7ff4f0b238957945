import QtQuick
import Korvalin

// A choice chip of the puzzle, sized for the layout mode.
PuzzleChip {
    // The height of the puzzle page; desktop sizes are fractions of it.
    property real hc
    fontSize: Layout.desktop ? 0.035 * hc : 14
    hPad: Layout.desktop ? 0.015 * hc : 4
    vPad: Layout.desktop ? 0.004 * hc : 0
    radius: Layout.desktop ? 0.15 * hc : 30
    outline: Layout.desktop ? 0.0025 * hc : 1
}
