/*
 * Serves card pictures to QML as textures rather than plain images. A request's id becomes an
 * asset path, the file is decoded at the requested size, and the result is wrapped in a factory
 * that makes the texture once the scene graph supplies a window. installInto() must have run on an
 * engine before a picture is requested there under this provider's id.
 */
#include "card_pictures.h"

#include "widgets/assets.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickWindow>

const QString CardPictureProvider::providerId = QStringLiteral("korvalincards");

namespace {
class OwnTextureFactory : public QQuickTextureFactory
{
public:
    explicit OwnTextureFactory(QImage image) : m_image(std::move(image)) { }
    // Without TextureCanUseAtlas: a texture of its own.
    QSGTexture *createTexture(QQuickWindow *window) const override { return window->createTextureFromImage(m_image); }
    QSize textureSize() const override { return m_image.size(); }
    int textureByteCount() const override { return int(m_image.sizeInBytes()); }
    QImage image() const override { return m_image; }

private:
    QImage m_image;
};
} // namespace

QString CardPictureProvider::picturePath(const QString &cardImageName)
{
    return QStringLiteral("pics/korvalin_karten/") + cardImageName;
}

CardPictureProvider::CardPictureProvider() : QQuickImageProvider(QQuickImageProvider::Texture) { }

QQuickTextureFactory *CardPictureProvider::requestTexture(const QString &id, QSize *size, const QSize &requestedSize)
{
    // An id is a bare file name directly in the card folder, so one with a slash is refused.
    if (id.isEmpty() || id.contains(u'/'))
        return nullptr;
    const QUrl url = Assets::url(picturePath(id));
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(url));
    // Unless both sides are given, the picture keeps the size stored in its file.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(requestedSize);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    if (size)
        *size = image.size();
    return new OwnTextureFactory(std::move(image));
}

void CardPictureProvider::installInto(QQmlEngine *engine)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new CardPictureProvider);
}
