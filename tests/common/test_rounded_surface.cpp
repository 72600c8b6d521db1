#include "support/test_program.h"

#include "common/scene/rounded_surface.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace zawadio;

namespace {

qreal area(QPointF a, QPointF b, QPointF c) {
    return std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
}

QPointF at(const QSGGeometry::ColoredPoint2D& v) {
    return {v.x, v.y};
}

qreal trianglesArea(const QList<QPointF>& triangles) {
    qreal sum = 0;
    for (qsizetype i = 0; i + 2 < triangles.size(); i += 3)
        sum += area(triangles.at(i), triangles.at(i + 1), triangles.at(i + 2));
    return sum;
}

// Whether `p` lies strictly inside one of the four r x r corner squares of a w x h card.
bool inCornerSquare(QPointF p, qreal w, qreal h, qreal r) {
    const bool left = p.x() < r - 1e-6;
    const bool right = p.x() > w - r + 1e-6;
    const bool top = p.y() < r - 1e-6;
    const bool bottom = p.y() > h - r + 1e-6;
    return (left || right) && (top || bottom);
}

} // namespace

class RoundedSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void cornerColoursArePremultiplied();
    void nothingForAnEmptyCard();
};

void RoundedSurfaceTest::parts_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("border");
    QTest::newRow("list tile") << QSizeF(527, 92) << 16.0 << 1.0;
    QTest::newRow("no border") << QSizeF(200, 60) << 10.0 << 0.0;
    QTest::newRow("thick border") << QSizeF(120, 80) << 12.0 << 3.0;
    QTest::newRow("radius above half the height: a capsule") << QSizeF(200, 40) << 50.0 << 1.0;
}

// The card is cut into plain shapes (fill and border lines) and one smoothed edge per corner;
// together they cover the rounded shape once.
void RoundedSurfaceTest::parts() {
    QFETCH(QSizeF, size);
    QFETCH(qreal, radius);
    QFETCH(qreal, border);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = std::min(radius, std::min(w, h) / 2);
    const QColor fill = Qt::white;
    const QColor line = QColor::fromRgb(0x80, 0x80, 0x80);

    const QList<QPointF> fillTriangles = surfaceFillTriangles(size, radius, border);
    const QList<QPointF> lineTriangles = surfaceLineTriangles(size, radius, border);
    QCOMPARE(fillTriangles.size() % 3, 0);
    QCOMPARE(lineTriangles.size() % 3, 0);
    QCOMPARE(lineTriangles.isEmpty(), border == 0);
    // Outside the corner squares: rectangles, the fill inside the border and the lines along the
    // straight edges. Inside them: the fill's fans, a quarter circle each out to where the edge
    // is at full strength.
    qreal fillOutside = 0;
    qreal fans = 0;
    for (qsizetype i = 0; i < fillTriangles.size(); i += 3) {
        const QPointF a = fillTriangles.at(i), b = fillTriangles.at(i + 1),
                      c = fillTriangles.at(i + 2);
        for (const QPointF& p : {a, b, c})
            QVERIFY(p.x() >= 0 && p.x() <= w && p.y() >= 0 && p.y() <= h);
        (inCornerSquare((a + b + c) / 3, w, h, r) ? fans : fillOutside) += area(a, b, c);
    }
    for (qsizetype i = 0; i < lineTriangles.size(); i += 3) {
        const QPointF centroid =
            (lineTriangles.at(i) + lineTriangles.at(i + 1) + lineTriangles.at(i + 2)) / 3;
        QVERIFY(!inCornerSquare(centroid, w, h, r));
    }
    const qreal expectedFill = (w - 2 * border) * (h - 2 * r) + 2 * (w - 2 * r) * (r - border);
    const qreal expectedLines = 2 * (w - 2 * r) * border + 2 * (h - 2 * r) * border;
    QVERIFY2(std::abs(fillOutside - expectedFill) < 1e-3,
             qPrintable(QStringLiteral("fill %1, expected %2").arg(fillOutside).arg(expectedFill)));
    QVERIFY(std::abs(trianglesArea(lineTriangles) - expectedLines) < 1e-3);
    const qreal fanRadius = r - std::max(border - 0.5, 0.5);
    const qreal expectedFans = std::numbers::pi * fanRadius * fanRadius;
    QVERIFY2(std::abs(fans - expectedFans) <= expectedFans * 0.02,
             qPrintable(QStringLiteral("fans %1, expected %2").arg(fans).arg(expectedFans)));

    // Each corner's edge stays in its square (reaching half a pixel beyond the item), towards the
    // outside, and fades to nothing at its outer rim and, with a border, at its inner rim too.
    const QPointF centres[] = {{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const SurfaceCornerMesh mesh = surfaceCornerMesh(size, radius, border, corner, fill, line);
        QVERIFY(!mesh.vertices.isEmpty());
        QVERIFY(!mesh.indices.isEmpty());
        QCOMPARE(mesh.indices.size() % 3, 0);
        for (quint16 index : mesh.indices)
            QVERIFY(index < mesh.vertices.size());
        const QPointF centre = centres[corner];
        const QPointF outward((corner == 1 || corner == 2) ? 1 : -1,
                              (corner == 2 || corner == 3) ? 1 : -1);
        int outer = 0, inner = 0, full = 0;
        for (const auto& v : mesh.vertices) {
            const QPointF d = at(v) - centre;
            const qreal distance = std::hypot(d.x(), d.y());
            QVERIFY(distance <= r + 0.5 + 1e-3);
            QVERIFY(d.x() * outward.x() >= -1e-3 && d.y() * outward.y() >= -1e-3);
            const bool rim = std::abs(distance - (r + 0.5)) < 1e-3 ||
                             (border > 0 && std::abs(distance - (r - border - 0.5)) < 1e-3);
            if (rim) {
                QCOMPARE(v.a, uchar(0));
                QCOMPARE(v.r + v.g + v.b, 0);
                (distance > r ? outer : inner) += 1;
            } else {
                QCOMPARE(v.a, uchar(255));
                // The border's colour, or the fill's where there is no border.
                QCOMPARE(v.r, uchar(border > 0 ? 0x80 : 0xff));
                ++full;
            }
        }
        QVERIFY(outer > 0 && full > 0);
        QCOMPARE(inner > 0, border > 0);
    }
}

void RoundedSurfaceTest::cornerColoursArePremultiplied() {
    const QColor halfRed = QColor::fromRgbF(1, 0, 0, 0.5);
    const SurfaceCornerMesh mesh =
        surfaceCornerMesh(QSizeF(100, 50), 10, 1, 0, Qt::transparent, halfRed);
    QVERIFY(!mesh.vertices.isEmpty());
    bool full = false;
    for (const auto& v : mesh.vertices) {
        QVERIFY(v.a == 0 || std::abs(v.a - 128) <= 1);
        QCOMPARE(v.r, v.a);
        QCOMPARE(v.g, uchar(0));
        full = full || v.a > 0;
    }
    QVERIFY(full);
}

void RoundedSurfaceTest::nothingForAnEmptyCard() {
    QVERIFY(surfaceFillTriangles(QSizeF(0, 40), 10, 1).isEmpty());
    QVERIFY(surfaceLineTriangles(QSizeF(40, 0.5), 10, 1).isEmpty());
    QVERIFY(surfaceCornerMesh(QSizeF(0, 0), 10, 1, 0, Qt::white, Qt::gray).vertices.isEmpty());
    // Only four corners.
    QVERIFY(surfaceCornerMesh(QSizeF(100, 50), 10, 1, 4, Qt::white, Qt::gray).vertices.isEmpty());
}

ZAWADIO_TEST_CLASS(RoundedSurfaceTest)

#include "test_rounded_surface.moc"
