#include "app/widgets/page_panel.h"

PagePanel::PagePanel(int pages, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < pages; ++i) {
        QWidget* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->setGeometry(rect());
        page->setVisible(i == 0);
        pages_.push_back(page);
    }
}

void PagePanel::setValue(int page) {
    if (page < 0 || page >= PanelCount() || page == value_) return;
    pages_[std::size_t(value_)]->hide();
    value_ = page;
    pages_[std::size_t(value_)]->show();
    emit Change();
}

void PagePanel::resizeEvent(QResizeEvent*) {
    for (QWidget* p : pages_) p->setGeometry(rect());
}
