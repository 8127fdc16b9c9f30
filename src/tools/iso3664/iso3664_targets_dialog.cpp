#include "tools/iso3664/iso3664_targets_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

#include "app/about_box.h"
#include "app/widgets/number_rules.h"
#include "app/widgets/button_step.h"
#include "app/widgets/window_history.h"
#include "app/exception_text.h"
#include "app/file_types.h"
#include "app/image_save.h"
#include "app/output_fonts.h"
#include "app/report_save.h"
#include "app/screens.h"
#include "app/widgets/layout_fonts.h"
#include "platform/message_service.h"
#include "platform/text_utilities.h"
#include "platform/whole_file.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/iso3664/iso3664_target_drawing.h"

namespace GV = GlobalVariables;

namespace {

QPointer<ISO_Targets>& current() {
    static QPointer<ISO_Targets> dialog;
    return dialog;
}

constexpr int kGreys[3] = {255, 127, 63};
constexpr const char* kSavingHeadline = "(Exception error) An Exception error occured when saving a file.";

std::string notWritableText(const std::string& name) {
    return "The < " + name + " > file may be opened in another program, or access may be restricted.\n"
           "One or more images may NOT be saved!";
}

std::string notSavedText(const std::string& name) { return "ERROR: The < " + name + " > file could not be saved."; }

std::string displayName(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName().toStdString(); }

// A file item can be made for a path whose folder exists and which names no folder.
bool hasFileItem(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return !info.fileName().isEmpty() && info.dir().exists() && !info.isDir();
}

// An existing file must be writable; a new one needs a writable folder.
bool writable(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (info.exists()) return info.isFile() && info.isWritable();
    return QFileInfo(info.absolutePath()).isWritable();
}

// An input-output failure of the road: the not-writable text about its file,
// with the system's reason for a failed write (ReportSave::reasonLine).
struct TargetIOError : std::runtime_error {
    explicit TargetIOError(const std::string& file, std::string reason = {})
        : std::runtime_error(file), reason(std::move(reason)) {}
    std::string reason;
};

// The caret at pos, held within the text as the framework holds it.
void caretAt(TextField& f, int pos) { f.setSelStart(std::clamp(pos, 0, static_cast<int>(f.Text().size()))); }

GV::Integer& preferenceOf(int index) {
    return index == 0 ? GV::PrefISO_MonitorWidth : index == 1 ? GV::PrefISO_MonitorHeight : GV::PrefISO_TargetDiam;
}

}  // namespace

ISO_Targets& ISO_Targets::instance(QWidget* parent) {
    if (!current()) current() = new ISO_Targets(parent);
    return *current();
}

ISO_Targets* ISO_Targets::existing() { return current().data(); }

void ISO_Targets::showModal(QWidget* parent) {
    ISO_Targets& dialog = instance(parent);
    Messages::modal("ISO_Targets", [&dialog] { return dialog.exec(); });
    // Closed or not shown (a test's answer): the next opening starts afresh.
    if (ISO_Targets* d = existing()) {
        current() = nullptr;
        d->deleteLater();
    }
}

ISO_Targets::ISO_Targets(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ISO 12646 targets"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(500, 205);
    const QFont small = LayoutFonts::smallSystem();
    const auto label = [&](QWidget* p, const QString& text, int x, int y, int w, int h, Qt::Alignment a) {
        auto* l = new QLabel(text, p);
        l->setGeometry(x, y, w, h);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setFont(small);
        return l;
    };
    const auto group = [&](const QString& title, int x, int y, int w, int h) {
        auto* g = new QGroupBox(title, this);
        g->setGeometry(x, y, w, h);
        g->setFont(small);
        return g;
    };
    DisplayMessage = label(this,
                           QStringLiteral("Use this dialog to generate 3 files to be used as targets\n"
                                          "for the ISO 12646 uniformity measurements."),
                           10, 8, 480, 36, Qt::AlignHCenter);
    DisplayMessage->setObjectName("DisplayMessage");
    // Children of a group are placed in its frame: window positions minus the group's corner.
    DataSelGroup = group(QStringLiteral("Target parameters"), 10, 47, 245, 143);
    BandwithGroup = group(QStringLiteral("Monitor grid"), 270, 47, 220, 47);
    FileTypeGroup = group(QStringLiteral("Image file type"), 270, 104, 220, 47);
    const QString names[3] = {QStringLiteral("Monitor width:"), QStringLiteral("Monitor height:"),
                              QStringLiteral("Target diameter:")};
    for (int k = 0; k < 3; ++k) {
        const int y = 66 + 29 * k - 47;
        TargetLabel[k] = label(DataSelGroup, names[k], 21 - 10, y, 100, 20, Qt::AlignRight);
        TargetLabel[k + 3] = label(DataSelGroup, QStringLiteral("pixels"), 201 - 10, y, 45, 20, Qt::AlignLeft);
        MonitorDim[k] = new TextField(DataSelGroup);
        MonitorDim[k]->setObjectName(QStringLiteral("MonitorDim%1").arg(k));
        MonitorDim[k]->setEntryRules(NumberRules::wholeNumbers(1, 99999));
        MonitorDim[k]->setGeometry(126 - 10, y, 70, 20);
        MonitorDim[k]->setAlignment(Qt::AlignCenter);
        MonitorDim[k]->setFont(small);
    }
    AssignButton = new QPushButton(QStringLiteral("Assign values for this display"), DataSelGroup);
    AssignButton->setGeometry(35 - 10, 154 - 47, 195, 22);
    AssignButton->setFont(small);
    AssignButton->setAutoDefault(false);
    const auto radio = [&](QGroupBox* g, const QString& text, int x, int y) {
        auto* b = new RadioButton(g);
        b->setText(text);
        b->setGeometry(x - g->x(), y - g->y(), 80, 20);
        b->setFont(small);
        return b;
    };
    GridSelButton[0] = radio(BandwithGroup, QStringLiteral("3 x 3"), 295, 66);
    GridSelButton[1] = radio(BandwithGroup, QStringLiteral("5 x 5"), 390, 66);
    FileTypeButton[0] = radio(FileTypeGroup, QStringLiteral("PNG"), 295, 123);
    FileTypeButton[1] = radio(FileTypeGroup, QStringLiteral("TIFF (RGB)"), 390, 123);
    SaveButton = new QPushButton(QStringLiteral("Save"), this);
    SaveButton->setGeometry(295, 168, 69, 22);
    SaveButton->setFont(LayoutFonts::system());
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(401, 168, 69, 22);
    CancelButton->setFont(LayoutFonts::system());
    CancelButton->setAutoDefault(false);
    QWidget* order[] = {MonitorDim[0],     MonitorDim[1],     MonitorDim[2], AssignButton, GridSelButton[0],
                        GridSelButton[1],  FileTypeButton[0], FileTypeButton[1], SaveButton, CancelButton};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    for (int k = 0; k < 3; ++k) {
        TextField* f = MonitorDim[k];
        connect(f, &TextField::TextChange, this, Errors::guardedSlot([this, k] { MonitorDim_TextChange(k); }));
        connect(f, &TextField::GotFocus, this, Errors::guardedSlot([this, k] { MonitorDim_GotFocus(k); }));
        connect(f, &TextField::LostFocus, this, Errors::guardedSlot([this, k] { MonitorDim_LostFocus(k); }));
    }
    ButtonStep::onClick(AssignButton, [this] { AssignButton_Action(); });
    for (int k = 0; k < 2; ++k)
        connect(FileTypeButton[k], &RadioButton::Action, this,
                Errors::guardedSlot([this, k] { FileTypeButton_Action(k); }));
    connect(SaveButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { SaveButton_Action(); }));
    connect(CancelButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { CancelButton_Action(); }));
    // Over the middle of the calling window, whose screen Assign then reads.
    if (parent) move(parent->geometry().center() - QPoint(width() / 2, height() / 2));
    for (int k = 0; k < 3; ++k) MonitorDim_Open(k);
    // An undo or a redo puts the boxes and buttons back; the sizes and the
    // file type kept in the preferences follow them.
    WindowHistory::of(this).setWindowState([] { return QVariant(); }, [this](const QVariant&) {
        for (int k = 0; k < 3; ++k) preferenceOf(k) = std::max<long long>(1, MonitorDim[k]->Text().toLongLong());
        GV::PrefISO_TargetFileType = FileTypeButton[FileTypeButton[1]->Value() ? 1 : 0]->text().toStdString();
    });
}

void ISO_Targets::MonitorDim_Open(int index) {
    GridSelButton[GV::PrefISO_GridSelect != 0 ? 1 : 0]->setValue(true);
    // Selecting a file type stores its caption, which is the stored one already.
    FileTypeButton[GV::PrefISO_TargetFileType == "TIFF (RGB)" ? 1 : 0]->setValue(true);
    const GV::Integer stored = preferenceOf(index);
    if (stored != 0)
        MonitorDim[index]->setText(QString::number(stored));
    else
        AssignButton_Action();
}

// The person's text stays as typed, the size it gives stored (at least 1,
// which the box writes when the editing ends); a text the program writes is cleaned.
void ISO_Targets::MonitorDim_TextChange(int index) {
    TextField& f = *MonitorDim[index];
    if (f.isModified()) {
        preferenceOf(index) = std::max<long long>(1, f.Text().toLongLong());
        return;
    }
    const int p = f.SelStart();
    bool carriageReturn = false;
    const std::string text = f.Text().toStdString();
    const std::string t = GV::clean_PosInteger(text, carriageReturn);
    int q = p;
    if (t.size() < text.size()) {
        f.setText(QString::fromStdString(t));
        q = p - 1;
    }
    // At most six significant digits matter: anything longer is above 99999.
    const std::size_t firstDigit = std::min(t.find_first_not_of('0'), t.size());
    const std::string significant = t.substr(firstDigit);
    if (significant.empty()) {
        f.setText(QStringLiteral("1"));
        f.setSelStart(0);
        f.setSelLength(2);
    } else if (significant.size() > 5 || std::stoi(significant) > 99999) {
        f.setText(QStringLiteral("99999"));
        caretAt(f, 5);
    } else {
        f.setText(QString::fromStdString(significant));
        caretAt(f, q);
    }
    preferenceOf(index) = f.Text().toLongLong();
}

// Selected when the person enters the field, not when the focus comes back
// from a menu, a popup or another window, where the person's caret stays.
void ISO_Targets::MonitorDim_GotFocus(int index) {
    if (!MonitorDim[index]->personEntered()) return;
    MonitorDim[index]->setSelStart(0);
    MonitorDim[index]->setSelLength(4);
}

void ISO_Targets::MonitorDim_LostFocus(int index) {
    if (!MonitorDim[index]->personLeft()) return;
    caretAt(*MonitorDim[index], 5);
    MonitorDim[index]->setSelLength(0);
}

// The screen under the dialog's left edge (the last one that holds it), in
// device pixels, as the images are shown pixel for pixel.
void ISO_Targets::AssignButton_Action() {
    const std::vector<Screens::Screen> screens = Screens::list();
    const auto fill = [this](const Screens::Screen& s) {
        MonitorDim[0]->setText(QString::number(s.pixelWidth));
        MonitorDim[1]->setText(QString::number(s.pixelHeight));
        MonitorDim[2]->setText(QString::number(s.pixelHeight / 6));
    };
    if (screens.size() == 1) {
        fill(screens.front());
        return;
    }
    const int left = geometry().x();
    for (const Screens::Screen& s : screens)
        if (s.left <= left && left < s.left + s.width) fill(s);
}

void ISO_Targets::FileTypeButton_Action(int index) {
    GV::PrefISO_TargetFileType = FileTypeButton[index]->text().toStdString();
}

QImage ISO_Targets::drawTarget(int grey) const {
    const ISOTargets::Size size{static_cast<int>(std::clamp<GV::Integer>(GV::PrefISO_MonitorWidth, 0, 99999)),
                                static_cast<int>(std::clamp<GV::Integer>(GV::PrefISO_MonitorHeight, 0, 99999)),
                                static_cast<int>(std::clamp<GV::Integer>(GV::PrefISO_TargetDiam, 0, 99999)),
                                GridSelButton[1]->Value()};
    return ISOTargets::drawTarget(size, grey, OutputFonts::system(13), QString::fromUtf8(About::kWebAddress));
}

std::string ISO_Targets::basePath(const std::string& chosen) {
    const QString c = QString::fromStdString(chosen);
    if (c.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || c.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive))
        return c.left(c.size() - 4).toStdString();
    return chosen;
}

std::vector<std::string> ISO_Targets::targetFiles(const std::string& chosen, const std::string& extension) {
    std::vector<std::string> files;
    for (const int grey : kGreys) files.push_back(basePath(chosen) + ISOTargets::colourSuffix(grey) + extension);
    return files;
}

void ISO_Targets::SaveButton_Action() {
    const bool png = FileTypeButton[0]->Value();
    const FileType& type = png ? FileTypes::PNG() : FileTypes::TIF();
    const ISOTargets::Size size{static_cast<int>(GV::PrefISO_MonitorWidth), static_cast<int>(GV::PrefISO_MonitorHeight),
                                0, GridSelButton[1]->Value()};
    // The dialog asks about the three files named after the chosen one, not about that one.
    Messages::SaveNaming naming;
    naming.files = [extension = type.extension](const std::string& path) { return targetFiles(path, extension); };
    const std::string chosen = Messages::saveFile(windowTitle().toStdString(), {},
                                                  ISOTargets::baseName(size) + type.extension,
                                                  FileTypes::qtFilter(type.displayName), naming);
    if (chosen.empty()) return;
    std::string handled = displayName(chosen);
    try {
        saveImages(chosen, handled);
    } catch (const TargetIOError& e) {
        Messages::show(notWritableText(handled) + e.reason);
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport(kSavingHeadline, e));
    }
}

// The three images at the base path; a failure of the road throws.
void ISO_Targets::saveImages(const std::string& chosenPath, std::string& handled) {
    const bool png = FileTypeButton[0]->Value();
    const std::string extension = png ? FileTypes::PNG().extension : FileTypes::TIF().extension;
    NoDialogPath = basePath(chosenPath);
    const ISOTargets::Size size{static_cast<int>(GV::PrefISO_MonitorWidth), static_cast<int>(GV::PrefISO_MonitorHeight),
                                0, GridSelButton[1]->Value()};
    const std::vector<std::string> destinations = targetFiles(chosenPath, extension);
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        const int grey = kGreys[i];
        const QImage picture = drawTarget(grey);
        const std::string& destination = destinations[i];
        handled = displayName(destination);
        if (!hasFileItem(destination)) {
            handled = destination;
            throw TargetIOError(destination);
        }
        if (!writable(destination)) throw TargetIOError(destination, ReportSave::refusalLine(destination));
        if (png) {
            const std::string bytes = ImageSave::encode(picture, destination);
            if (bytes.empty()) throw std::runtime_error("The image could not be encoded as PNG.");
            try {
                Files::writeWhole(destination, bytes);
            } catch (const Files::WriteError& e) {
                throw TargetIOError(destination, ReportSave::reasonLine(e));
            }
            continue;
        }
        ImageSave::Options options;
        options.tiffRowStrips = true;
        options.tiffDescription = ISOTargets::baseName(size) + ISOTargets::colourSuffix(grey);
        options.tiffSoftware = "Orvanel Velquor Version " + std::string(Build::versionString);
        QImage at72 = picture;
        at72.setDotsPerMeterX(2835);  // 72 dots per inch
        at72.setDotsPerMeterY(2835);
        ImageSave::TiffFailure failure = ImageSave::TiffFailure::None;
        const std::string bytes = ImageSave::encode(at72, destination, options, &failure);
        // A TIFF that cannot be created or written is told; the next image follows.
        if (failure == ImageSave::TiffFailure::NotWritten || (bytes.empty() && failure == ImageSave::TiffFailure::None)) {
            Messages::show(notSavedText(handled));
            continue;
        }
        try {
            if (failure == ImageSave::TiffFailure::NotCreated) throw Files::WriteError("not created", 0);
            Files::writeWhole(destination, bytes);
        } catch (const Files::WriteError& e) {
            Messages::show(notWritableText(handled) + ReportSave::reasonLine(e));
        }
    }
}

void ISO_Targets::CancelButton_Action() { close(); }
