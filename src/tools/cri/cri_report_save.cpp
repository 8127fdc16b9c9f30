#include "tools/cri/cri_report_save.h"

#include <QFileInfo>
#include <filesystem>

#include "app/exception_text.h"
#include "app/file_types.h"
#include "app/image_save.h"
#include "app/report_save.h"
#include "platform/message_service.h"
#include "platform/whole_file.h"
#include "tools/cri/cri_report_pages.h"

namespace TM30Report {

namespace fs = std::filesystem;

namespace {

const char* const kNotSaved = "\nThe report image was NOT saved!";

struct FormatInfo {
    ImageFormat format;
    const char* extension;
};
constexpr FormatInfo kFormats[] = {{ImageFormat::PNG, ".png"}, {ImageFormat::TIFF, ".tif"},
                                   {ImageFormat::BMP, ".bmp"}, {ImageFormat::JPEG, ".jpg"}};

std::optional<ImageFormat> formatOfExtension(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == QLatin1String("png")) return ImageFormat::PNG;
    if (s == QLatin1String("tif") || s == QLatin1String("tiff")) return ImageFormat::TIFF;
    if (s == QLatin1String("bmp")) return ImageFormat::BMP;
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) return ImageFormat::JPEG;
    return std::nullopt;
}

const char* extensionOf(ImageFormat f) {
    for (const auto& i : kFormats)
        if (i.format == f) return i.extension;
    return ".jpg";
}

}  // namespace

std::string reportFilter() {
    return FileTypes::qtFilter(FileTypes::PNG().displayName + ";" + FileTypes::TIF().displayName + ";" +
                               FileTypes::BMP().displayName + ";" + FileTypes::JPG().displayName);
}

ChosenFile chooseFormat(const std::string& path, const std::string& filter) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    if (const auto typed = formatOfExtension(suffix)) return {path, *typed};
    // The filter's "(*.ext)" names the format; without one, JPEG as for any other type.
    ImageFormat format = ImageFormat::JPEG;
    const QString f = QString::fromStdString(filter);
    const int star = f.lastIndexOf(QLatin1String("*."));
    if (star >= 0) {
        const QString ext = f.mid(star + 2).section(QChar(')'), 0, 0).section(QChar(' '), 0, 0);
        if (const auto chosen = formatOfExtension(ext)) format = *chosen;
    }
    return {path + extensionOf(format), format};
}

std::string notWritableText(const std::string& name) {
    return "(IO error) The < " + name + " > file may be opened in another program, or access may be restricted." +
           kNotSaved;
}

std::string tiffNotWrittenText(const std::string& name) {
    return "(IO error) The < " + name + " > file cannot be written in TIFF format." + std::string(kNotSaved);
}

std::string ioExceptionText(const std::string& name) {
    return "(IOException error) The < " + name +
           " > file may be opened in another program, or access may be restricted." + kNotSaved;
}

void underReportHandler(const std::function<void(std::string& chosenName)>& operation) {
    std::string chosenName;
    try {
        operation(chosenName);
    } catch (const ReportIOError&) {
        Errors::showReport(ioExceptionText(chosenName));
    } catch (const Files::WriteError& e) {
        Errors::showReport(ioExceptionText(chosenName) + ReportSave::reasonLine(e));
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
    } catch (...) {
        Errors::showReport(Errors::unknownExceptionReport("(Exception error) An Exception error occured when saving the file."));
    }
}

void save_TM3018_Report(const QImage& page, int R, const QDate& date, const QString& source, const QString& title,
                        const QString& levelPart, std::string& chosenName) {
    const QString suggested = suggestedName(source, date.toString(Qt::ISODate), levelPart, R);
    // The dialog asks about the file of the format's extension that is written.
    Messages::SaveNaming naming;
    naming.name = [](const std::string& path, const std::string& filter) { return chooseFormat(path, filter).path; };
    const Messages::SaveChoice choice = Messages::saveFileAndFilter(
        title.toStdString(), "Select a file format", "", suggested.toStdString(), reportFilter(), naming);
    if (choice.path.empty()) return;
    const ChosenFile file = chooseFormat(choice.path, choice.filter);  // the name stays, the format is read
    chosenName = fs::path(file.path).filename().string();
    if (!ReportSave::writableTarget(file.path)) {
        Messages::show(notWritableText(chosenName) + ReportSave::refusalLine(file.path));
        return;
    }
    ImageSave::Options options;
    options.jpegQuality = 100;
    options.tiffRowStrips = true;
    ImageSave::TiffFailure tiff = ImageSave::TiffFailure::None;
    const std::string bytes = ImageSave::encode(page, file.path, options, &tiff);
    if (bytes.empty()) {
        if (tiff == ImageSave::TiffFailure::NotWritten) {
            Messages::show(tiffNotWrittenText(chosenName));
            return;
        }
        if (tiff == ImageSave::TiffFailure::NotCreated) {
            Messages::show(notWritableText(chosenName));
            return;
        }
        throw ReportIOError("The image could not be encoded.");
    }
    Files::writeWhole(file.path, bytes);
}

}  // namespace TM30Report
