import QtQuick
import Korvalin

// The chalkboard behind every page, scaled to cover.
Image {
    objectName: "pageBoard"
    // Loaded once it has a size, so that it is decoded once.
    source: width > 0 && height > 0 ? Assets.picture("pics/background/blackboard1.jpg") : ""
    fillMode: Image.PreserveAspectCrop
    // Decoded at the size it covers, not the file's own: a quarter of the
    // memory on a laptop screen, and every page of a window shares the one
    // copy. Steps of 128 keep a window being resized from decoding anew at
    // every pixel.
    sourceSize.width: Math.ceil(width / 128) * 128
    sourceSize.height: Math.ceil(height / 128) * 128
    clip: true
    // Decoded off the main thread: the first frame shows the page on the
    // board's slate colour, the picture follows a frame or two later.
    asynchronous: true
    smooth: true
    Accessible.ignored: true
}
