/*
 * Checks two geometry helpers for pictures in shaped frames. `croppedPart` picks the centred part
 * of a picture whose aspect ratio matches the target area, and `roundedOutline` turns a size and
 * its top and bottom corner radii into a closed polygon. Each case is table-driven: the `_data`
 * slot lists the inputs and the expected results, and the slot of the same name fetches them and
 * compares. The outline check uses the shoelace sum to test both the winding direction and the
 * covered area against the analytic value.
 */
#include "support/test_program.h"

#include "common/scene/rounded_outline.h"
#include "common/scene/shaped_picture.h"

#include <QLineF>
#include <QTest>

#include <numbers>

using namespace zawadio;

// Registers the list type with the meta-type system, so it can be used as a `QTest` data column
// and read back with `QFETCH`.
Q_DECLARE_METATYPE(QList<QPointF>)

class ShapedPictureTest : public QObject {
    Q_OBJECT
private slots:
    void croppedPart_data();
    void croppedPart();
    void outline_data();
    void outline();
};

// Expected crops keep the area's aspect ratio and centre the cut along the picture's longer side.
// For a 300x100 picture in a 50x50 area, the square crop takes the full 100 height and 100 width,
// starting at x = (300 - 100) / 2 = 100. For 100x400 in 240x110, the width stays 100 and the
// height is 100 * 110 / 240 ≈ 45.83, starting at y = 200 - 22.92. An empty size on either side
// gives an empty rectangle.
void ShapedPictureTest::croppedPart_data() {
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("same shape: all of it") << QSizeF(112, 112) << QSizeF(56, 56)
                                           << QRectF(0, 0, 112, 112);
    QTest::newRow("wide picture in a circle: the middle, full height")
        << QSizeF(300, 100) << QSizeF(50, 50) << QRectF(100, 0, 100, 100);
    QTest::newRow("tall picture in a wide cover: the middle, full width")
        << QSizeF(100, 400) << QSizeF(240, 110) << QRectF(0, 200 - 100 * 110.0 / 240 / 2, 100,
                                                          100 * 110.0 / 240);
    QTest::newRow("smaller than the area: scaled up, still cropped")
        << QSizeF(20, 10) << QSizeF(40, 40) << QRectF(5, 0, 10, 10);
    QTest::newRow("no picture") << QSizeF() << QSizeF(40, 40) << QRectF();
    QTest::newRow("no area") << QSizeF(20, 10) << QSizeF(0, 40) << QRectF();
}

void ShapedPictureTest::croppedPart() {
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, area);
    QFETCH(QRectF, expected);
    const QRectF part = zawadio::croppedPart(picture, area);
    QCOMPARE(part.x(), expected.x());
    QCOMPARE(part.y(), expected.y());
    QCOMPARE(part.width(), expected.width());
    QCOMPARE(part.height(), expected.height());
}

// A `circleRadius` of 0 means the shape is checked by area instead of by the distance of each
// point from the centre. The second row shows that radii larger than half the side are cut down to
// 20 on a 40x40 item.
void ShapedPictureTest::outline_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("bottom");
    QTest::addColumn<qreal>("circleRadius"); // every point this far from the centre; 0: no circle
    QTest::addColumn<QList<QPointF>>("squareCorners"); // corners that stay in the outline
    QTest::newRow("circle") << QSizeF(56, 56) << 28.0 << 28.0 << 28.0 << QList<QPointF>{};
    QTest::newRow("radius beyond half the side makes a circle")
        << QSizeF(40, 40) << 100.0 << 100.0 << 20.0 << QList<QPointF>{};
    QTest::newRow("round top, square bottom")
        << QSizeF(240, 110) << 16.0 << 0.0 << 0.0 << QList<QPointF>{{240, 110}, {0, 110}};
    QTest::newRow("no rounding: the rectangle")
        << QSizeF(30, 20) << 0.0 << 0.0 << 0.0
        << QList<QPointF>{{0, 0}, {30, 0}, {30, 20}, {0, 20}};
}

void ShapedPictureTest::outline() {
    QFETCH(QSizeF, size);
    QFETCH(qreal, top);
    QFETCH(qreal, bottom);
    QFETCH(qreal, circleRadius);
    QFETCH(QList<QPointF>, squareCorners);
    const QList<QPointF> points = roundedOutline(size, top, bottom);
    QVERIFY(points.size() >= 4);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QRectF bounds(QPointF(0, 0), size);
    qreal area = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF a = points.at(i);
        const QPointF b = points.at((i + 1) % points.size());
        // The 1e-9 margin lets points that land on the border through rounding still count as
        // inside.
        QVERIFY2(bounds.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(a),
                 qPrintable(QString::number(i)));
        if (circleRadius > 0)
            QVERIFY(qAbs(QLineF(centre, a).length() - circleRadius) < 1e-6);
        // Shoelace term for this edge. Over the closed loop, half the sum is the signed area.
        area += a.x() * b.y() - b.x() * a.y();
    }
    // Clockwise on the screen (y grows downwards) and covering nearly the whole item.
    QVERIFY(area > 0);
    // A rounded corner of radius r leaves out r² - πr²/4 of the rectangle.
    const qreal expectedArea =
        circleRadius > 0 ? std::numbers::pi * circleRadius * circleRadius
                         : size.width() * size.height() -
                               (4 - std::numbers::pi) * (top * top + bottom * bottom) / 2;
    // The relative error must stay within 1 %, which leaves room for arcs drawn as straight
    // segments. In the "round top" row the expected area is 240 * 110 - (4 - π) * 16² / 2 ≈ 26290.
    QVERIFY2(qAbs(area / 2 - expectedArea) / expectedArea < 0.01,
             qPrintable(QStringLiteral("%1 against %2").arg(area / 2).arg(expectedArea)));
    // Square corners must appear exactly as points of the outline, not just close to them.
    for (const QPointF& corner : squareCorners)
        QVERIFY(points.contains(corner));
}

ZAWADIO_TEST_CLASS(ShapedPictureTest)

#include "test_shaped_picture.moc"
