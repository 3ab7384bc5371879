// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window's readout of one accepted calculation: the texts of
// main_window/diagram_text.h for the spar record the drawing routine left.
#include "graph_window/readout.h"
#include "spar/spar.h"

namespace mainwin {

class DiagramReadout final : public graph::Readout {
public:
    // `record` as the drawing routine left it, its stations written.
    explicit DiagramReadout(const spar::SparRecord& record)
        : m_record(record)
    {
    }

    QString textAt(double x, double attachmentTolerance) const override;
    spar::StationAbscissae stations() const override;

private:
    const spar::SparRecord m_record;
};

}  // namespace mainwin
