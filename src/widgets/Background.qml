import QtQuick
import Korvalin

// The chalkboard behind every page, scaled to cover.
Image {
    source: Assets.url("pics/background/blackboard1.jpg")
    fillMode: Image.PreserveAspectCrop
    // Cropping scales from the middle; keep it pixel-exact on odd sizes.
    clip: true
    smooth: true
    asynchronous: false
    Accessible.ignored: true
}
