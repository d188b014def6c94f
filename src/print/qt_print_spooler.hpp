#pragma once

#include <functional>
#include <optional>
#include <string>

#include "print/print_spooler.hpp"

namespace spulora {

// The print system on Linux: the system's print queues through Qt on CUPS, and a queue
// "Ausgabe in PDF-Datei" that is always offered and writes a PDF file, so that a machine
// without printers can still print. Its name holds blanks, which no CUPS queue name may: a
// CUPS queue of any name (even "PDF-Datei") is offered beside it and prints on CUPS. Every
// job is rendered to a private temporary PDF first; at close a CUPS queue gets it (and
// reports a refused job as a failure of close), and the PDF queue puts it in place of its
// file as the database is saved (an older file stays whole until then). A discarded job
// leaves nothing: no CUPS job, no file.
//
// Queue entries: the comment is the queue's description, the driver name "CUPS.<make and
// model>" (the queue name when the model is unknown). The default queue is the system's
// default, or the PDF file queue when the system has none.
class QtPrintSpooler : public PrintSpooler {
public:
    static constexpr const char* kPdfQueueName = "Ausgabe in PDF-Datei";

    // Asked for the output file (native file name) when a job opens on the PDF queue;
    // nothing means the user cancelled. By default the save file dialog (id kPdfFileDialog)
    // asks the user.
    using FileNameProvider = std::function<std::optional<std::string>()>;
    // Edits job properties in place; true when the user confirmed.
    using PropertiesEditor = std::function<bool(const QueueDetails&, JobProperties&)>;

    QtPrintSpooler();

    void setPdfFileNameProvider(FileNameProvider provider) { fileNameProvider_ = provider; }
    // Replaces Qt's page setup dialog (for tests).
    void setPropertiesEditor(PropertiesEditor editor) { propertiesEditor_ = editor; }
    // Why the last job could not be opened or handed over; empty after success.
    const std::string& lastError() const { return lastError_; }

    std::vector<QueueDetails> queues() override;
    std::string defaultQueue() override;
    std::optional<QueueDetails> queueDetails(std::string_view name) override;
    JobProperties defaultJobProperties(const QueueDetails& queue) override;
    bool editJobProperties(const QueueDetails& queue, JobProperties& properties) override;
    std::optional<PageInfo> pageInfo(const DeviceOpenParams& params) override;
    OpenedJob openJob(const DeviceOpenParams& params) override;
    std::unique_ptr<PrintCanvas> openMeasuringCanvas(const DeviceOpenParams& params) override;
    std::unique_ptr<PictureCanvas> openPicture(const DeviceOpenParams& params,
                                               double pixelsPerUnit) override;

    // Qt's page setup dialog on the job properties of a queue (paper size and orientation).
    static bool runPageSetupDialog(const QueueDetails& queue, JobProperties& properties);

private:
    FileNameProvider fileNameProvider_;
    PropertiesEditor propertiesEditor_;
    std::string lastError_;
};

}  // namespace spulora
