#include "tools/customspace/custom_illuminant.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

#include "app/paused_dialog.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/fixed_background.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/number_rules.h"
#include "app/widgets/window_history.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/white_points.h"

namespace GV = GlobalVariables;

namespace CustomSpace {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kReadOnlyGrey(218, 218, 218);

const char* const kDaylightRange =
    "D series: minimum correlated temperature: 4000 K; maximum correlated temperature: 25000 K.";
const char* const kBlackbodyRange = "Black body: minimum temperature: 1000 K; maximum temperature: 99999 K.";

}  // namespace

CustomIlluminant::CustomIlluminant(SpaceDefine& space) : QDialog(&space), space_(space) {
    setWindowTitle(QStringLiteral("Custom illuminant"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(500, 230);
    setMinimumSize(327, 230);
    setMaximumSize(500, 230);
    FixedBackground::set(*this, QColor(192, 192, 192));
    // The frame is drawn for the layout fonts, not the desktop's: its texts in
    // the small system font, the two buttons in the system font.
    setFont(LayoutFonts::smallSystem());

    const auto label = [this](const char* text, int x, int y, int w, int h, Qt::Alignment a) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, y, w, h);
        l->setAlignment(a | Qt::AlignVCenter);
        StaticText1.push_back(l);
    };
    const auto area = [this](int x, int y, int w, int h) {
        auto* f = new TextField(this);
        f->setGeometry(x, y, w, h);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignCenter);
        f->setBackgroundColor(QColor(192, 192, 192));
        return f;
    };
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setGeometry(184, 200, 69, 20);
    OK->setDefault(true);
    OK->setFont(LayoutFonts::system());
    illuminSel = new PopupMenu(this);
    illuminSel->setGeometry(20, 12, 100, 20);
    label("Temperature:", 125, 12, 95, 20, Qt::AlignRight);
    Kelvin = new TextField(this);
    Kelvin->setObjectName(QStringLiteral("Kelvin"));
    Kelvin->setGeometry(225, 12, 50, 20);
    Kelvin->setLimitText(6);
    Kelvin->setEntryRules(NumberRules::wholeNumbers(
        [this] { return TextField::Limits{0, illuminSel->ListIndex() == kDaylightRow ? 25000.0 : 99999.0}; }));
    Kelvin->setAlignment(Qt::AlignCenter);
    label("kelvin", 280, 12, 45, 20, Qt::AlignLeft);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setGeometry(80, 200, 69, 20);
    Cancel->setAutoDefault(false);
    Cancel->setFont(LayoutFonts::system());
    illuminDesc = area(40, 48, 250, 20);
    const char* xyz[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        label(xyz[i], 95 + 61 * i, 72, 18, 18, Qt::AlignHCenter);
        illuminInfo[std::size_t(i)] = area(76 + 61 * i, 90, 56, 20);
    }
    label("Message:", 40, 116, 60, 20, Qt::AlignLeft);
    Message = new QTextEdit(this);
    Message->setGeometry(40, 136, 250, 50);
    Message->setReadOnly(true);
    Message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Message->setStyleSheet(QStringLiteral("QTextEdit { background: #000000; color: #FFFF80; font-weight: bold; }"));
    Ipatches = new Canvas(this);
    Ipatches->setGeometry(332, 30, 140, 140);
    Ipatches->setFocusPolicy(Qt::NoFocus);
    label("Custom illuminant simulation", 312, 178, 180, 20, Qt::AlignHCenter);
    label("vs D65 (D65 in center)", 312, 194, 180, 20, Qt::AlignHCenter);
    AccessibleNames::setName(illuminSel, QStringLiteral("Illuminant"));
    AccessibleNames::setName(illuminDesc, QStringLiteral("Description"));
    setTabOrder(OK, illuminSel);
    setTabOrder(illuminSel, Kelvin);
    setTabOrder(Kelvin, Cancel);
    setTabOrder(Cancel, illuminDesc);
    setTabOrder(illuminDesc, illuminInfo[0]);
    setTabOrder(illuminInfo[0], illuminInfo[1]);
    setTabOrder(illuminInfo[1], illuminInfo[2]);

    connect(OK, &QPushButton::clicked, this, [this] { OK_Action(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Action(); });
    connect(illuminSel, &PopupMenu::Change, this, [this] { illuminSel_Change(); });
    connect(Kelvin, &TextField::TextChange, this, [this] { Kelvin_TextChange(); });
    connect(Kelvin, &TextField::GotFocus, this, [this] { Kelvin_GotFocus(); });
    connect(Kelvin, &TextField::LostFocus, this, [this] { Kelvin_LostFocus(); });
    connect(illuminDesc, &TextField::LostFocus, this, [this] {
        if (illuminDesc->personLeft()) illuminDesc->setSelLength(0);
    });
    connect(Message, &QTextEdit::textChanged, this, [this] {
        const QSignalBlocker b(Message);  // the alignment is not a text change of its own
        Message->selectAll();
        Message->setAlignment(Qt::AlignCenter);
        QTextCursor c = Message->textCursor();
        c.clearSelection();
        Message->setTextCursor(c);
    });
    Ipatches->Paint = [this](QPainter& g, const QRegion&) { Ipatches_Paint(g); };
    // An undo or redo puts back the temperature and the white's figures
    // quietly: the white that OK writes and the patch follow them.
    connect(&WindowHistory::of(this), &WindowHistory::restored, this, [this] {
        const int r = illuminSel->ListIndex();
        if ((r == kDaylightRow || r == kBlackbodyRow) && !Kelvin->isReadOnly()) temperatureWhite(r);
        Ipatches->update();
    });

    illuminSel_Open();
    Event_Open();
}

// Through the dialogs' one runner, as every dialog: the poll paused (it
// already is, under the space dialog), the dialog watch told, and every way
// out but OK a Cancel, which leaves the space dialog as it was.
int CustomIlluminant::showModal(SpaceDefine& space) {
    const QPointer<CustomIlluminant> dialog = new CustomIlluminant(space);
    const int result = PausedDialog::run("CustomIlluminant", [&dialog] { return dialog ? dialog->exec() : 0; });
    if (dialog) dialog->deleteLater();  // also one that a test's answer never showed
    return result;
}

void CustomIlluminant::Event_Open() {
    move(120, 120);
    for (TextField* f : {illuminDesc, illuminInfo[0], illuminInfo[1], illuminInfo[2]})
        f->setBackgroundColor(kReadOnlyGrey);
}

std::string CustomIlluminant::formatted(double v, const char* mask) const { return space_.numbers().format(v, mask); }

double CustomIlluminant::kelvinValue() const { return space_.numbers().read(Kelvin->text().toStdString()); }

void CustomIlluminant::loadOtherIlluminants() {
    const auto& table = otherIlluminants();
    for (std::size_t r = 0; r < table.size(); ++r) {
        otherIlluminStr[r] = {table[r].name, table[r].description};
        otherIllumin[r] = {table[r].x, table[r].y, 1 - table[r].x - table[r].y};
    }
}

void CustomIlluminant::kelvin2Dseries(double temperature) { White_xyz = daylightWhite(temperature); }
void CustomIlluminant::Blackbody2xyz(double temperature) { White_xyz = blackbodyWhite(temperature); }

void CustomIlluminant::illuminSel_Open() {
    loadOtherIlluminants();
    stdObs2deg();
    for (const auto& row : otherIlluminStr) illuminSel->AddRow(QString::fromStdString(row[0]));
    illuminSel->AddRow(QStringLiteral("D series"));
    illuminSel->AddRow(QStringLiteral("Black body"));

    const std::string desc = space_.illuminDesc[1]->text().toStdString();
    const std::string head = desc.substr(0, 8);
    const char* prefixes[6] = {"Direct n", "Cool Whi", "Broad-ba", "Narrow-b", "D series", "Black bo"};
    int row = kDaylightRow;
    bool matched = false;
    for (int r = 0; r < 6 && !matched; ++r)
        if (head == prefixes[r]) row = r, matched = true;
    illuminSel->setListIndex(row);
    if (!matched) return;
    // The temperature the space dialog's description names.
    std::string t;
    if (row == kDaylightRow && desc.size() > 13) t = desc.substr(10, desc.size() - 13);
    else if (row == kBlackbodyRow && desc.size() > 14) t = desc.substr(12, desc.size() - 14);
    else return;
    Kelvin->setText(QString::fromStdString(formatted(space_.numbers().read(t), "#")));
}

void CustomIlluminant::setKelvinEditable(bool editable) {
    Kelvin->setReadOnly(!editable);
    if (editable) Kelvin->setBackgroundColor(kWhite);
}

void CustomIlluminant::illuminSel_Change() {
    const int r = illuminSel->ListIndex();
    if (r < 0) return;
    if (r < kDaylightRow) {
        illuminDesc->setText(QString::fromStdString(otherIlluminStr[std::size_t(r)][1]));
        Message->setPlainText(QString());
        Kelvin->setReadOnly(true);  // before emptying, so that emptying computes nothing
        Kelvin->setText(QString());
        Kelvin->setBackgroundColor(kReadOnlyGrey);
    } else {
        const bool daylight = r == kDaylightRow;
        setKelvinEditable(true);
        const double v = kelvinValue();
        std::string t;
        if (v == 0) t = daylight ? "9300" : "5500";
        else if (v < (daylight ? 4000 : 1000)) t = daylight ? "4000" : "1000";
        else if (daylight && v > 25000) t = "25000";
        if (!t.empty()) Kelvin->setText(QString::fromStdString(t));
        else t = formatted(v, "#");
        illuminDesc->setText(QString::fromStdString(daylight ? "D series, " + t + " K*" : "Black body, " + t + " K"));
        Message->setPlainText(QString::fromUtf8(daylight ? kDaylightRange : kBlackbodyRange));
        if (daylight) kelvin2Dseries(kelvinValue());
        else Blackbody2xyz(kelvinValue());
        otherIllumin[std::size_t(r)] = White_xyz;
    }
    showWhite(r);
}

void CustomIlluminant::Kelvin_TextChange() {
    if (Kelvin->isReadOnly()) return;
    const int r = illuminSel->ListIndex();
    if (r != kDaylightRow && r != kBlackbodyRow) {
        showWhite(r);
        return;
    }
    const bool daylight = r == kDaylightRow;
    const std::string old = Kelvin->text().toStdString();
    const int caret = Kelvin->cursorPosition();
    std::string clean = old;
    // The person's text stays as typed; a text the program writes is cleaned.
    const int place = Kelvin->isModified() ? 99 : cleanPosInt(clean, 0, daylight ? 25000 : 99999);
    if (Kelvin->isModified()) clean = old;
    if (clean != old) {
        Kelvin->setText(QString::fromStdString(clean));
        Kelvin->setCursorPosition(std::min<int>(place == 99 ? caret : place, int(clean.size())));
    }
    const double minimum = daylight ? 4000 : 1000;
    const std::string shown = kelvinValue() < minimum ? formatted(minimum, "#") : clean;
    temperatureWhite(r);
    illuminDesc->setText(QString::fromStdString(daylight ? "D series, " + shown + " K*" : "Black body, " + shown + " K"));
    showWhite(r);
}

// The white of the temperature in the box (the row's lowest below it), kept for the row.
void CustomIlluminant::temperatureWhite(int row) {
    const bool daylight = row == kDaylightRow;
    const double v = kelvinValue();
    const double minimum = daylight ? 4000 : 1000;
    const double T = v < minimum ? minimum : v;
    if (daylight) kelvin2Dseries(T);
    else Blackbody2xyz(T);
    otherIllumin[std::size_t(row)] = White_xyz;
}

void CustomIlluminant::showWhite(int row) {
    for (std::size_t i = 0; i < 3; ++i)
        illuminInfo[i]->setText(QString::fromStdString(formatted(otherIllumin[std::size_t(row)][i], "#.00000")));
    Ipatches->repaint();
}

// Selected when the person enters the field, not when the focus comes back
// from a menu, a popup or another window, where the person's caret stays.
void CustomIlluminant::Kelvin_GotFocus() {
    if (Kelvin->isReadOnly() || !Kelvin->personEntered()) return;
    Kelvin->selectAll();
}

void CustomIlluminant::Kelvin_LostFocus() {
    if (!Kelvin->personLeft()) return;
    Kelvin->setAlignment(Qt::AlignCenter);
    Kelvin->setSelLength(0);
}

void CustomIlluminant::Ipatches_Paint(QPainter& g) {
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, Ipatches->width() - 1, Ipatches->height() - 1);
    const double x = space_.numbers().read(illuminInfo[0]->text().toStdString());
    const double y = space_.numbers().read(illuminInfo[1]->text().toStdString());
    QColor fill(128, 128, 128);  // a white that cannot be converted shows as neutral grey
    if (y > 0 && std::isfinite(x) && std::isfinite(y)) {
        GV::xyYvector = {x, y, 100, 0};
        GV::xyY2XYZ();
        GV::spaceID = 22;
        GV::XYZ2RGB();
        GV::RGB2RGBprime();
        const auto& c = GV::RGBprime;
        if (std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]))
            fill = QColor(int(std::clamp(c[0], 0.0, 255.0)), int(std::clamp(c[1], 0.0, 255.0)),
                          int(std::clamp(c[2], 0.0, 255.0)));
    }
    g.fillRect(1, 1, Ipatches->width() - 2, Ipatches->height() - 2, fill);
    g.fillRect(35, 35, 70, 70, Qt::white);
}

void CustomIlluminant::OK_Action() {
    if (space_.spaceSel->ListIndex() != kCustomSpaceRow) space_.spaceSel->setListIndex(kCustomSpaceRow);
    space_.illuminSel->setListIndex(kCustomWhiteRow);
    const int k = illuminSel->ListIndex();
    const auto& w = otherIllumin[std::size_t(std::max(k, 0))];
    const std::string x = formatted(w[0], "#.00000"), y = formatted(w[1], "#.00000");
    const std::string z = formatted(1 - space_.numbers().read(x) - space_.numbers().read(y), "#.00000");
    FieldGroup& white = space_.group(Member::White);
    white.write(0, x);
    white.write(1, y);
    white.write(2, z);
    const double T = kelvinValue();
    std::string name;
    if (k >= 0 && k < kDaylightRow) name = otherIlluminStr[std::size_t(k)][0];
    else if (k == kDaylightRow) name = daylightName(T);
    else name = blackbodyName(T);
    space_.illuminDesc[0]->setText(QString::fromStdString(name));
    space_.illuminDesc[1]->setText(illuminDesc->text());
    space_.redrawCIE();
    accept();
}

void CustomIlluminant::Cancel_Action() { reject(); }

void CustomIlluminant::keyPressEvent(QKeyEvent* event) {
    // Return presses OK (the default button); Escape is bound to no button
    // and leaves the dialog up.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace CustomSpace
