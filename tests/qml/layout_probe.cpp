/*
 * Walks the visible items of a Qt Quick window and describes layout faults in words: text that is
 * cut, wrapped needlessly or out of bounds, controls that are too small, overlaps and crossed
 * frames. The walk goes from parent to child, handing down clipping and scrolling, and collects
 * texts, controls and frames. Only then are these compared with each other, both where they are
 * now and where scrolling to the end would put them. Settling the window comes before the walk, as
 * lists still being built give false positions.
 */
#include "layout_probe.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTimer>
#include <QQuickWindow>

#include <functional>

namespace {

// Sub-pixel differences come from rounding in the layouts, not from faults.
constexpr qreal tolerance = 1.0;
// Applies to texts at the left and right edges of the window, not at its top and bottom.
constexpr qreal edgeMargin = 6.0;

// Where an item is drawn now, and where it would be with every list around
// it scrolled to its end. Two items that scroll differently overlap for the
// learner only if they overlap in both places: otherwise scrolling frees them.
struct Placed
{
    // Not owned, and good only while the window's items stay as they were during the walk.
    QQuickItem *item = nullptr;
    QRectF now;
    QRectF end;
    // From the outermost to the innermost. Two items with equal lists move together, so scrolling
    // cannot part them.
    QList<QQuickItem *> scrollers;
    QPointF shift; // from now to end
};

// What an item inherits from those around it. It is passed by value, so a clip or a scroll added
// for one branch does not reach its siblings.
struct Context
{
    QRectF clipNow;
    QRectF clipEnd;
    // The sum over all the scrolling areas around the item, since nested ones each add their own
    // way to the end.
    QPointF endShift;
    bool scrollsX = false;
    bool scrollsY = false;
    QList<QQuickItem *> scrollers;
};

QRectF sceneRect(QQuickItem *item, const QRectF &local)
{
    return item->mapRectToScene(local);
}

QRectF bounds(QQuickItem *item) { return QRectF(0, 0, item->width(), item->height()); }

QString shortClass(const QObject *o)
{
    QString name = QString::fromLatin1(o->metaObject()->className());
    // Types defined in QML carry a generated suffix: "Chip_QMLTYPE_12" becomes "Chip", and
    // "QQuickText" becomes "Text" below. Requiring a position above 0 keeps the name from ending
    // up empty.
    if (const int q = name.indexOf(QLatin1String("_QML")); q > 0)
        name.truncate(q);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

// Gives enough to find the item again, for example: Text "title" 'Hören' in page at 12,40 200x24.
// Parts that are empty are left out.
QString describe(QQuickItem *item)
{
    QString out = shortClass(item);
    if (!item->objectName().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(item->objectName());
    // An item without this property yields an invalid value, which reads as an empty text.
    const QString text = item->property("text").toString().simplified();
    if (!text.isEmpty())
        out += QStringLiteral(" '%1'").arg(text.size() > 40 ? text.left(40) + QStringLiteral("…") : text);
    // Only the nearest ancestor with a name is given.
    for (QQuickItem *a = item->parentItem(); a; a = a->parentItem()) {
        if (!a->objectName().isEmpty() && a != item) {
            out += QStringLiteral(" in %1").arg(a->objectName());
            break;
        }
    }
    const QRectF r = sceneRect(item, bounds(item));
    out += QStringLiteral(" at %1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
    return out;
}

bool isText(QQuickItem *item)
{
    return (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        && !item->property("text").toString().trimmed().isEmpty();
}

// The rect of the painted lines, in the item's own coordinates, inside the
// text's padding and placed by its alignment.
QRectF paintedRect(QQuickItem *item)
{
    // A property that the item lacks reads as 0, so no padding is assumed for it.
    const qreal left = item->property("leftPadding").toReal();
    const qreal top = item->property("topPadding").toReal();
    const qreal width = item->width() - left - item->property("rightPadding").toReal();
    const qreal height = item->height() - top - item->property("bottomPadding").toReal();
    const qreal cw = item->property("contentWidth").toReal();
    const qreal ch = item->property("contentHeight").toReal();
    // For a Text the effective alignment is read, which takes mirroring for right-to-left layouts
    // into account.
    const int h = item->property(item->inherits("QQuickText") ? "effectiveHorizontalAlignment" : "horizontalAlignment").toInt();
    const int v = item->property("verticalAlignment").toInt();
    // In a width of 200, content 80 wide starts at 60 when centred and at 120 on the right.
    // Content wider than the item gives a negative start, as -15 for 80 in 50, so the overflow
    // shows on both sides.
    const qreal x = h & Qt::AlignRight ? width - cw : h & Qt::AlignHCenter ? (width - cw) / 2 : 0;
    const qreal y = v & Qt::AlignBottom ? height - ch : v & Qt::AlignVCenter ? (height - ch) / 2 : 0;
    return QRectF(left + x, top + y, cw, ch);
}

// A plain text broken onto more lines than it has, though its longest line
// would fit its width.
bool wrapsNeedlessly(QQuickItem *item)
{
    // 0 is Text.NoWrap, where extra lines cannot come from wrapping.
    if (!item->inherits("QQuickText") || item->property("wrapMode").toInt() == 0)
        return false;
    const QString text = item->property("text").toString();
    if (text.contains(u'<'))
        return false; // rich text: its own line breaks
    const int lines = int(text.count(u'\n')) + 1;
    // The implicit width is that of the text before wrapping. Two lines without a line break are a
    // fault at 100 in a width of 120, but needed at 140. The 0.01 absorbs rounding.
    return item->property("lineCount").toInt() > lines && item->implicitWidth() <= item->width() + 0.01;
}

// A rectangle with a visible outline: a frame that nothing may cross.
bool isFrame(QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const QObject *border = item->property("border").value<QObject *>();
    if (!border || item->width() <= 0 || item->height() <= 0)
        return false;
    const qreal width = border->property("width").toReal();
    const QColor color = border->property("color").value<QColor>();
    // A border left at its defaults (1, black) is not drawn.
    const bool untouched = width == 1 && color == QColor(Qt::black);
    return !untouched && width > 0 && color.alpha() > 0;
}

// Pointer handlers are not items, so they are looked for among the object's children rather than
// its child items. The first enabled one decides, and its margin widens the touch area.
bool hasActiveHandler(QQuickItem *item, qreal *margin)
{
    for (QObject *child : item->children()) {
        if ((child->inherits("QQuickTapHandler") || child->inherits("QQuickDragHandler"))
            && child->property("enabled").toBool()) {
            *margin = std::max(*margin, child->property("margin").toReal());
            return true;
        }
    }
    return false;
}

// Only a Control has to reach the minimum size. Scroll bars and drop targets are still collected
// and compared for overlaps.
enum class ControlKind { None, Control, ScrollBar, DropTarget };

ControlKind controlKind(QQuickItem *item, qreal *margin)
{
    *margin = 0;
    // Has to come before the handler check at the end: a list or popup with a tap handler would
    // otherwise count as one huge control and overlap everything on it.
    if (item->inherits("QQuickFlickable") || item->inherits("QQuickPopupItem"))
        return ControlKind::None;
    if (item->inherits("QQuickScrollBar"))
        return ControlKind::ScrollBar;
    if (item->inherits("QQuickAbstractButton"))
        return ControlKind::Control;
    // A mouse area that is disabled or accepts no button takes no press, so it may lie over other
    // controls.
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled() && item->property("acceptedButtons").toInt() != 0 ? ControlKind::Control
                                                                                  : ControlKind::None;
    if (item->inherits("QQuickDropArea"))
        return item->isEnabled() ? ControlKind::DropTarget : ControlKind::None;
    if (hasActiveHandler(item, margin))
        return ControlKind::Control;
    return ControlKind::None;
}

// The area that takes a touch: the item, a pointer handler's margin, or a
// containment mask that reaches beyond the item (probed along its middle).
QSizeF touchArea(QQuickItem *item, qreal handlerMargin)
{
    // The margin counts on both sides: an item 32 wide with a margin of 8 takes touches over 48.
    QSizeF size(item->width() + 2 * handlerMargin, item->height() + 2 * handlerMargin);
    if (!item->containmentMask())
        return size;
    const qreal w = item->width();
    const qreal h = item->height();
    // Counts whole steps outwards from an edge, testing the middle of each. A mask reaching 8
    // beyond the edge holds 0.5 to 7.5 and gives 8. The limit of 64 ends the loop for a mask
    // without bounds.
    auto reach = [&](QPointF from, QPointF step) {
        qreal d = 0;
        while (d < 64 && item->contains(from + step * (d + 0.5)))
            ++d;
        return d;
    };
    const qreal across = reach({0, h / 2}, {-1, 0}) + reach({w, h / 2}, {1, 0}) + w;
    const qreal down = reach({w / 2, 0}, {0, -1}) + reach({w / 2, h}, {0, 1}) + h;
    // The mask can only enlarge the result, never bring it below the item with its handler margin.
    return size.expandedTo(QSizeF(across, down));
}

// An item lies on its ancestors by design, so such a pair is no fault.
bool related(QQuickItem *a, QQuickItem *b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The shared part must exceed the tolerance in both directions. Neighbours that touch, or share a
// strip 1 wide, do not count.
bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF i = a.intersected(b);
    return i.width() > tolerance && i.height() > tolerance;
}

// With asOpened only the present position counts. Otherwise the end position is asked only for
// items that scroll differently, as those that scroll together keep their distance.
bool overlapForLearner(const Placed &a, const Placed &b, bool asOpened)
{
    if (!overlaps(a.now, b.now))
        return false;
    return asOpened || a.scrollers == b.scrollers || overlaps(a.end, b.end);
}

bool outside(const QRectF &inner, const QRectF &outer, bool checkX, bool checkY)
{
    return (checkX && (inner.left() < outer.left() - tolerance || inner.right() > outer.right() + tolerance))
        || (checkY && (inner.top() < outer.top() - tolerance || inner.bottom() > outer.bottom() + tolerance));
}

struct Walk
{
    QRectF window;
    qreal minControl = 0;
    bool asOpened = false;
    QStringList faults;
    QList<Placed> texts;
    QList<Placed> controls;
    QList<Placed> frames;

    // Shifts before clipping: the end position must be cut by the end clip, which is expressed in
    // the same shifted coordinates. An item clipped away entirely gets an empty rect and overlaps
    // nothing.
    Placed place(QQuickItem *item, const QRectF &local, const Context &ctx) const
    {
        const QRectF scene = sceneRect(item, local);
        return {item, scene.intersected(ctx.clipNow), scene.translated(ctx.endShift).intersected(ctx.clipEnd),
                ctx.scrollers, ctx.endShift};
    }

    void text(QQuickItem *item, const Context &ctx)
    {
        if (item->property("truncated").toBool())
            faults << QStringLiteral("text cut short: %1").arg(describe(item));
        if (wrapsNeedlessly(item))
            faults << QStringLiteral("text wraps although its line fits: %1").arg(describe(item));
        const QRectF painted = paintedRect(item);
        // A parent without a size, such as a bare positioning item, gives no bounds to measure
        // against.
        if (QQuickItem *parent = item->parentItem(); parent && parent->width() > 0 && parent->height() > 0) {
            if (outside(item->mapRectToItem(parent, painted), bounds(parent), true, true))
                faults << QStringLiteral("text leaves its parent %1: %2").arg(describe(parent), describe(item));
        }
        // Text keeps clear of the window's side edges, as the card row does.
        const QRectF readable = window.adjusted(edgeMargin, 0, -edgeMargin, 0);
        // Measures the unclipped text. A direction that scrolls is left out, since text further
        // down a list is rightly beyond the window.
        if (outside(sceneRect(item, painted), readable, !ctx.scrollsX, !ctx.scrollsY))
            faults << QStringLiteral("text leaves the window or comes within %1 of its side: %2")
                          .arg(edgeMargin)
                          .arg(describe(item));
        const Placed p = place(item, painted, ctx);
        // Text clipped away entirely is neither compared nor counted, though the checks above
        // still apply to it.
        if (!p.now.isEmpty())
            texts << p;
    }

    void control(QQuickItem *item, ControlKind kind, qreal margin, const Context &ctx)
    {
        // The size is judged by the touch area, but overlaps further down by the item's own
        // bounds, so margins of neighbouring controls may meet.
        const QSizeF touch = touchArea(item, margin);
        const qreal w = touch.width();
        const qreal h = touch.height();
        if (kind == ControlKind::Control && (w < minControl - 0.01 || h < minControl - 0.01))
            faults << QStringLiteral("control smaller than %1x%1: %2").arg(minControl).arg(describe(item));
        const Placed p = place(item, bounds(item), ctx);
        if (!p.now.isEmpty())
            controls << p;
    }

    void visit(QQuickItem *item, Context ctx)
    {
        // Leaves out the whole branch, as children of a hidden or fully transparent item are not
        // seen either.
        if (!item->isVisible() || item->opacity() <= 0.001)
            return;
        if (isText(item))
            text(item, ctx);
        qreal margin = 0;
        if (const ControlKind kind = controlKind(item, &margin); kind != ControlKind::None)
            control(item, kind, margin, ctx);
        if (isFrame(item))
            frames << place(item, bounds(item), ctx);

        // Comes after the item itself was placed, because its clip cuts its children and not
        // itself.
        if (item->clip()) {
            const QRectF r = sceneRect(item, bounds(item));
            ctx.clipNow &= r;
            // Uses the shift before this item's own scrolling is added: a list's viewport stays
            // put while its content moves.
            ctx.clipEnd &= r.translated(ctx.endShift);
        }
        if (item->inherits("QQuickFlickable")) {
            // The furthest position of the content. With a content height of 1000, a height of
            // 400, and origin and margins at 0, the lower end is 600.
            const qreal maxX = item->property("originX").toReal() + item->property("contentWidth").toReal()
                + item->property("rightMargin").toReal() - item->width();
            const qreal maxY = item->property("originY").toReal() + item->property("contentHeight").toReal()
                + item->property("bottomMargin").toReal() - item->height();
            const qreal minX = item->property("originX").toReal() - item->property("leftMargin").toReal();
            const qreal minY = item->property("originY").toReal() - item->property("topMargin").toReal();
            // Content that fits does not scroll, so the item is then treated as an ordinary one.
            const bool x = maxX > minX + tolerance;
            const bool y = maxY > minY + tolerance;
            if (x || y) {
                ctx.scrollsX |= x;
                ctx.scrollsY |= y;
                ctx.scrollers << item;
                // Only the way still to go is added: scrolled to 100 of 600, the content moves up
                // by another 500.
                ctx.endShift -= QPointF(x ? maxX - item->property("contentX").toReal() : 0,
                                        y ? maxY - item->property("contentY").toReal() : 0);
            }
        }
        for (QQuickItem *child : item->childItems())
            visit(child, ctx);
    }

    // Texts and controls stay off the outline of a frame they are not part
    // of: inside it, or clear of it.
    void crossings(const QList<Placed> &items, const char *what)
    {
        for (const Placed &f : std::as_const(frames)) {
            const qreal bw = f.item->property("border").value<QObject *>()->property("width").toReal();
            for (const Placed &p : items) {
                // A drop area is an invisible band: only what is drawn can cross.
                if (related(f.item, p.item) || p.item->inherits("QQuickDropArea"))
                    continue;
                // A frame from 0 to 100 with a border of 2 leaves 2 to 98 inside, or 1 to 99 with
                // the tolerance. An item from 5 to 60 is inside, one from 90 to 120 crosses. An
                // item that covers the whole frame lies over it and does not cross.
                auto crosses = [&](const QRectF &frame, const QRectF &r) {
                    const QRectF inner = frame.adjusted(bw, bw, -bw, -bw);
                    return overlaps(frame, r) && !inner.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(r)
                        && !r.contains(frame);
                };
                // Takes the frame unclipped, since a clipped rect would have an edge where no
                // outline is drawn.
                const QRectF frameNow = sceneRect(f.item, bounds(f.item));
                const QRectF frameEnd = frameNow.translated(f.shift);
                if (crosses(frameNow, p.now) && (asOpened || f.scrollers == p.scrollers || crosses(frameEnd, p.end)))
                    faults << QStringLiteral("%1 crosses the outline of %2: %3").arg(QLatin1String(what), describe(f.item), describe(p.item));
            }
        }
    }

    void pairs()
    {
        // Starting after the current item reports each pair once and never compares an item with
        // itself.
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (!related(texts[i].item, texts[j].item) && overlapForLearner(texts[i], texts[j], asOpened))
                    faults << QStringLiteral("texts overlap: %1 and %2").arg(describe(texts[i].item), describe(texts[j].item));
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (!related(controls[i].item, controls[j].item) && overlapForLearner(controls[i], controls[j], asOpened))
                    faults << QStringLiteral("controls overlap: %1 and %2")
                                  .arg(describe(controls[i].item), describe(controls[j].item));
    }
};

// An open popup covers the page: then only the popups are what the learner
// works with.
QList<QQuickItem *> roots(QQuickWindow *window)
{
    // Open popups are children of the window's overlay. If several are open they are all walked,
    // and the page beneath is not.
    QList<QQuickItem *> popups;
    for (QQuickItem *top : window->contentItem()->childItems()) {
        if (!top->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *child : top->childItems())
            if (child->inherits("QQuickPopupItem") && child->isVisible())
                popups << child;
    }
    return popups.isEmpty() ? QList<QQuickItem *>{window->contentItem()} : popups;
}

} // namespace

QStringList LayoutProbe::faults(QObject *windowObject, qreal minControl, bool asOpened)
{
    auto *window = qobject_cast<QQuickWindow *>(windowObject);
    // Answers with a fault rather than an empty list, which a test would take for a flawless page.
    if (!window)
        return {QStringLiteral("no window to walk")};
    Walk walk;
    walk.window = QRectF(0, 0, window->width(), window->height());
    walk.minControl = minControl;
    walk.asOpened = asOpened;
    Context ctx;
    ctx.clipNow = walk.window;
    ctx.clipEnd = walk.window;
    for (QQuickItem *root : roots(window))
        walk.visit(root, ctx);

    // The comparisons need the complete lists, so they wait until every root has been walked.
    walk.pairs();
    walk.crossings(walk.texts, "text");
    walk.crossings(walk.controls, "control");
    // Let a test notice a walk that met nothing, where an empty list of faults proves little. Each
    // walk overwrites them.
    m_textCount = int(walk.texts.size());
    m_controlCount = int(walk.controls.size());
    return walk.faults;
}

// Counts from the content item down, so the page under an open popup is included, unlike in the
// walk for faults. A hidden item ends its branch, but a transparent one still counts.
int LayoutProbe::visibleNamed(QObject *windowObject, const QString &name) const
{
    auto *window = qobject_cast<QQuickWindow *>(windowObject);
    if (!window)
        return 0;
    int count = 0;
    // Held in a std::function so that the lambda can call itself by name.
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        count += item->objectName() == name;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(window->contentItem());
    return count;
}

void LayoutProbe::settle(QObject *windowObject) const
{
    auto *window = qobject_cast<QQuickWindow *>(windowObject);
    if (!window)
        return;
    // A list builds the items beyond its edges a few at a time, over frames;
    // until one is built it waits, hidden, at the list's start, where the
    // walk would find it on top of the first item. Centred rows lay
    // themselves out once more after their chips have their size. So: two
    // frames in a row with nothing left to build. The limits are generous:
    // under the sanitizers, beside a fuzz suite, one frame of a full page can
    // take over half a second.
    const QQmlEngine *engine = qmlEngine(window);
    // Without an engine or an incubation controller nothing can be under construction, so the wait
    // ends after two rounds.
    const auto building = [engine] {
        const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
        return incubation && incubation->incubatingObjectCount() > 0;
    };
    const QDeadlineTimer deadline(30000);
    for (int quiet = 0; quiet < 2 && !deadline.hasExpired();) {
        QEventLoop loop;
        // The loop is the receiver, so the connection ends with it after each round.
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        // A window that is not shown may never swap a frame, and the loop would then wait forever.
        // Such a round still counts as quiet if nothing is being built.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // An idle window draws no frame by itself, so one is requested for the signal to arrive.
        window->update();
        loop.exec();
        // Lets events queued by the frame take effect before the remaining objects are counted.
        QCoreApplication::processEvents();
        // Anything still being built starts the count again, so the two quiet rounds must follow
        // each other.
        quiet = building() ? 0 : quiet + 1;
    }
}
