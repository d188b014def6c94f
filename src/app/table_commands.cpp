// "~Tabelle": table windows on the desktop, each with its own copy of the table and print
// settings.

#include <memory>
#include <string>

#include "app/main_window.hpp"
#include "resources/program_icon.hpp"
#include "table/table_window.hpp"

namespace spulora {

void MainWindow::openTable() {
    ++tableWindowCounter_;
    tableDataValid_ = 1;
    TableWindowLinks links{&document_, &modifiedFlag_, &tableDataValid_, &defaultsLists_,
                           [this](const std::function<bool()>& change) { runFilmChange(change); }};
    auto table = std::make_unique<TableWindow>(
        "Tabelle -" + std::to_string(tableWindowCounter_) + "-", std::move(links),
        tableSettings_, printSettings_);
    table->setIcon(resources::programIcon());
    desktop().add(std::move(table));
}

}  // namespace spulora
