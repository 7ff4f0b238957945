import QtQuick
import Korvalin

// The chalkboard behind every page, scaled to cover.
Image {
    objectName: "pageBoard"
    // False keeps the picture back: the first page holds it until its first
    // frame is on screen, which then needs neither the decoded picture nor
    // its texture.
    property bool wanted: true
    // Loaded once it has a size, so that it is decoded once.
    source: wanted && width > 0 && height > 0 ? Assets.picture("pics/background/blackboard1.jpg") : ""
    fillMode: Image.PreserveAspectCrop
    // Decoded at half the size it covers and drawn scaled up: the board is
    // soft smudges and faint streaks, which look the same so (compared side
    // by side), in a quarter of the memory, picture and texture each. Every
    // page of a window shares the one copy. Steps of 64 keep a window being
    // resized from decoding anew at every pixel.
    sourceSize.width: Math.ceil(width / 128) * 64
    sourceSize.height: Math.ceil(height / 128) * 64
    clip: true
    // Decoded off the main thread: until it arrives the page shows the
    // window's slate colour.
    asynchronous: true
    smooth: true
    Accessible.ignored: true
}
