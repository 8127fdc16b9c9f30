#include "tools/mi/mi_import_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <optional>

#include "app/desktop.h"
#include "app/load_progress.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/list_box.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

namespace GV = GlobalVariables;

namespace {

MIimport* current = nullptr;

QLabel* label(QWidget* parent, const QString& text, QRect at, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFont(LayoutFonts::smallSystem());
    return l;
}

QColor rgb(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

MIimport* MIimport::existing() { return current; }

MIimport::MIimport(MI& window) : MIimport(window, nullptr) {}

MIimport::MIimport(MI& window, std::unique_ptr<LoadProgress> progress)
    : QDialog(nullptr), mi_(window), progress_(std::move(progress)) {
    current = this;
    setWindowTitle(QStringLiteral("MI input spectrum selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(600, 385);
    setModal(true);

    const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft;
    FieldLabel.add(0, label(this, QStringLiteral("File name:"), {10, 10, 130, 20}, right));
    FileInfo.add(0, label(this, QStringLiteral("file name"), {145, 10, 455, 20}, left));
    FieldLabel.add(1, label(this, QStringLiteral("Number of spectrums:"), {10, 35, 130, 20}, right));
    FileInfo.add(1, label(this, QStringLiteral("9999"), {145, 35, 50, 20}, left));
    FieldLabel.add(2, label(this, QStringLiteral("Measurement Conditions in file:"), {335, 35, 190, 20}, right));
    FileInfo.add(2, label(this, QStringLiteral("M0-M1-M2"), {530, 35, 70, 20}, left));

    SampleSelect = new ListBox(8, this);
    SampleSelect->setGeometry(20, 70, 560, 210);
    AccessibleNames::setName(SampleSelect, QStringLiteral("Spectra"));

    DisplayMessage = label(this,
                           QStringLiteral("Assign a spectrum to a REFERENCE (Ref-Mx) or SAMPLE (Sam-Mx).\n"
                                          "Note: The available 'Measurement Conditions' depend on the connected "
                                          "instrument capabilities.\n"
                                          "Hint: Unconnect an instrument or select a colorimeter to enable file "
                                          "input for all Measurement Conditions."),
                           {5, 288, 590, 50}, Qt::AlignHCenter);
    DisplayMessage->setWordWrap(true);
    DisplayMessage->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(430, 350, 69, 22);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(511, 350, 69, 22);
    for (QPushButton* b : {OKButton, CancelButton}) b->setFont(LayoutFonts::system());
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });

    SampleSelect_Open();
    Event_Open();
}

MIimport::~MIimport() {
    if (current == this) current = nullptr;
}

void MIimport::SampleSelect_Open() {
    ListBox& l = *SampleSelect;
    l.setFont(LayoutFonts::smallSystem());
    l.horizontalHeader()->setFont(LayoutFonts::smallSystem());
    const char* headings[] = {"#", "Name", "Ref-M0", "Ref-M1", "Ref-M2", "Sam-M0", "Sam-M1", "Sam-M2"};
    for (int c = 0; c < 8; ++c) l.setHeading(c, QString::fromLatin1(headings[c]));
    setNumberColumnWidth(35);
    for (int c = 2; c < 8; ++c) {
        l.setColumnWidthPx(c, 58);
        l.setColumnType(c, ListBox::TypeCheckbox);
        l.setColumnAlignment(c, Qt::AlignHCenter);
    }
    l.setColumnAlignment(0, Qt::AlignHCenter);
    l.setColumnAlignment(1, Qt::AlignLeft);
    l.setDefaultRowHeight(15);
    l.setShowGrid(true);
    l.setSortingEnabled(false);
    l.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l.CellBackgroundPaint = [this](QPainter& g, int r, int c) { return SampleSelect_CellBackgroundPaint(g, r, c); };
    l.CellClick = [this](int r, int c, int x, int y) { return SampleSelect_CellClick(r, c, x, y); };
}

void MIimport::Event_Open() {
    std::array<bool, 3> enabled{}, chosen{};
    for (int c = 0; c < 3; ++c) {
        enabled[c] = mi_.MeasCondButton[c]->isEnabled();
        chosen[c] = mi_.MeasCondButton[c]->Value();
    }
    choice.open(enabled, chosen);
    FileInfo[0]->setText(QString::fromStdString(mi_.MeasFileName));
    const int count = static_cast<int>(GV::Sample_spectrumArray.cols());
    FileInfo[1]->setText(QString::number(count));
    FileInfo[2]->setText(QString::fromStdString(MiImport::conditionText(GV::MeasCondTag)));
    FileInfo[2]->setStyleSheet(
        QStringLiteral("color: %1;").arg(rgb(MiImport::conditionColour(GV::MeasCondTag)).name()));
    // A file of very many spectra takes a while to list: with progress, and
    // Cancel gives the import up before the dialog opens. The import's
    // progress goes on, its clock running, so that the person sees it a
    // second after the file's choice whichever step runs then; it closes as
    // the listing ends, before the dialog opens.
    const QString label = QStringLiteral("Listing the spectra of < %1 >…").arg(FileInfo[0]->text());
    const std::unique_ptr<LoadProgress> owned = std::move(progress_);
    std::optional<LoadProgress> own;
    if (owned) owned->next(label, count);
    else own.emplace(&mi_, label, count);
    LoadProgress& progress = owned ? *owned : *own;
    // A listing of 10,000 spectra and more shows its row numbers whole.
    setNumberColumnWidth(std::max(35, SampleSelect->numberWidth(count)));
    for (int r = 0; r < count; ++r) {
        if (!progress.advance(r)) {
            listingCancelled_ = true;
            mi_.MI_importCancel = true;
            return;
        }
        SampleSelect->AddRow({QString::number(r + 1), QString::fromStdString(MiImport::rowName(GV::Sample_NameArray, r))});
    }
}

// The "#" column's width; the name column takes the rest, beside the scroll bar.
void MIimport::setNumberColumnWidth(int width) {
    ListBox& l = *SampleSelect;
    l.setColumnWidthPx(0, width);
    l.setColumnWidthPx(1, 560 - width - 6 * 58 - 2 * l.frameWidth() - 16);
}

bool MIimport::SampleSelect_CellBackgroundPaint(QPainter& g, int row, int column) {
    if (column < 2 || row >= SampleSelect->ListCount()) return false;
    g.fillRect(g.clipBoundingRect(), rgb(choice.cellColour(row, column - 2)));
    return true;
}

bool MIimport::SampleSelect_CellClick(int row, int column, int, int) {
    const int k = column - 2;
    if (column < 2 || row < 0 || row >= SampleSelect->ListCount()) return true;
    const int before = choice.columnChecked[k];
    if (!choice.click(row, k)) return true;
    if (before != -1) SampleSelect->setCellCheck(before, column, false);
    showChecks(k);
    return true;
}

void MIimport::showChecks(int k) {
    const int column = k + 2;
    if (choice.columnChecked[k] != -1) SampleSelect->setCellCheck(choice.columnChecked[k], column, true);
    SampleSelect->viewport()->update();  // the column's colours follow the check
}

void MIimport::OKButton_Action() {
    if (!choice.anyChecked()) {
        Desktop::beep();
        if (Messages::ask(Messages::Icon::Caution, "No spectrum was selected! Click 'Continue' to make a selection.",
                          "Click 'Cancel' to close the 'MI input spectrum selection' dialog.", {"Continue", "Cancel"},
                          0, 1) == 0)
            return;
        CancelButton_Action();
        return;
    }
    mi_.MI_importCancel = false;
    mi_.applyImportChoice(choice);
    done(QDialog::Accepted);
}

void MIimport::CancelButton_Action() {
    mi_.MI_importCancel = true;
    done(QDialog::Rejected);
}

void MIimport::reject() {
    // The close box and Escape give the import up like Cancel.
    CancelButton_Action();
}
