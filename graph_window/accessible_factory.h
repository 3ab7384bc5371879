// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How screen readers see the program's own widgets. Qt reports a plain
// top-level QWidget with the role of a client area (AT-SPI's "filler"); our two
// windows are windows ("frame"), and the graph window's keyboard cursor is a
// slider whose value is its abscissa.

class QAccessibleInterface;
class QObject;
class QString;

namespace graph {

// Installs accessibleInterfaceFor. Call once the application object exists:
// Qt asks the factories installed last first, so ours then come before the
// toolkit's own, which the application object installs.
void installAccessibleFactory();

// The factory: an interface for `object` when `className` (its class or one of
// its bases, most derived first) is one we describe ourselves, else nullptr.
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object);

}  // namespace graph
