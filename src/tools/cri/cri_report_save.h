// Saving a TM-30-20 report page: the save dialog with the level's title and
// the suggested name, the format from the chosen file (a typed extension of
// PNG, TIFF, BMP or JPEG chooses it, otherwise the selected filter does and
// its extension is appended), and the file written whole through a
// temporary file renamed on success, so a failed save leaves nothing
// behind. Every report operation runs under one handler that tells
// input-output and other errors with the report texts.
#pragma once
#include <QDate>
#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>
#include <string>

namespace TM30Report {

enum class ImageFormat { PNG, TIFF, BMP, JPEG };

// The file to write and its format for the path and filter the dialog gave.
struct ChosenFile {
    std::string path;
    ImageFormat format;
};
ChosenFile chooseFormat(const std::string& path, const std::string& filter);

// The dialog's filter: PNG, TIFF, BMP, JPEG in this order.
std::string reportFilter();

// The report texts.
std::string notWritableText(const std::string& name);
std::string tiffNotWrittenText(const std::string& name);
std::string ioExceptionText(const std::string& name);

// An input-output failure while the page is written.
struct ReportIOError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs one report operation from its first panel to the written file:
// an input-output error shows the "(IOException error)" text about the
// chosen file, any other the "(Exception error)" text.
void underReportHandler(const std::function<void(std::string& chosenName)>& operation);

// The save step: dialog, checks and the write. chosenName receives the
// chosen file's name for the handler's message.
void save_TM3018_Report(const QImage& page, int R, const QDate& date, const QString& source, const QString& title,
                        const QString& levelPart, std::string& chosenName);

}  // namespace TM30Report
