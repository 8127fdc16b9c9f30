#include "app/widgets/layout_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include "app/widgets/cut_text.h"

namespace {

// The framework's controls put less space around their text than Qt's
// default style; these metrics keep captions inside the table sizes.
class CompactStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 3;
            case PM_ButtonMargin: return 2;
            case PM_ComboBoxFrameWidth: return 1;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* compactStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CompactStyle;
        style->setParent(qApp);
    }
    return style;
}

// The text as a control shows it: "&&" is one ampersand, a lone "&" marks a mnemonic.
QString shownText(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

int widestLine(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The caption and the width it may take; false for controls without one to fit.
bool captionRoom(const QWidget& control, QString& text, int& room) {
    if (auto* l = qobject_cast<const QLabel*>(&control)) {
        if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return false;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return false;
        text = l->buddy() ? shownText(l->text()) : l->text();
        const int margin = l->margin() + std::max(0, l->indent());
        room = l->contentsRect().width() - 2 * margin;
        return true;
    }
    auto* b = qobject_cast<const QAbstractButton*>(&control);
    const bool check = qobject_cast<const QCheckBox*>(&control) != nullptr;
    if (!b || b->text().isEmpty() || (!check && !qobject_cast<const QRadioButton*>(&control))) return false;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const auto contents = check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    room = b->style()->subElementRect(contents, &opt, b).width();
    text = shownText(b->text());
    return true;
}

constexpr int kSmallestPixels = 9;
constexpr const char* kOwnFont = "velquorOwnFont";

}  // namespace

namespace LayoutFonts {

// The desktop's family at the size and in the plain style the tables were
// laid out for: a bold, italic or spaced desktop font would widen every
// caption past its fixed box.
static QFont plainAt(int pixels) {
    QFont f;
    f.setPixelSize(pixels);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setStretch(QFont::Unstretched);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    return f;
}

QFont system() { return plainAt(13); }

QFont smallSystem() { return plainAt(11); }

QFont of(bool small, bool bold) {
    QFont f = small ? smallSystem() : system();
    f.setBold(bold);
    return f;
}

void applyCompactStyle(QWidget& root) {
    QStyle* style = compactStyle();
    root.setStyle(style);
    for (QWidget* w : root.findChildren<QWidget*>()) w->setStyle(style);
}

void fitCaption(QWidget& control) {
    control.ensurePolished();
    // What still does not fit is cut with "…" and shown whole in its tooltip.
    if (qobject_cast<QLabel*>(&control) || qobject_cast<QComboBox*>(&control) || qobject_cast<QLineEdit*>(&control))
        CutText::watch(control);
    // Start from the control's own font, kept from the first fitting.
    const QVariant own = control.property(kOwnFont);
    QFont f = own.isValid() ? own.value<QFont>() : control.font();
    QString text;
    int room = 0;
    if (!captionRoom(control, text, room)) return;
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    while (size > kSmallestPixels && widestLine(f, text) > room) f.setPixelSize(--size);
    if (f == control.font()) return;
    if (!own.isValid()) control.setProperty(kOwnFont, control.font());
    control.setFont(f);
}

void fitCaptions(QWidget& root) {
    for (QWidget* w : root.findChildren<QWidget*>()) fitCaption(*w);
}

}  // namespace LayoutFonts
