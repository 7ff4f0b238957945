#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// Pictures of the asset folder for the pages' large images (the board, the
// letter cards): image://korvalinpictures/<path below the asset folder>.
//
// Each is decoded to cover the size the page asks for and put on a texture of
// its own: in the scene graph's shared atlas the first card would make it
// allocate an atlas as large as the window for about 1 MB of cards. The
// decoded copy is dropped once it is a texture, so a picture is held once,
// not twice (the board alone is 5 MB at 1280x800); should the scene graph
// need the texture again, the file is decoded anew.
class PictureProvider : public QQuickImageProvider
{
public:
    static const QString providerId;

    // The URL of a picture; `path` is relative to the asset folder.
    static QString url(const QString &path);
    // The size a picture of `original` size is decoded at to cover
    // `requested` with its own aspect ratio; never larger than the file.
    static QSize coverSize(const QSize &original, const QSize &requested);

    PictureProvider();
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds the provider to the engine once.
    static void installInto(QQmlEngine *engine);
};
