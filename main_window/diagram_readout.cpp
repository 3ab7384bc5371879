// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/diagram_readout.h"

#include "main_window/diagram_text.h"

namespace mainwin {

QString DiagramReadout::textAt(double x, double attachmentTolerance) const
{
    return readoutText(m_record, x, attachmentTolerance);
}

spar::StationAbscissae DiagramReadout::stations() const
{
    return spar::stationAbscissae(m_record);
}

}  // namespace mainwin
