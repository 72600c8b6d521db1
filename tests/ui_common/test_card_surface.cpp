#include "ui_common/ui_common_tests.h"

#include "common/card_surface.h"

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

void CardSurfaceTest::parts_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("border");
    QTest::newRow("list tile") << QSizeF(527, 92) << 16.0 << 1.0;
    QTest::newRow("no border") << QSizeF(200, 60) << 10.0 << 0.0;
    QTest::newRow("thick border") << QSizeF(120, 80) << 12.0 << 3.0;
    QTest::newRow("radius above half the height: a capsule") << QSizeF(200, 40) << 50.0 << 1.0;
}

// The card is cut into plain rectangles (fill and border lines) outside the corner squares and
// one smoothed mesh per corner inside its square; together they cover the rounded shape once.
void CardSurfaceTest::parts() {
    QFETCH(QSizeF, size);
    QFETCH(qreal, radius);
    QFETCH(qreal, border);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = std::min(radius, std::min(w, h) / 2);
    const QColor fill = Qt::white;
    const QColor line = QColor::fromRgb(0x80, 0x80, 0x80);

    const QList<QPointF> fillTriangles = cardFillTriangles(size, radius, border);
    const QList<QPointF> lineTriangles = cardLineTriangles(size, radius, border);
    QCOMPARE(fillTriangles.size() % 3, 0);
    QCOMPARE(lineTriangles.size() % 3, 0);
    QCOMPARE(lineTriangles.isEmpty(), border == 0);
    for (const QList<QPointF>* part : {&fillTriangles, &lineTriangles}) {
        for (qsizetype i = 0; i < part->size(); i += 3) {
            const QPointF centroid = (part->at(i) + part->at(i + 1) + part->at(i + 2)) / 3;
            QVERIFY(!inCornerSquare(centroid, w, h, r));
            for (int k = 0; k < 3; ++k) {
                const QPointF p = part->at(i + k);
                QVERIFY(p.x() >= 0 && p.x() <= w && p.y() >= 0 && p.y() <= h);
            }
        }
    }
    // Fill inside the border, lines along the straight edges: no overlap, no gap.
    const qreal expectedFill = (w - 2 * border) * (h - 2 * r) + 2 * (w - 2 * r) * (r - border);
    const qreal expectedLines = 2 * (w - 2 * r) * border + 2 * (h - 2 * r) * border;
    QVERIFY2(std::abs(trianglesArea(fillTriangles) - expectedFill) < 1e-3,
             qPrintable(QStringLiteral("fill %1, expected %2")
                            .arg(trianglesArea(fillTriangles))
                            .arg(expectedFill)));
    QVERIFY(std::abs(trianglesArea(lineTriangles) - expectedLines) < 1e-3);

    // Each corner stays in its square (its smoothing half a pixel beyond the edge), fills a
    // quarter circle out to where the edge is at full strength, and fades out at the edge.
    const qreal fillRadius = r - std::max(border - 0.5, 0.5);
    const QPointF centres[] = {{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const QList<QSGGeometry::ColoredPoint2D> mesh =
            cardCornerTriangles(size, radius, border, corner, fill, line);
        QVERIFY(!mesh.isEmpty());
        QCOMPARE(mesh.size() % 3, 0);
        const QPointF centre = centres[corner];
        qreal fanArea = 0;
        int transparent = 0;
        for (qsizetype i = 0; i < mesh.size(); i += 3) {
            const auto& a = mesh.at(i);
            const auto& b = mesh.at(i + 1);
            const auto& c = mesh.at(i + 2);
            // The fan: three full-strength fill vertices, one of them the corner's centre.
            if (a.r == 255 && b.r == 255 && c.r == 255 && a.a == 255 && b.a == 255 && c.a == 255)
                fanArea += area(at(a), at(b), at(c));
        }
        for (const auto& v : mesh) {
            const QPointF d = at(v) - centre;
            const qreal distance = std::hypot(d.x(), d.y());
            QVERIFY(distance <= r + 0.5 + 1e-3);
            QVERIFY2(std::abs(d.x()) <= r + 0.5 + 1e-3 && std::abs(d.y()) <= r + 0.5 + 1e-3,
                     qPrintable(QStringLiteral("corner %1: %2, %3").arg(corner).arg(v.x).arg(v.y)));
            // Towards the outside of the card only.
            const QPointF outward((corner == 1 || corner == 2) ? 1 : -1,
                                  (corner == 2 || corner == 3) ? 1 : -1);
            QVERIFY(d.x() * outward.x() >= -1e-3 && d.y() * outward.y() >= -1e-3);
            if (std::abs(distance - (r + 0.5)) < 1e-3) {
                QCOMPARE(v.a, uchar(0));
                QCOMPARE(v.r + v.g + v.b, 0);
                ++transparent;
            }
        }
        QVERIFY(transparent > 0);
        const qreal expectedFan = std::numbers::pi * fillRadius * fillRadius / 4;
        QVERIFY2(std::abs(fanArea - expectedFan) <= expectedFan * 0.02,
                 qPrintable(QStringLiteral("corner %1: fan %2, expected %3")
                                .arg(corner)
                                .arg(fanArea)
                                .arg(expectedFan)));
    }
}

void CardSurfaceTest::cornerColoursArePremultiplied() {
    const QColor halfRed = QColor::fromRgbF(1, 0, 0, 0.5);
    const QList<QSGGeometry::ColoredPoint2D> mesh =
        cardCornerTriangles(QSizeF(100, 50), 10, 1, 0, Qt::transparent, halfRed);
    QVERIFY(!mesh.isEmpty());
    bool full = false;
    for (const auto& v : mesh) {
        QVERIFY(v.a == 0 || std::abs(v.a - 128) <= 1);
        QCOMPARE(v.r, v.a);
        QCOMPARE(v.g, uchar(0));
        full = full || v.a > 0;
    }
    QVERIFY(full);
}

void CardSurfaceTest::nothingForAnEmptyCard() {
    QVERIFY(cardFillTriangles(QSizeF(0, 40), 10, 1).isEmpty());
    QVERIFY(cardLineTriangles(QSizeF(40, 0.5), 10, 1).isEmpty());
    QVERIFY(cardCornerTriangles(QSizeF(0, 0), 10, 1, 0, Qt::white, Qt::gray).isEmpty());
    // Only four corners.
    QVERIFY(cardCornerTriangles(QSizeF(100, 50), 10, 1, 4, Qt::white, Qt::gray).isEmpty());
}
