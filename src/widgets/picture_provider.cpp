/*
 * Serves asset pictures to QML as textures. requestTexture() checks the path, decodes the file at
 * the size coverSize() works out and hands the image to a factory. The factory gives its image
 * away for the first texture and keeps path and size to decode it again later. Its image is
 * guarded by a mutex, since the scene graph may use it on another thread.
 */
#include "picture_provider.h"

#include "widgets/assets.h"

#include <QImageReader>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickWindow>

const QString PictureProvider::providerId = QStringLiteral("korvalinpictures");

namespace {
QImage decode(const QString &path, const QSize &requested)
{
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(Assets::url(path)));
    // Without a requested size the picture is decoded at full size.
    if (requested.width() > 0 || requested.height() > 0)
        reader.setScaledSize(PictureProvider::coverSize(reader.size(), requested));
    return reader.read();
}

class ReleasingTextureFactory : public QQuickTextureFactory
{
public:
    // Size and byte count are declared before m_image, so they are read before the image is moved
    // away, and they stay valid once it is dropped.
    ReleasingTextureFactory(QImage image, QString path, QSize requested)
        : m_path(std::move(path)), m_requested(requested), m_size(image.size()),
          m_bytes(int(image.sizeInBytes())), m_image(std::move(image))
    {
    }

    // Called on the render thread, once per scene graph.
    QSGTexture *createTexture(QQuickWindow *window) const override
    {
        // take() empties m_image under the lock; decoding and the upload then run without holding
        // it.
        QImage image = take();
        if (image.isNull())
            image = decode(m_path, m_requested);
        return image.isNull() ? nullptr : window->createTextureFromImage(image);
    }
    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_bytes; }
    QImage image() const override
    {
        // Unlike createTexture(), this leaves m_image in place, and a picture decoded here is not
        // kept.
        QMutexLocker lock(&m_mutex);
        return m_image.isNull() ? decode(m_path, m_requested) : m_image;
    }

private:
    QImage take() const
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_image, QImage());
    }

    const QString m_path;
    const QSize m_requested;
    const QSize m_size;
    const int m_bytes;
    mutable QMutex m_mutex;
    mutable QImage m_image;
};

bool isAssetPath(const QString &path)
{
    // The path is appended to the asset folder, so it must not lead out of it: "pics/a.jpg"
    // passes, "/a.jpg", "C:a.jpg", "pics//a.jpg" and "../a.jpg" do not.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(u':'))
        return false;
    const QStringList parts = path.split(u'/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString &p) { return p.isEmpty() || p == u"." || p == u".."; });
}
} // namespace

QString PictureProvider::url(const QString &path) { return QStringLiteral("image://%1/%2").arg(providerId, path); }

QSize PictureProvider::coverSize(const QSize &original, const QSize &requested)
{
    if (!original.isValid() || original.isEmpty())
        return requested;
    // A side that was not requested counts as 0, which leaves the other side to decide.
    const qreal sx = requested.width() > 0 ? qreal(requested.width()) / original.width() : 0;
    const qreal sy = requested.height() > 0 ? qreal(requested.height()) / original.height() : 0;
    // The larger ratio covers both sides: 2000x1000 for 500x500 gives 0.25 and 0.5, so 1000x500.
    const qreal scale = std::min<qreal>(1, std::max(sx, sy));
    return QSize(std::max(1, qRound(original.width() * scale)), std::max(1, qRound(original.height() * scale)));
}

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Texture) { }

QQuickTextureFactory *PictureProvider::requestTexture(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!isAssetPath(id))
        return nullptr;
    QImage image = decode(id, requestedSize);
    if (image.isNull())
        return nullptr;
    if (size)
        *size = image.size();
    return new ReleasingTextureFactory(std::move(image), id, requestedSize);
}

void PictureProvider::installInto(QQmlEngine *engine)
{
    // The engine takes ownership of the provider.
    if (engine && !engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new PictureProvider);
}
