#include "print/qt_print_spooler.hpp"

#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "db/codepage850.hpp"
#include "db/safe_file.hpp"
#include "db/text_helpers.hpp"
#include "print/qt_job_properties.hpp"
#include "print/qt_print_canvas.hpp"
#include "resources/ids.hpp"
#include "window/file_dialog.hpp"

namespace spulora {

namespace {

constexpr const char* kJobName = "Spulora";

// For texts that are only shown: characters code page 850 cannot hold become "?".
std::string toCp850Shown(const QString& text) {
    std::string bytes;
    for (const char32_t codePoint : text.toUcs4()) {
        bytes.push_back(static_cast<char>(cp850::fromUnicode(codePoint).value_or('?')));
    }
    return std::string(cut255(bytes));
}

bool isPdfQueue(std::string_view name) {
    return name == QtPrintSpooler::kPdfQueueName;
}

QueueDetails pdfQueue() {
    return {QtPrintSpooler::kPdfQueueName, QtPrintSpooler::kPdfQueueName, "PDF.Datei"};
}

QPrinterInfo systemQueue(std::string_view name) {
    return QPrinterInfo::printerInfo(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QueueDetails detailsOf(const QPrinterInfo& info) {
    QueueDetails details;
    details.name = info.printerName().toStdString();
    details.comment = toCp850Shown(info.description());
    const QString model = info.makeAndModel().trimmed();
    details.driverName = "CUPS." + toCp850Shown(model.isEmpty() ? info.printerName() : model);
    return details;
}

// The page of a queue with the given properties: the whole sheet with the printer's
// unprintable strips as margins, in millimetres. Nothing when the queue is unknown.
std::optional<QPageLayout> layoutFor(std::string_view queue, const JobProperties& data) {
    const QtJobProperties properties = QtJobProperties::decode(data);
    QMarginsF minimum;
    if (!isPdfQueue(queue)) {
        const QPrinterInfo info = systemQueue(queue);
        if (info.isNull()) return std::nullopt;
        QPrinter probe(info, QPrinter::HighResolution);
        probe.setPageSize(properties.pageSize);
        probe.setPageOrientation(properties.orientation);
        QPageLayout probed = probe.pageLayout();
        probed.setUnits(QPageLayout::Millimeter);
        minimum = probed.minimumMargins();
    }
    return QPageLayout(properties.pageSize, properties.orientation, minimum,
                       QPageLayout::Millimeter, minimum);
}

// A printer that renders into a PDF file with the given page.
std::unique_ptr<QPrinter> pdfPrinter(const QPageLayout& layout) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(layout);
    printer->setCreator(QString::fromLatin1(kJobName));
    printer->setDocName(QString::fromLatin1(kJobName));
    return printer;
}

// Copies a file's bytes into the target through replaceFile: the target is whole or as before.
bool copyInPlaceOf(const QString& from, const std::string& target) {
    const QByteArray source = QFile::encodeName(from);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const bool copied = replaceFile(target, [in](int out) {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n == 0;
            if (!writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
                return false;
            }
        }
    });
    ::close(in);
    return copied;
}

// Whether a file may be made or replaced there (a missing folder, a read-only file fail). The
// finished job replaces the file through a temporary file beside it, so its folder must take
// new files even when the file itself is writable.
bool mayWrite(const std::string& target) {
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(target)));
    if (info.exists() && !(info.isFile() && info.isWritable())) return false;
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

PageInfo pageInfoOf(const QPageLayout& layout) {
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    PageInfo page;
    page.hasCurrentForm = true;
    page.formWidth = static_cast<int>(std::lround(full.width() * 10.0));
    page.formHeight = static_cast<int>(std::lround(full.height() * 10.0));
    page.printableWidth = static_cast<int>(std::lround(printable.width() * 10.0));
    page.printableHeight = static_cast<int>(std::lround(printable.height() * 10.0));
    return page;
}

}  // namespace

QtPrintSpooler::QtPrintSpooler()
    : fileNameProvider_([] {
          return window::runFileDialog({ids::kPdfFileDialog, window::FileDialogRequest::Kind::save,
                                        "Ausdruck in PDF-Datei speichern", "Speichern", "*.pdf"});
      }) {}

std::vector<QueueDetails> QtPrintSpooler::queues() {
    std::vector<QueueDetails> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        list.push_back(detailsOf(info));
    }
    list.push_back(pdfQueue());
    return list;
}

std::string QtPrintSpooler::defaultQueue() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? std::string(kPdfQueueName) : name.toStdString();
}

std::optional<QueueDetails> QtPrintSpooler::queueDetails(std::string_view name) {
    if (isPdfQueue(name)) return pdfQueue();
    const QPrinterInfo info = systemQueue(name);
    if (info.isNull()) return std::nullopt;
    return detailsOf(info);
}

JobProperties QtPrintSpooler::defaultJobProperties(const QueueDetails& queue) {
    QtJobProperties properties;
    if (!isPdfQueue(queue.name)) {
        const QPageSize size = systemQueue(queue.name).defaultPageSize();
        if (size.isValid()) properties.pageSize = size;
    }
    return properties.encode();
}

bool QtPrintSpooler::editJobProperties(const QueueDetails& queue, JobProperties& properties) {
    return propertiesEditor_ ? propertiesEditor_(queue, properties)
                             : runPageSetupDialog(queue, properties);
}

bool QtPrintSpooler::runPageSetupDialog(const QueueDetails& queue, JobProperties& properties) {
    QtJobProperties edited = QtJobProperties::decode(properties);
    QPrinter printer(QPrinter::HighResolution);
    if (isPdfQueue(queue.name)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setPrinterName(QString::fromStdString(queue.name));
    }
    printer.setPageSize(edited.pageSize);
    printer.setPageOrientation(edited.orientation);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    edited.pageSize = printer.pageLayout().pageSize();
    edited.orientation = printer.pageLayout().orientation();
    properties = edited.encode();
    return true;
}

std::optional<PageInfo> QtPrintSpooler::pageInfo(const DeviceOpenParams& params) {
    const std::optional<QPageLayout> layout =
        layoutFor(params.logicalAddress, params.jobProperties);
    if (!layout) return std::nullopt;
    return pageInfoOf(*layout);
}

OpenedJob QtPrintSpooler::openJob(const DeviceOpenParams& params) {
    lastError_.clear();
    OpenedJob opened;
    const std::optional<QPageLayout> layout =
        layoutFor(params.logicalAddress, params.jobProperties);
    if (!layout) {
        lastError_ = "unknown queue " + params.logicalAddress;
        return opened;
    }

    std::unique_ptr<QPrinter> printer = pdfPrinter(*layout);

    std::optional<std::string> fileName;
    if (isPdfQueue(params.logicalAddress)) {
        fileName = fileNameProvider_ ? fileNameProvider_() : std::nullopt;
        if (!fileName || fileName->empty()) {
            opened.cancelled = true;
            return opened;
        }
        if (!mayWrite(*fileName)) {
            lastError_ = "cannot write " + *fileName;
            return opened;
        }
    }
    // Rendered to a private temporary file first, which goes when the job ends.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/spulora-XXXXXX.pdf"));
    temporary.setAutoRemove(false);
    if (!temporary.open()) {
        lastError_ = "cannot create a temporary file";
        return opened;
    }
    const QString outputName = temporary.fileName();
    temporary.close();
    const std::function<void()> removeOutput = [outputName] { QFile::remove(outputName); };

    std::function<bool(bool)> afterEnd;
    if (fileName) {
        afterEnd = [this, outputName, target = *fileName](bool written) {
            const bool taken = written && copyInPlaceOf(outputName, target);
            if (!taken) lastError_ = "cannot write " + target;
            QFile::remove(outputName);
            return taken;
        };
    } else {
        // Handed to CUPS, which reports refusals.
        const std::string queue = params.logicalAddress;
        const std::string media = layout->pageSize().id() == QPageSize::Custom
                                      ? std::string()
                                      : layout->pageSize().key().toStdString();
        afterEnd = [this, outputName, queue, media](bool written) {
            const QByteArray file = QFile::encodeName(outputName);
            bool taken = false;
            if (written) {
                // A destination "queue/instance" is the queue with the instance's options.
                const std::size_t slash = queue.find('/');
                const std::string printer = queue.substr(0, slash);
                const std::string instance =
                    slash == std::string::npos ? std::string() : queue.substr(slash + 1);
                cups_option_t* options = nullptr;
                int optionCount = 0;
                if (cups_dest_t* dest =
                        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(),
                                         instance.empty() ? nullptr : instance.c_str())) {
                    for (int i = 0; i < dest->num_options; ++i)
                        optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value,
                                                    optionCount, &options);
                    cupsFreeDests(1, dest);
                }
                if (!media.empty())
                    optionCount = cupsAddOption("media", media.c_str(), optionCount, &options);
                const int job = cupsPrintFile(printer.c_str(), file.constData(), kJobName,
                                              optionCount, options);
                cupsFreeOptions(optionCount, options);
                taken = job != 0;
                if (!taken) lastError_ = cupsLastErrorString();
            } else {
                lastError_ = "cannot write the print data";
            }
            QFile::remove(outputName);
            return taken;
        };
    }
    printer->setOutputFileName(outputName);

    auto canvas = std::make_unique<QtPrintCanvas>(std::move(printer), pageInfoOf(*layout),
                                                  std::move(afterEnd), removeOutput);
    if (!canvas->begin()) {
        canvas->finish();
        if (lastError_.empty()) lastError_ = "cannot open the output";
        return opened;
    }
    opened.canvas = std::move(canvas);
    return opened;
}

std::unique_ptr<PrintCanvas> QtPrintSpooler::openMeasuringCanvas(const DeviceOpenParams& params) {
    const std::optional<QPageLayout> layout =
        layoutFor(params.logicalAddress, params.jobProperties);
    if (!layout) return nullptr;
    // The printer of a job, never begun: it measures as the job does and writes nothing.
    return std::make_unique<QtPrintCanvas>(pdfPrinter(*layout), pageInfoOf(*layout), nullptr);
}

std::unique_ptr<PictureCanvas> QtPrintSpooler::openPicture(const DeviceOpenParams& params,
                                                           double pixelsPerUnit) {
    const std::optional<QPageLayout> layout =
        layoutFor(params.logicalAddress, params.jobProperties);
    if (!layout) return nullptr;
    return std::make_unique<QtPictureCanvas>(pageInfoOf(*layout), pixelsPerUnit);
}

}  // namespace spulora
