// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/platform_lines.h"

#include <QString>
#include <QtMessageHandler>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace testsupport {

namespace {

// What the offscreen platform says when asked for what it cannot do, each line
// as Qt writes it. None of these capabilities is something a test here checks.
constexpr const char* kKnownLines[] = {
    // A window's minimum or maximum size, handed on whenever a shown window's
    // size limits change.
    "This plugin does not support propagateSizeHints()",
    // Raising a window above the others: a tooltip or a popup menu shown.
    "This plugin does not support raise()",
    // A popup menu taking the keyboard while it is open.
    "This plugin does not support grabbing the keyboard",
};

// The handler in force when the filter was put in place: Qt Test's.
std::atomic<QtMessageHandler> previous{nullptr};

bool isKnownPlatformLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg || !context.category || std::strcmp(context.category, "default") != 0)
        return false;
    return std::any_of(std::begin(kKnownLines), std::end(kKnownLines),
                       [&](const char* line) { return message == QLatin1String(line); });
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isKnownPlatformLine(type, context, message))
        previous.load()(type, context, message);
}

}  // namespace

void dropKnownPlatformLines()
{
    const QtMessageHandler found = qInstallMessageHandler(filter);
    if (found != filter)
        previous.store(found);
}

}  // namespace testsupport
