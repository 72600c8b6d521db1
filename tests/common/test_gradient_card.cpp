/*
 * Tests diagonalPosition, which maps a point on a card to a value from 0 to 1 along the top-left
 * to bottom-right gradient, and gradientCardTriangles, which builds the coloured vertices of a
 * rounded card. The triangle test checks four things: every vertex lies within half a pixel of the
 * card, fringe vertices are fully transparent, each opaque vertex's grey matches its
 * diagonalPosition, and the opaque area matches an inset rounded rectangle.
 */
#include "support/test_program.h"

#include "common/scene/gradient_card.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace zawadio;

class GradientCardTest : public QObject {
    Q_OBJECT
private slots:
    void diagonalPosition_data();
    void diagonalPosition();
    void triangles_data();
    void triangles();
    void coloursArePremultiplied();
    void nothingForAnEmptyCard();
};

void GradientCardTest::diagonalPosition_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("top left corner") << QPointF(0, 0) << QSizeF(300, 100) << 0.0;
    QTest::newRow("bottom right corner") << QPointF(300, 100) << QSizeF(300, 100) << 1.0;
    QTest::newRow("middle") << QPointF(150, 50) << QSizeF(300, 100) << 0.5;
    // On a wide card the top right corner is far along: the gradient follows the diagonal, not
    // the horizontal.
    QTest::newRow("top right of a wide card") << QPointF(300, 0) << QSizeF(300, 100) << 0.9;
    QTest::newRow("bottom left of a wide card") << QPointF(0, 100) << QSizeF(300, 100) << 0.1;
    QTest::newRow("before the start: clamped") << QPointF(-20, -5) << QSizeF(300, 100) << 0.0;
    QTest::newRow("past the end: clamped") << QPointF(400, 120) << QSizeF(300, 100) << 1.0;
    QTest::newRow("no size") << QPointF(10, 10) << QSizeF(0, 0) << 0.0;
}

void GradientCardTest::diagonalPosition() {
    QFETCH(QPointF, point);
    QFETCH(QSizeF, size);
    QFETCH(qreal, expected);
    // One is added to both sides because QCOMPARE on floating values compares relatively, which
    // cannot match 0 against a tiny nonzero result.
    QCOMPARE(zawadio::diagonalPosition(point, size) + 1, expected + 1);
}

namespace {

// Twice the signed area of a triangle.
qreal twiceArea(const QSGGeometry::ColoredPoint2D& a, const QSGGeometry::ColoredPoint2D& b,
                const QSGGeometry::ColoredPoint2D& c) {
    // The cross product of the edges a→b and a→c; its absolute value halved is the triangle's
    // area.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

} // namespace

void GradientCardTest::triangles_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("drawnRadius");
    QTest::newRow("welcome card") << QSizeF(600, 180) << 20.0 << 20.0;
    // A radius of 50 on a card 40 high is drawn as 20, half the height.
    QTest::newRow("radius above half the height: a capsule") << QSizeF(200, 40) << 50.0 << 20.0;
    // A zero radius is still drawn as 0.5, so the corners get the half-pixel fade.
    QTest::newRow("square corners: still smoothed") << QSizeF(100, 60) << 0.0 << 0.5;
}

void GradientCardTest::triangles() {
    QFETCH(QSizeF, size);
    QFETCH(qreal, radius);
    QFETCH(qreal, drawnRadius);
    const QList<QSGGeometry::ColoredPoint2D> triangles =
        gradientCardTriangles(size, radius, Qt::black, Qt::white);
    QVERIFY(!triangles.isEmpty());
    QCOMPARE(triangles.size() % 3, 0);

    qreal filled = 0;
    int fringeVertices = 0;
    for (qsizetype i = 0; i < triangles.size(); i += 3) {
        const auto& a = triangles.at(i);
        const auto& b = triangles.at(i + 1);
        const auto& c = triangles.at(i + 2);
        // Only triangles with all three vertices opaque count toward the filled area, which leaves
        // out the fading fringe.
        if (a.a == 255 && b.a == 255 && c.a == 255)
            filled += std::abs(twiceArea(a, b, c)) / 2;
    }
    for (const auto& v : triangles) {
        // Nothing reaches more than half a pixel beyond the item.
        QVERIFY2(v.x >= -0.5f - 1e-3f && v.x <= size.width() + 0.5 + 1e-3, qPrintable(
            QStringLiteral("x %1").arg(v.x)));
        QVERIFY(v.y >= -0.5f - 1e-3f && v.y <= size.height() + 0.5 + 1e-3);
        if (v.a == 0) {
            // The fringe fades to nothing; premultiplied, so its colour is nothing too.
            QCOMPARE(v.r + v.g + v.b, 0);
            ++fringeVertices;
        } else {
            QCOMPARE(v.a, uchar(255));
            // Black to white: the grey of a vertex is where it lies on the diagonal.
            const qreal t = zawadio::diagonalPosition(QPointF(v.x, v.y), size);
            // Within one step of t·255 allows for rounding to a byte.
            QVERIFY(std::abs(v.r - t * 255) <= 1);
            QCOMPARE(v.r, v.g);
            QCOMPARE(v.g, v.b);
        }
    }
    QVERIFY(fringeVertices > 0);
    // The filled shape is the card inset half a pixel, corners rounded with the drawn radius.
    const qreal r = drawnRadius - 0.5;
    // Inset rectangle minus four corners, each a square r² less a quarter circle πr²/4. For the
    // welcome card, r = 19.5 gives 599·179 − (4−π)·380.25 ≈ 106895; the 1% tolerance covers arcs
    // drawn as polygons.
    const qreal expected = (size.width() - 1) * (size.height() - 1) - (4 - std::numbers::pi) * r * r;
    QVERIFY2(std::abs(filled - expected) <= expected * 0.01,
             qPrintable(QStringLiteral("area %1, expected %2").arg(filled).arg(expected)));
}

void GradientCardTest::coloursArePremultiplied() {
    // Alpha 0.5 becomes about 128, and with premultiplication full red becomes that same value, so
    // r must equal a.
    const QColor halfRed = QColor::fromRgbF(1, 0, 0, 0.5);
    const QList<QSGGeometry::ColoredPoint2D> triangles =
        gradientCardTriangles(QSizeF(100, 50), 10, halfRed, halfRed);
    QVERIFY(!triangles.isEmpty());
    for (const auto& v : triangles) {
        QVERIFY(v.a == 0 || std::abs(v.a - 128) <= 1);
        QCOMPARE(v.r, v.a);
        QCOMPARE(v.g, uchar(0));
    }
}

void GradientCardTest::nothingForAnEmptyCard() {
    // Zero width gives no vertices, and so does a nonzero height of 0.5.
    QVERIFY(gradientCardTriangles(QSizeF(0, 40), 10, Qt::black, Qt::white).isEmpty());
    QVERIFY(gradientCardTriangles(QSizeF(40, 0.5), 10, Qt::black, Qt::white).isEmpty());
}

ZAWADIO_TEST_CLASS(GradientCardTest)

#include "test_gradient_card.moc"
