#include "tools/iso3664/iso3664_report_form.h"

#include <QCloseEvent>
#include <QPointer>

#include "app/exception_text.h"
#include "app/quote_filter.h"
#include "app/widgets/button_step.h"
#include "app/widgets/layout_fonts.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;

namespace {

struct Row {
    const char* label;
    const char* field;
    int width;
    std::string* stored;
};

struct Form {
    const char* modalName;
    const char* reportName;
    std::array<Row, 7> rows;
};

const Form& formOf(ISOReportForm::Kind kind) {
    static const Form print{"ISO_FormPrint",
                            "\"ISO 3664 Test Report: Prints / Transparencies\"",
                            {{{"Customer:", "CustField", 350, &GV::PrefISO_RptCustomer},
                              {"Test location:", "LocationField", 220, &GV::PrefISO_RptLocation},
                              {"Lightbooth (brand, model, S/N):", "LightboothField", 350, &GV::PrefISO_RptLightbooth},
                              {"Lamp(s) (brand, type):", "LampDescField", 350, &GV::PrefISO_RptLampDesc},
                              {"Nominal White Point:", "NomWPfield", 175, &GV::PrefISO_RptNomWP},
                              {"Lamps usage (hours):", "LampUseField", 175, &GV::PrefISO_RptLampUse},
                              {"Test performed by:", "UserNameField", 300, &GV::PrefISO_RptUserName}}}};
    static const Form monitor{"ISO_FormMonitor",
                              "\"ISO 3664 Test Report: Color Monitor\"",
                              {{{"Customer / Location:", "CustField", 300, &GV::PrefISO_RptCustLoc},
                                {"Monitor (brand, model, S/N):", "MonitorField", 350, &GV::PrefISO_RptMonitor},
                                {"ICC profile:", "ProfileField", 350, &GV::PrefISO_RptProfile},
                                {"OS / Version:", "OSfield", 200, &GV::PrefISO_RptOS},
                                {"Graphics card:", "GraphCardField", 200, &GV::PrefISO_RptGraphCard},
                                {"Resolution / Color Depth:", "ResolutionField", 180, &GV::PrefISO_RptResolution},
                                {"Test performed by:", "UserNameField", 300, &GV::PrefISO_RptUserName}}}};
    return kind == ISOReportForm::Kind::Print ? print : monitor;
}

QPointer<ISOReportForm>& holder(ISOReportForm::Kind kind) {
    static QPointer<ISOReportForm> print, monitor;
    return kind == ISOReportForm::Kind::Print ? print : monitor;
}

constexpr int kLabelTops[7] = {55, 87, 119, 151, 183, 215, 247};
constexpr int kFieldTops[7] = {54, 86, 118, 150, 182, 216, 246};

}  // namespace

ISOReportForm& ISOReportForm::instance(Kind kind) {
    QPointer<ISOReportForm>& h = holder(kind);
    if (!h) h = new ISOReportForm(kind);
    return *h;
}

bool ISOReportForm::exists(Kind kind) { return !holder(kind).isNull(); }

bool ISOReportForm::showModal(Kind kind) {
    ISOReportForm& form = instance(kind);
    const int result = Messages::modal(formOf(kind).modalName, [&form] { return form.exec(); });
    // The show has ended: a form still open (a test answered for it) goes too.
    if (QPointer<ISOReportForm>& h = holder(kind)) {
        ISOReportForm* f = h;
        h.clear();
        delete f;
    }
    return result == QDialog::Accepted;
}

ISOReportForm::ISOReportForm(Kind kind) : QDialog(nullptr), kind_(kind) {
    const Form& form = formOf(kind);
    setObjectName(QString::fromLatin1(form.modalName));
    setWindowTitle(QStringLiteral("ISO Report data fields"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(580, 325);
    const QFont small = LayoutFonts::smallSystem(), system = LayoutFonts::system();

    Label1 = new QLabel(QStringLiteral("Use this form to fill the following data fields of the\n") +
                            QString::fromLatin1(form.reportName),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 8, 540, 36);
    Label1->setFont(small);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    for (int i = 0; i < 7; ++i) {
        const Row& row = form.rows[static_cast<std::size_t>(i)];
        QLabel* l = new QLabel(QString::fromLatin1(row.label), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        l->setGeometry(10, kLabelTops[i], 180, 20);
        l->setFont(small);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Labels[static_cast<std::size_t>(i)] = l;
        TextField* e = new TextField(this);
        e->setObjectName(QString::fromLatin1(row.field));
        e->setGeometry(195, kFieldTops[i], row.width, 22);
        e->setFont(small);
        e->installEventFilter(this);
        Fields[static_cast<std::size_t>(i)] = e;
    }
    MsgLabel = new RefusalNote(QStringLiteral("The straight double quote ( \" ) is not accepted!"), this);
    MsgLabel->setObjectName(QStringLiteral("MsgLabel"));
    MsgLabel->setGeometry(10, 289, 313, 20);
    MsgLabel->setFont(small);
    MsgLabel->setAlignment(Qt::AlignCenter);
    MsgLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    ClearButton = new QPushButton(QStringLiteral("Clear all"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setGeometry(335, 288, 80, 22);
    ClearButton->setFont(system);
    ClearButton->setAutoDefault(false);
    OKbutton = new QPushButton(QStringLiteral("OK"), this);
    OKbutton->setObjectName(QStringLiteral("OKbutton"));
    OKbutton->setGeometry(465, 288, 80, 22);
    OKbutton->setFont(system);
    OKbutton->setDefault(true);

    // Tab order: OK, Clear all, then the fields from the top.
    setTabOrder(OKbutton, ClearButton);
    setTabOrder(ClearButton, Fields[0]);
    for (int i = 0; i + 1 < 7; ++i) setTabOrder(Fields[static_cast<std::size_t>(i)], Fields[static_cast<std::size_t>(i + 1)]);

    Event_Open();
    for (int i = 0; i < 7; ++i) {
        connect(Fields[static_cast<std::size_t>(i)], &TextField::TextChange, this,
                Errors::guardedSlot([this, i] { Field_TextChange(i); }));
        // A straight double quote is refused with the message, the text and caret kept.
        TextField::EntryRules rules;
        TextField* field = Fields[static_cast<std::size_t>(i)];
        rules.accept = field->refusing(QStringLiteral("\""), [this, field] { MsgLabel->refuse(field); });
        field->setEntryRules(std::move(rules));
    }
    connect(OKbutton, &QPushButton::clicked, this, Errors::guardedSlot([this] { OKbutton_Action(); }));
    ButtonStep::onClick(ClearButton, [this] { ClearButton_Action(); });  // one step: every field cleared
    LayoutFonts::applyCompactStyle(*this);
}

void ISOReportForm::Event_Open() {
    const Form& form = formOf(kind_);
    for (std::size_t i = 0; i < 7; ++i) Fields[i]->setText(QString::fromStdString(*form.rows[i].stored));
}

void ISOReportForm::Field_TextChange(int row) {
    TextField* field = Fields.at(static_cast<std::size_t>(row));
    const QString old = field->text();
    // Pasted line breaks and other control characters become blanks (one line per stored text).
    QString text = old;
    for (QChar& ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = QLatin1Char(' ');
    const auto r = QuoteFilter::apply(text, field->cursorPosition());
    if (r.removed == 0 && text == old) return;
    field->setText(r.text);  // the nested change finds nothing left to do
    field->setCursorPosition(r.caret);
    if (r.removed > 0) MsgLabel->refuse(field);
}

void ISOReportForm::Field_LostFocus(int) { MsgLabel->hide(); }

void ISOReportForm::OKbutton_Action() {
    const Form& form = formOf(kind_);
    for (std::size_t i = 0; i < 7; ++i) *form.rows[i].stored = Fields[i]->text().toStdString();
    finish(QDialog::Accepted);
}

void ISOReportForm::reject() { finish(QDialog::Rejected); }

void ISOReportForm::finish(int result) {
    if (closing_) return;
    closing_ = true;
    done(result);
    QPointer<ISOReportForm>& h = holder(kind_);
    if (h == this) h.clear();
    deleteLater();
}

void ISOReportForm::ClearButton_Action() {
    for (TextField* f : Fields) f->setText(QString());
}

void ISOReportForm::closeEvent(QCloseEvent* event) {
    // The close box or Alt+F4: cancelled, as Escape is.
    if (!closing_) reject();
    event->accept();
}

bool ISOReportForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 7; ++i)
            if (watched == Fields[static_cast<std::size_t>(i)]) Field_LostFocus(i);
    return QDialog::eventFilter(watched, event);
}
