#include "dialogs/reference_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/fixed_background.h"
#include "app/widgets/window_history.h"
#include "app/widgets/layout_fonts.h"
#include "platform/number_format.h"

namespace ReferenceTables {

ReferenceDialog::ReferenceDialog(const QString& title, QSize size, QPoint place) : place_(place) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(size);
    setSizeGripEnabled(false);
    // The own background until the first activation.
    FixedBackground::set(*this, QColor(0xC0, 0xC0, 0xC0));
    setFont(LayoutFonts::smallSystem());
}

QRect ReferenceDialog::local(QWidget* parent, QRect r) {
    if (parent == nullptr || parent->isWindow()) return r;
    return r.translated(-parent->mapTo(parent->window(), QPoint(0, 0)));
}

QPushButton* ReferenceDialog::addOK(QRect r) {
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(r);
    OK->setFont(LayoutFonts::system());
    OK->setDefault(true);
    OK->setAutoDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { close(); });
    return OK;
}

QLabel* ReferenceDialog::addLabel(QWidget* parent, QRect r, const QString& text, Qt::Alignment align, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(local(parent, r));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    QFont f = LayoutFonts::smallSystem();
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

void ReferenceDialog::nameMatrix(const std::array<TextField*, 9>& cells, const std::array<QLabel*, 6>& labels) {
    const auto symbol = [](const QLabel* label) {
        QString text = label->text().remove(QLatin1Char('=')).simplified();
        if (text.startsWith(QLatin1String("x "))) text = text.mid(2);  // the product sign before the vector
        return text;
    };
    for (int i = 0; i < 9; ++i) {
        const QLabel* row = labels[std::size_t(i / 3)];
        const QLabel* column = labels[std::size_t(3 + i % 3)];
        AccessibleNames::setName(cells[std::size_t(i)], [symbol, row, column] {
            return QStringLiteral("Row %1, column %2").arg(symbol(row), symbol(column));
        });
    }
}

TextField* ReferenceDialog::addCell(QWidget* parent, QRect r) {
    auto* c = new TextField(parent);
    c->setGeometry(local(parent, r));
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    c->setFont(LayoutFonts::smallSystem());
    c->setFocusRing(false);
    c->setTextColor(Qt::black);
    c->setBackgroundColor(QColor(0xC0, 0xC0, 0xC0));
    c->setContextMenuPolicy(Qt::DefaultContextMenu);
    // No stale selection once the person leaves the box; a menu or another
    // window keeps it for the Edit menu's Copy.
    connect(c, &TextField::LostFocus, c, [c] {
        if (c->personLeft()) c->setSelLength(0);
    });
    cells_.push_back(c);
    return c;
}

void ReferenceDialog::Event_Open() {
    move(place_);
    for (QWidget* w : cells_)
        if (auto* c = qobject_cast<TextField*>(w)) c->setBackgroundColor(QColor::fromRgb(kCellBackground));
    // Captions wider than their table boxes in the installed fonts shrink to fit.
    LayoutFonts::fitCaptions(*this);
}

void ReferenceDialog::changeEvent(QEvent* event) {
    // Activate: from now on the platform's standard window background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && autoFillBackground()) {
        FixedBackground::clear(*this);
    }
    QDialog::changeEvent(event);
}

void ReferenceDialog::showOnUndo(std::function<void()> show) {
    WindowHistory::of(this).setWindowState([] { return QVariant(); }, [show](const QVariant&) { show(); });
}

QString masked(double value, const char* mask) { return QString::fromStdString(Text::formatMask(value, mask)); }

}  // namespace ReferenceTables
