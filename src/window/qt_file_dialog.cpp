#include "window/qt_file_dialog.hpp"

#include <QFile>
#include <QFileInfo>

#include "window/file_dialog.hpp"
#include "window/qt_support.hpp"

namespace spulora::window {

void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(toQt(request.title));
    // The toolkit's own dialog behaves the same on every desktop and under test drivers.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool open = request.kind == FileDialogRequest::Kind::open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(defaultExtension(request)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.buttonText.empty()) {
        dialog.setLabelText(QFileDialog::Accept, toQt(request.buttonText));
    }
    // File names are bytes: they pass through QString in the local 8-bit file-name
    // encoding, as Qt's own file calls and names from the command line do.
    QString initial = QFile::decodeName(QByteArray::fromStdString(request.initialName));
    QFileInfo info(initial);
    if (initial.contains(u'/')) {
        dialog.setDirectory(info.absolutePath());
        initial = info.fileName();
    }
    if (initial.contains(u'*') || initial.contains(u'?')) {
        // A pattern filters the list; file names on this system differ in case, so the
        // pattern matches both.
        QString lower = initial.toLower();
        QString upper = initial.toUpper();
        QString patterns = lower == upper ? initial : upper + u' ' + lower;
        dialog.setNameFilters({patterns, QStringLiteral("Alle Dateien (*)")});
    } else if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    }
}

std::optional<std::string> chosenFile(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QFile::encodeName(files.front()).toStdString();
}

}  // namespace spulora::window
