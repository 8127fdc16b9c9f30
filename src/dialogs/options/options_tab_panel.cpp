#include "dialogs/options/options_tab_panel.h"

#include <QFrame>
#include <QTabBar>

OptionsTabPanel::OptionsTabPanel(const QStringList& tabs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OptionsTab"));
    frame_ = new QFrame(this);
    frame_->setFrameShape(QFrame::StyledPanel);
    frame_->setFrameShadow(QFrame::Raised);
    bar_ = new QTabBar(this);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    for (const QString& t : tabs) {
        bar_->addTab(t);
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("page%1").arg(pages_.size() + 1));
        p->setVisible(pages_.empty());
        pages_.push_back(p);
    }
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        for (int i = 0; i < PanelCount(); ++i) pages_[std::size_t(i)]->setVisible(i == tab);
        emit Change();
    });
}

int OptionsTabPanel::Value() const { return bar_->currentIndex(); }

void OptionsTabPanel::setValue(int tab) {
    if (tab >= 0 && tab < PanelCount()) bar_->setCurrentIndex(tab);
}

void OptionsTabPanel::arrange() {
    const QSize bar = bar_->sizeHint();
    const int barHeight = bar.height();
    bar_->setGeometry((width() - bar.width()) / 2, 0, bar.width(), barHeight);
    frame_->setGeometry(0, barHeight / 2, width(), height() - barHeight / 2);
    for (QWidget* p : pages_) p->setGeometry(0, barHeight, width(), height() - barHeight);
    bar_->raise();
}

void OptionsTabPanel::resizeEvent(QResizeEvent*) { arrange(); }
