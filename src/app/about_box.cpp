#include "app/about_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/pictures.h"
#include "app/top_window.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/readable_text.h"
#include "platform/report/text_fit.h"
#include "state/version.h"

namespace {

QPointer<About>& slot() {
    static QPointer<About> s;
    return s;
}

class LogoCanvas : public QWidget {
public:
    LogoCanvas(About* box, QWidget* parent) : QWidget(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        Errors::guarded(Errors::kHandlerHeadline, [&] { box_->Canvas1_Paint(g); });
    }

private:
    About* box_;
};

class LinkLabel : public QLabel {
public:
    LinkLabel(About* box, int index, QWidget* parent) : QLabel(parent), box_(box), index_(index) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        Errors::guarded(Errors::kHandlerHeadline, [&] { box_->BlueText_MouseDown(index_, p.x(), p.y()); });
        e->accept();
    }

private:
    About* box_;
    int index_;
};

}  // namespace

About& About::instance() {
    if (!slot()) slot() = new About;
    return *slot();
}

bool About::exists() { return !slot().isNull(); }

About::About() : QDialog(TopWindow::exists() ? &TopWindow::instance() : nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Velquor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(350, 260);

    QFont bold = font();
    bold.setBold(true);
    QFont small = font();
    small.setPixelSize(11);

    Canvas1 = new LogoCanvas(this, this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(85, 18, 180, 32);
    Canvas1->setFocusPolicy(Qt::NoFocus);

    auto label = [this](QLabel* l, const QFont& f, Qt::Alignment align, int x, int y, int w, int h) {
        l->setFont(f);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setStyleSheet(l->styleSheet() + QStringLiteral("background: transparent;"));
        l->setGeometry(x, y, w, h);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    StaticText1[0] = label(new QLabel(this), bold, Qt::AlignHCenter, 10, 63, 330, 25);
    StaticText1[0]->setObjectName(QStringLiteral("StaticText1_0"));
    StaticText1[1] = label(new QLabel(this), small, Qt::AlignHCenter, 10, 115, 330, 20);
    StaticText1[1]->setObjectName(QStringLiteral("StaticText1_1"));
    for (QLabel* l : StaticText1) StaticText1_Open(l);

    BlueText[0] = new LinkLabel(this, 0, this);
    BlueText[0]->setStyleSheet(QStringLiteral("color: #0000FF;"));
    label(BlueText[0], small, Qt::AlignRight, 10, 140, 160, 20);
    BlueText[0]->setText(QString::fromUtf8(kWebAddress) + QStringLiteral("   "));
    BlueText[0]->setObjectName(QStringLiteral("BlueText_0"));
    BlueText[1] = new LinkLabel(this, 1, this);
    BlueText[1]->setStyleSheet(QStringLiteral("color: #0000FF;"));
    label(BlueText[1], small, Qt::AlignLeft, 180, 140, 160, 20);
    BlueText[1]->setText(QStringLiteral("   ") + QString::fromUtf8(kMailAddress));
    BlueText[1]->setObjectName(QStringLiteral("BlueText_1"));

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(141, 224, 69, 22);
    OK->setFont(LayoutFonts::system());  // its frame is drawn for it, whatever the desktop's font
    OK->setDefault(true);
    OK->setAutoDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { OK_Action(); }); });

    Event_Open();
}

void About::Event_Open() {
    QLabel* title = StaticText1[0];
    title->setText(QStringLiteral("Velquor - Version ") + QString::fromUtf8(Build::versionString.data(),
                                                                              int(Build::versionString.size())));
    // The box keeps its size: under a large desktop font the title is drawn
    // smaller, as far as its line needs, so that it shows whole.
    const QRect room = title->contentsRect();
    title->setFont(Reports::fitLine(title->font(), title->text(), room.width(), room.height(), title).font);
}

void About::StaticText1_Open(QLabel*) { StaticText1[1]->setText(QStringLiteral("\u00A9 2024 Orvanel")); }

bool About::BlueText_MouseDown(int index, int, int) {
    if (index == 0) Desktop::openUrl(QUrl(QString::fromUtf8(kWebUrl)));
    else if (index == 1) Desktop::openUrl(QUrl(QString::fromUtf8(kMailUrl)));
    return false;
}

void About::OK_Action() { accept(); }

void About::Canvas1_Paint(QPainter& g) {
    QImage picture(180, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (const Pictures::Picture logo = Pictures::Orvanel_logo_RTM_NoBack()) {
        QPainter p(&picture);
        p.drawImage(0, 0, *logo);
    }
    // The logo's dark lettering was drawn for the standard light window: on a
    // palette's background that would hide it, it goes on that light one.
    if (const std::optional<QColor> own = ReadableText::backgroundFor(*Canvas1, Qt::black))
        g.fillRect(Canvas1->rect(), *own);
    g.drawImage(0, 0, picture);
}
