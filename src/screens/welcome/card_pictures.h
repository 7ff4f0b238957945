#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// The pictures of the card row, decoded at the size the row asks for, each
// on a texture of its own. In the scene graph's shared atlas the first card
// would make it allocate an atlas as large as the window (8 MB at 1280x800)
// for about 1 MB of cards.
class CardPictureProvider : public QQuickImageProvider
{
public:
    static const QString providerId; // image://<providerId>/<card file name>

    // The picture of a card, relative to the asset folder.
    static QString picturePath(const QString &cardImageName);

    CardPictureProvider();
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds the provider to the engine once.
    static void installInto(QQmlEngine *engine);
};
