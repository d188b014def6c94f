#pragma once

#include <QPageLayout>
#include <QPageSize>

#include "print/print_spooler.hpp"

namespace spulora {

// The job properties the Qt print system keeps for a queue: paper size and orientation.
// Stored as a short text, e.g. "size=9;w=210;h=297;orientation=0" (page size id, size in
// millimetres, 0 portrait / 1 landscape). Damaged or foreign data read as A4 portrait.
struct QtJobProperties {
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    static QtJobProperties decode(const JobProperties& data);
    JobProperties encode() const;
};

}  // namespace spulora
