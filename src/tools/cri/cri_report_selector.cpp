#include "tools/cri/cri_report_selector.h"

#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTime>

#include "app/exception_text.h"
#include "app/pictures.h"
#include "app/quote_filter.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/button_step.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"

void ReportCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();  // the press is consumed
    emit pressed();
}

namespace {

template <class W>
W* placed(W* w, const char* name, int index, QRect geometry, const QFont& font) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(name).arg(index));
    w->setGeometry(geometry);
    w->setFont(font);
    return w;
}

}  // namespace

CRI_TM3018reports::CRI_TM3018reports(bool& reportCancel, std::function<std::optional<QString>()> firstTickedName,
                                     QWidget* parent)
    : QDialog(parent), reportCancel_(reportCancel), firstTickedName_(std::move(firstTickedName)) {
    setWindowTitle(QStringLiteral("TM-30-20 report selector"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(580, 475);
    setAttribute(Qt::WA_DeleteOnClose, false);
    createControls();
    ReportStyleButton_Open(0);
    ReportDpiButton_Open(0);
    ShowPerformanceBox_Open();
    Event_Open();
}

void CRI_TM3018reports::createControls() {
    const QFont small = LayoutFonts::smallSystem(), system = LayoutFonts::system();
    InstructionLabel = placed(new QLabel(this), "InstructionLabel", -1, {20, 168, 540, 36}, small);
    InstructionLabel->setText(QStringLiteral("Use this form to fill the following data fields of the\n"
                                             "\"IES TM-30-20 Color Rendition Report\""));
    InstructionLabel->setAlignment(Qt::AlignCenter);
    InstructionLabel->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    OKbutton = placed(new QPushButton(QStringLiteral("OK"), this), "OKbutton", -1, {383, 438, 80, 22}, system);
    OKbutton->setDefault(true);
    ClearButton = placed(new QPushButton(QStringLiteral("Reset data"), this), "ClearButton", -1, {19, 438, 80, 22}, system);
    ClearButton->setAutoDefault(false);

    struct Field {
        int index;
        const char* caption;
        QRect label, field;
    };
    const Field fields[] = {{0, "Source:", {5, 215, 60, 20}, {70, 214, 180, 22}},
                            {1, "Date:", {5, 247, 60, 20}, {70, 246, 180, 22}},
                            {2, "Manufacturer:", {285, 215, 80, 20}, {370, 214, 180, 22}},
                            {3, "Model:", {285, 247, 80, 20}, {370, 246, 180, 22}},
                            {4, "Time:", {5, 279, 60, 20}, {70, 278, 180, 22}}};
    const auto label = [&](int index, const char* caption, QRect g) {
        QLabel* l = FormLabel.add(index, placed(new QLabel(QString::fromUtf8(caption), this), "FormLabel", index, g, small));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    label(5, "Notes:", {5, 311, 60, 20});
    for (const Field& f : fields) {
        label(f.index, f.caption, f.label);
        TextField* e = DataField.add(f.index, placed(new TextField(this), "DataField", f.index, f.field, small));
        e->installEventFilter(this);
        connect(e, &TextField::TextChange, this, Errors::guardedSlot([this, i = f.index] { DataField_TextChange(i); }));
        // A straight double quote is refused with the message, the text and caret kept.
        TextField::EntryRules rules;
        rules.accept = e->refusing(QStringLiteral("\""), [this, e] { refused(e); });
        e->setEntryRules(std::move(rules));
    }
    MsgLabel = placed(new RefusalNote(QStringLiteral("The straight double quote ( \" ) is not accepted!"), this), "MsgLabel",
                      -1, {106, 439, 270, 20}, small);
    MsgLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    MsgLabel->setAlignment(Qt::AlignCenter);
    NotesArea = placed(new TextArea(this), "NotesArea", -1, {70, 310, 316, 110}, small);
    NotesArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    NotesArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NotesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NotesArea->installEventFilter(this);
    NotesArea->setRefused(QStringLiteral("\""), [this] { refused(NotesArea); });
    connect(NotesArea, &TextArea::TextChange, this, Errors::guardedSlot([this] { NotesArea_TextChange(); }));
    PushButton1 = placed(new QPushButton(QStringLiteral("Cancel"), this), "PushButton1", -1, {481, 438, 80, 22}, system);
    PushButton1->setAutoDefault(false);
    Separator1 = placed(new QFrame(this), "Separator1", -1, {30, 155, 520, 4}, small);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    const struct {
        const char* caption;
        QRect button, canvas;
        Pictures::Picture (*picture)();
    } levels[] = {{"Simple", {30, 15, 65, 20}, {95, 15, 47, 52}, &Pictures::TM3018_SimpleReport},
                  {"Intermediate", {30, 93, 100, 20}, {130, 93, 99, 52}, &Pictures::TM3018_IntermediateReport},
                  {"Full", {250, 15, 50, 20}, {300, 15, 101, 130}, &Pictures::TM3018_FullReport}};
    for (int i = 0; i < 3; ++i) {
        RadioButton* b =
            ReportStyleButton.add(i, placed(new RadioButton(this), "ReportStyleButton", i, levels[i].button, small));
        b->setText(QString::fromLatin1(levels[i].caption));
    }
    ResolutionGroupBox = placed(new QGroupBox(QStringLiteral("Resolution"), this), "ResolutionGroupBox", -1,
                                {460, 15, 90, 126}, small);
    for (int i = 0; i < 4; ++i) {
        RadioButton* b = ReportDpiButton.add(i, placed(new RadioButton(ResolutionGroupBox), "ReportDpiButton", i,
                                                       {475 - 460, 34 + 26 * i - 15, 70, 26}, small));
        b->setText(QStringLiteral("%1 dpi").arg(kResolutions[i]));
    }
    for (int i = 0; i < 3; ++i) {
        ReportCanvas* c = ReportCanvasArray.add(i, placed(new ReportCanvas(this), "ReportCanvas", i, levels[i].canvas, small));
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (const auto picture = levels[i].picture()) c->setPixmap(QPixmap::fromImage(*picture));
        connect(c, &ReportCanvas::pressed, this, Errors::guardedSlot([this, i] { ReportCanvas_MouseDown(i); }));
    }
    ShowPerformanceBox = placed(new CheckBox(this), "ShowPerformanceBox", -1, {370, 278, 200, 20}, small);
    ShowPerformanceBox->setText(QStringLiteral("Show \"Px | Vx | Fx\" performance"));
    // Construction state: Simple, 150 dpi, performance shown.
    ReportStyleButton[0]->setValue(true);
    ReportDpiButton[1]->setValue(true);
    ShowPerformanceBox->setValue(true);
    for (int i = 0; i < 3; ++i)
        connect(ReportStyleButton[i], &RadioButton::Action, this,
                Errors::guardedSlot([this, i] { ReportStyleButton_Action(i); }));
    for (int i = 0; i < 4; ++i)
        connect(ReportDpiButton[i], &RadioButton::Action, this,
                Errors::guardedSlot([this, i] { ReportDpiButton_Action(i); }));
    connect(ShowPerformanceBox, &CheckBox::Action, this, Errors::guardedSlot([this] { ShowPerformanceBox_Action(); }));
    connect(OKbutton, &QPushButton::clicked, this, Errors::guardedSlot([this] { OKbutton_Action(); }));
    ButtonStep::onClick(ClearButton, [this] { ClearButton_Action(); });
    // An undo or a redo puts the buttons back; the choices stored at once follow them.
    WindowHistory::of(this).setWindowState([] { return QVariant(); }, [this](const QVariant&) {
        for (int i = 0; i < 3; ++i)
            if (ReportStyleButton[i]->Value()) ReportStyleButton_Action(i);
        for (int i = 0; i < 4; ++i)
            if (ReportDpiButton[i]->Value()) ReportDpiButton_Action(i);
        ShowPerformanceBox_Action();
    });
    connect(PushButton1, &QPushButton::clicked, this, Errors::guardedSlot([this] { PushButton1_Action(); }));

    // Tab: the buttons, the levels, the resolutions, Reset, then the fields
    // down the left column and down the right one, the box and the notes.
    QWidget* order[] = {OKbutton,           PushButton1,        ReportStyleButton[0], ReportStyleButton[1],
                        ReportStyleButton[2], ReportDpiButton[0], ReportDpiButton[1],   ReportDpiButton[2],
                        ReportDpiButton[3], ClearButton,        DataField[0],         DataField[1],
                        DataField[4],       DataField[2],       DataField[3],         ShowPerformanceBox,
                        NotesArea};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---- Opening ----

void CRI_TM3018reports::ReportStyleButton_Open(int index) {
    if (index != 0) return;
    const std::string& level = GlobalVariables::PrefCRI_TM3018report;
    const int chosen = level == "Full" ? 2 : level == "Intermediate" ? 1 : 0;
    ReportStyleButton[chosen]->setValue(true);
    ReportStyleButton_Action(chosen);
}

void CRI_TM3018reports::ReportDpiButton_Open(int index) {
    if (index != 0) return;
    const int r = GlobalVariables::PrefCRI_RptResolution;
    const int chosen = r == 96 ? 0 : r == 300 ? 2 : r == 600 ? 3 : 1;
    ReportDpiButton[chosen]->setValue(true);
    ReportDpiButton_Action(chosen);
}

void CRI_TM3018reports::ShowPerformanceBox_Open() {
    ShowPerformanceBox->setValue(GlobalVariables::PrefCRI_RptShowPerf != "0");
    ShowPerformanceBox_Action();
}

void CRI_TM3018reports::setDateTimeSource() {
    const QDate date = QDate::currentDate();
    const QTime time = QTime::currentTime();
    if (firstTickedName_)
        if (const auto name = firstTickedName_()) DataField[0]->setText(*name);
    DataField[1]->setText(date.toString(Qt::ISODate));
    DataField[4]->setText(QLocale::system().toString(time, QLocale::ShortFormat));
}

void CRI_TM3018reports::Event_Open() {
    using namespace GlobalVariables;
    setDateTimeSource();
    DataField[2]->setText(QString::fromStdString(PrefCRI_RptManufacturer));
    DataField[3]->setText(QString::fromStdString(PrefCRI_RptModel));
    NotesArea->setText(QString::fromStdString(PrefCRI_RptNotes));
}

// ---- Choices, stored at once ----

void CRI_TM3018reports::ReportStyleButton_Action(int index) {
    GlobalVariables::PrefCRI_TM3018report = ReportStyleButton[index]->text().toStdString();
}

void CRI_TM3018reports::ReportDpiButton_Action(int index) { GlobalVariables::PrefCRI_RptResolution = kResolutions[index]; }

// A thumbnail chooses its level as its button does: a step of the dialog's history.
void CRI_TM3018reports::ReportCanvas_MouseDown(int index) {
    WindowHistory::of(this).step(ReportStyleButton[index], [&] { ReportStyleButton[index]->setValue(true); });
}

void CRI_TM3018reports::ShowPerformanceBox_Action() {
    GlobalVariables::PrefCRI_RptShowPerf = ShowPerformanceBox->Value() ? "1" : "0";
}

// ---- Quote filter ----

void CRI_TM3018reports::refused(QWidget* box) { MsgLabel->refuse(box); }

namespace {

// A text the dialog itself wrote (a ticked row's name, a stored text) loses
// its quotes, the caret kept where it was less the characters removed; a
// typed or pasted quote never goes in (the fields' and the notes' refusal).
template <class Box>
bool removeQuotes(Box& box) {
    const auto r = QuoteFilter::apply(box.Text(), box.cursorPosition());
    if (r.removed == 0) return false;
    box.setText(r.text);
    box.setCursorPosition(r.caret);
    return true;
}

}  // namespace

void CRI_TM3018reports::DataField_TextChange(int index) {
    if (removeQuotes(*DataField[index])) refused(DataField[index]);
}

void CRI_TM3018reports::NotesArea_TextChange() {
    if (removeQuotes(*NotesArea)) refused(NotesArea);
}

void CRI_TM3018reports::FieldLostFocus() { MsgLabel->hide(); }

bool CRI_TM3018reports::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) FieldLostFocus();
    return QDialog::eventFilter(watched, event);
}

// ---- Buttons ----

void CRI_TM3018reports::ClearButton_Action() {
    setDateTimeSource();
    DataField[2]->setText(QString());
    DataField[3]->setText(QString());
    NotesArea->setText(QString());
}

void CRI_TM3018reports::OKbutton_Action() {
    using namespace GlobalVariables;
    PrefCRI_RptSource = DataField[0]->text().toStdString();
    PrefCRI_RptDate = DataField[1]->text().toStdString();
    PrefCRI_RptTime = DataField[4]->text().toStdString();
    PrefCRI_RptManufacturer = DataField[2]->text().toStdString();
    PrefCRI_RptModel = DataField[3]->text().toStdString();
    PrefCRI_RptNotes = NotesArea->Text().toStdString();
    accept();
}

void CRI_TM3018reports::PushButton1_Action() {
    reportCancel_ = true;
    QDialog::reject();
}

void CRI_TM3018reports::reject() { PushButton1_Action(); }
