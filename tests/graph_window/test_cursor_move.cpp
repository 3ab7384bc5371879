// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where the graph window's keyboard cursor goes: each key from chosen places,
// on the defaults' 2.7 m in the 761-pixel window, on a half-span of 5 km (one
// column is then 6.57 m, the three inner stations share the first one) and in
// a window ten pixels wide; and the columns a click and the cursor stand in.
#include "graph_window/cursor_move.h"

#include <QTest>

#include <cmath>
#include <limits>

using graph::CursorMove;
using graph::CursorTrack;

Q_DECLARE_METATYPE(graph::CursorMove)
Q_DECLARE_METATYPE(graph::CursorTrack)

namespace {

// The stations as the drawing routine writes them for pl, pl1 and d.
CursorTrack track(double pl, double pl1, double d, int logicalWidth)
{
    const float AC = float(double(float(d * 2)) / 2);
    const double AH = double(AC) + pl1;
    const float CS = float(AH + pl);
    const float ENV = float(double(float(double(float(d * 2)) / 2)) + (pl + pl1));
    return {ENV, logicalWidth, {0, AC, AH, CS}};
}

const CursorTrack kDefaults = track(1.5, 0.75, 0.45, 761);
const CursorTrack kFiveKm = track(5000, 0.75, 0.45, 761);
const CursorTrack kNarrow = track(1.5, 0.75, 0.45, 10);

double cabane(const CursorTrack& t) { return t.stations[1]; }
double strut(const CursorTrack& t) { return t.stations[2]; }
double tip(const CursorTrack& t) { return t.stations[3]; }

// The painter's column of x, unclamped: the mapping pixel = x / width x pixels.
int painted(double x, const CursorTrack& t) { return int(std::floor(x / t.userWidth * t.logicalWidth)); }

// "The first abscissa of the column": the cursor must stand in it, and the
// abscissa just below must stand in the column before.
bool startsColumn(double x, int column, const CursorTrack& t)
{
    return painted(x, t) == column && painted(std::nextafter(x, -1.0), t) == column - 1;
}

constexpr double kColumnStart = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class TestCursorMove : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moves_data()
    {
        QTest::addColumn<CursorTrack>("t");
        QTest::addColumn<double>("start");
        QTest::addColumn<CursorMove>("move");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("expected");  // kColumnStart: the first abscissa of `column`
        QTest::addColumn<int>("column");       // where the cursor is drawn

        const CursorTrack& d = kDefaults;
        // One column of the defaults is 2.7 / 761 = 3.548 mm.
        QTest::newRow("Right from the axis") << d << 0.0 << CursorMove::ColumnRight << 1 << kColumnStart << 1;
        QTest::newRow("Right three times") << d << 0.0 << CursorMove::ColumnRight << 3 << kColumnStart << 3;
        QTest::newRow("Left at the axis stays") << d << 0.0 << CursorMove::ColumnLeft << 1 << 0.0 << 0;
        QTest::newRow("Left from mid-column") << d << 0.1 << CursorMove::ColumnLeft << 1 << kColumnStart << 27;
        QTest::newRow("Right from mid-column") << d << 0.1 << CursorMove::ColumnRight << 1 << kColumnStart << 29;
        QTest::newRow("Right into the last column") << d << 2.69 << CursorMove::ColumnRight << 2 << kColumnStart << 760;
        QTest::newRow("Right from the last column: the tip") << d << 2.697 << CursorMove::ColumnRight << 1 << tip(d) << 760;
        QTest::newRow("Right at the tip stays") << d << tip(d) << CursorMove::ColumnRight << 2 << tip(d) << 760;
        QTest::newRow("Left from the tip") << d << tip(d) << CursorMove::ColumnLeft << 1 << kColumnStart << 759;
        QTest::newRow("Right from the strut") << d << strut(d) << CursorMove::ColumnRight << 1 << kColumnStart << 339;
        QTest::newRow("Ctrl+Right from the axis") << d << 0.0 << CursorMove::StepRight << 1 << 0.1 << 28;
        // Ten steps of 0.1 added in double: 0.9999999999999999, in column 281.
        QTest::newRow("Ctrl+Right ten times") << d << 0.0 << CursorMove::StepRight << 10 << 0.9999999999999999 << 281;
        QTest::newRow("Ctrl+Left from the strut") << d << strut(d) << CursorMove::StepLeft << 1 << strut(d) - 0.1 << 310;
        QTest::newRow("Ctrl+Left stops at the axis") << d << 0.05 << CursorMove::StepLeft << 1 << 0.0 << 0;
        QTest::newRow("Ctrl+Right stops at the tip") << d << 2.65 << CursorMove::StepRight << 1 << tip(d) << 760;
        QTest::newRow("Home") << d << 1.5 << CursorMove::FuselageAxis << 1 << 0.0 << 0;
        QTest::newRow("End") << d << 0.3 << CursorMove::Tip << 1 << tip(d) << 760;
        QTest::newRow("Page Down from the axis") << d << 0.0 << CursorMove::NextStation << 1 << cabane(d) << 126;
        QTest::newRow("Page Down twice") << d << 0.0 << CursorMove::NextStation << 2 << strut(d) << 338;
        QTest::newRow("Page Down three times") << d << 0.0 << CursorMove::NextStation << 3 << tip(d) << 760;
        QTest::newRow("Page Down at the tip stays") << d << tip(d) << CursorMove::NextStation << 1 << tip(d) << 760;
        QTest::newRow("Page Down between stations") << d << 0.8 << CursorMove::NextStation << 1 << strut(d) << 338;
        // Column 126 starts 3.2 mm short of the cabane and reads as the cabane:
        // Page Down goes on to the strut.
        QTest::newRow("Page Down from where the cabane reads") << d << 126.0 / 761 * 2.7 << CursorMove::NextStation
                                                               << 1 << strut(d) << 338;
        QTest::newRow("Page Up from the tip") << d << tip(d) << CursorMove::PreviousStation << 1 << strut(d) << 338;
        QTest::newRow("Page Up three times") << d << tip(d) << CursorMove::PreviousStation << 3 << 0.0 << 0;
        QTest::newRow("Page Up at the axis stays") << d << 0.0 << CursorMove::PreviousStation << 1 << 0.0 << 0;
        QTest::newRow("Page Up from where the strut reads") << d << 1.205 << CursorMove::PreviousStation << 1
                                                            << cabane(d) << 126;
        QTest::newRow("a start beyond the tip is the tip") << d << 9.0 << CursorMove::StepLeft << 1 << tip(d) - 0.1 << 732;

        // 5 km: a column is 6.572 m, a step moves within one.
        const CursorTrack& k = kFiveKm;
        QTest::newRow("5 km, Right from the axis") << k << 0.0 << CursorMove::ColumnRight << 1 << kColumnStart << 1;
        QTest::newRow("5 km, Right from 1 km") << k << 1000.0 << CursorMove::ColumnRight << 1 << kColumnStart << 153;
        QTest::newRow("5 km, Ctrl+Right from the axis") << k << 0.0 << CursorMove::StepRight << 1 << 0.1 << 0;
        QTest::newRow("5 km, Page Down from the axis") << k << 0.0 << CursorMove::NextStation << 1 << cabane(k) << 0;
        QTest::newRow("5 km, Page Down twice") << k << 0.0 << CursorMove::NextStation << 2 << strut(k) << 0;
        QTest::newRow("5 km, Page Down three times") << k << 0.0 << CursorMove::NextStation << 3 << tip(k) << 760;
        // 5 m out reads as the strut, 3.8 m off: Page Up passes over it.
        QTest::newRow("5 km, Page Up from 5 m") << k << 5.0 << CursorMove::PreviousStation << 1 << cabane(k) << 0;
        QTest::newRow("5 km, Page Up from the tip") << k << tip(k) << CursorMove::PreviousStation << 1 << strut(k) << 0;
        QTest::newRow("5 km, End") << k << 0.0 << CursorMove::Tip << 1 << tip(k) << 760;

        // Ten pixels: a column is 0.27 m.
        const CursorTrack& n = kNarrow;
        QTest::newRow("narrow, Right from the axis") << n << 0.0 << CursorMove::ColumnRight << 1 << kColumnStart << 1;
        QTest::newRow("narrow, Right to the end") << n << 0.0 << CursorMove::ColumnRight << 12 << tip(n) << 9;
        QTest::newRow("narrow, Page Down from the axis") << n << 0.0 << CursorMove::NextStation << 1 << cabane(n) << 1;
    }
    void moves()
    {
        QFETCH(CursorTrack, t);
        QFETCH(double, start);
        QFETCH(CursorMove, move);
        QFETCH(int, presses);
        QFETCH(double, expected);
        QFETCH(int, column);
        double x = start;
        for (int k = 0; k < presses; ++k)
            x = graph::moveCursor(x, move, t);
        QCOMPARE(graph::cursorColumn(x, t), column);
        if (std::isnan(expected))
            QVERIFY2(startsColumn(x, column, t), qPrintable(QString::number(x, 'g', 17)));
        else
            QCOMPARE(x, expected);
    }

    // A click in a column places the cursor on the abscissa the pointer reads
    // there, and the cursor is drawn in that column, in every column.
    void columns_data()
    {
        QTest::addColumn<CursorTrack>("t");
        QTest::newRow("defaults") << kDefaults;
        QTest::newRow("5 km") << kFiveKm;
        QTest::newRow("narrow") << kNarrow;
        QTest::newRow("1283 pixels") << track(1.5, 0.75, 0.45, 1283);
    }
    void columns()
    {
        QFETCH(CursorTrack, t);
        QCOMPARE(graph::cursorAtColumn(0, t), 0.0);
        for (int c = 1; c < t.logicalWidth; ++c) {
            const double x = graph::cursorAtColumn(c, t);
            QVERIFY2(startsColumn(x, c, t), qPrintable(QStringLiteral("column %1: %2").arg(c).arg(x, 0, 'g', 17)));
            QCOMPARE(graph::cursorColumn(x, t), c);
        }
        // Beyond the window: its edge columns.
        QCOMPARE(graph::cursorAtColumn(-5, t), 0.0);
        QCOMPARE(graph::cursorAtColumn(t.logicalWidth + 40, t), graph::cursorAtColumn(t.logicalWidth - 1, t));
        QCOMPARE(graph::cursorColumn(tip(t), t), t.logicalWidth - 1);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("move");  // -1: none
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << int(CursorMove::ColumnLeft);
        QTest::newRow("Right") << int(Qt::Key_Right) << none << int(CursorMove::ColumnRight);
        QTest::newRow("keypad Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << int(CursorMove::ColumnRight);
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                   << int(CursorMove::StepLeft);
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << int(CursorMove::StepRight);
        QTest::newRow("Home") << int(Qt::Key_Home) << none << int(CursorMove::FuselageAxis);
        QTest::newRow("End") << int(Qt::Key_End) << none << int(CursorMove::Tip);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << int(CursorMove::PreviousStation);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << int(CursorMove::NextStation);
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << -1;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << -1;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, move);
        const std::optional<CursorMove> got = graph::cursorMoveFor(key, modifiers);
        QCOMPARE(got ? int(*got) : -1, move);
    }
};

QTEST_GUILESS_MAIN(TestCursorMove)
#include "test_cursor_move.moc"
