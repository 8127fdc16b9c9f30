// A page panel: numbered pages (from 0) stacked in one place, one shown at a
// time. Controls are placed on a page (page(n) is their parent). Setting the
// value to another page shows it and raises Change at once, inside the
// setter; setting the page already shown raises nothing.
#pragma once
#include <QWidget>
#include <vector>

class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(int pages, QWidget* parent = nullptr);

    int PanelCount() const { return int(pages_.size()); }
    QWidget* page(int n) const { return pages_.at(std::size_t(n)); }
    int Value() const { return value_; }
    void setValue(int page);

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> pages_;
    int value_ = 0;
};
