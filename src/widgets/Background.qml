import QtQuick
import Korvalin

// The chalkboard behind every page, scaled to cover.
Image {
    source: Assets.url("pics/background/blackboard1.jpg")
    fillMode: Image.PreserveAspectCrop
    // Decoded at the size it covers, not the file's own: a quarter of the
    // memory on a laptop screen, and every page of a window shares the one
    // copy. Steps of 128 keep a window being resized from decoding anew at
    // every pixel.
    sourceSize.width: Math.ceil(Math.max(width, 1) / 128) * 128
    sourceSize.height: Math.ceil(Math.max(height, 1) / 128) * 128
    clip: true
    smooth: true
    Accessible.ignored: true
}
