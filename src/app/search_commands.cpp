#include "app/main_window.hpp"
#include "resources/ids.hpp"
#include "search/query_commands.hpp"
#include "search/search_command.hpp"

// The search command and the stored queries of the main window; the dialogs live in search/.
namespace spulora {

void MainWindow::search() {
    runSearchCommand(document_, backupMode_, defaultsLists_, this, currentFileName_);
}

void MainWindow::runQueryCommand(int id) {
    switch (id) {
        case ids::kCmdQueryNew:
            newQuery(queries_, defaultsLists_, this);
            break;
        case ids::kCmdQueryEdit:
            changeQuery(queries_, defaultsLists_, this);
            break;
        case ids::kCmdQueryDelete:
            deleteQuery(queries_, this);
            break;
        default:
            if (const auto& query = queries_[id - ids::kCmdQuery1])
                runQuery(document_, backupMode_, *query, this, currentFileName_);
            break;
    }
    updateQueryCommands();
}

}  // namespace spulora
