#pragma once
// The main window's controls as tests reach them: by object name, the way a
// tool or a screen reader would, never by position in a child list.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

// The named child; a missing one ends the test run, it would fail every check.
template <typename T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

inline QLineEdit* field(const QObject& form, int i) { return child<QLineEdit>(form, QStringLiteral("E(%1)").arg(i)); }
inline QLabel* result(const QObject& form, int i) { return child<QLabel>(form, QStringLiteral("S(%1)").arg(i)); }

}  // namespace testsupport
