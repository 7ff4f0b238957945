// The application icon: a chalk Aleph on a framed slate, drawn at every size
// a desktop or phone asks for, plus the scalable and bundled forms.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace gen {

// fullBleed: the whole square is board (iOS masks the corners itself and
// wants no transparency); otherwise a rounded board with a margin.
QImage drawAppIcon(int size, bool fullBleed = false);
// The same design as an SVG document, for hicolor/scalable.
QByteArray appIconSvg();

// Writes below outDir, for the application id appId:
//   hicolor/<n>x<n>/apps/<appId>.png and hicolor/scalable/apps/<appId>.svg,
//   <appId>.ico (Windows), <appId>.icns (macOS),
//   android/mipmap-<density>/ic_launcher.png, ios/AppIcon-1024.png.
// Returns the paths written, relative to outDir.
QStringList writeAppIcons(const QString &appId, const QString &outDir);

} // namespace gen
