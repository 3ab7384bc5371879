// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test log without the offscreen platform's known, harmless lines: the
// platform warns of every capability it lacks (a size hint, a raise, a keyboard
// grab) each time a window uses it, some two thousand lines a run, and real
// failures drown in them. Qt logs them in its default category, so logging
// rules cannot single them out: a message handler does.
//
// Qt Test puts its own handler in place when a test run starts and never calls
// the one that was there before, so this is called from initTestCase(), once
// Qt Test's handler is in force. The filter drops exactly the lines named in
// platform_lines.cpp, as warnings of the default category, and passes every
// other message on to the handler it found; calling it again changes nothing.
// When the run ends Qt Test puts back the handler it found, without the filter.

namespace testsupport {

void dropKnownPlatformLines();

}  // namespace testsupport
