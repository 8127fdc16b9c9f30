// The preferences window's tab panel: a row of tabs over a framed area and
// one page per tab. A page's controls are its children; the page lies just
// below the tabs, so window coordinates map onto it by a fixed offset. A
// change of tab, by the user or by code, shows its page and raises Change.
#pragma once
#include <QWidget>
#include <vector>

class QTabBar;
class QFrame;

class OptionsTabPanel : public QWidget {
    Q_OBJECT
public:
    OptionsTabPanel(const QStringList& tabs, QWidget* parent);

    int Value() const;
    void setValue(int tab);
    int PanelCount() const { return int(pages_.size()); }
    QWidget* page(int n) const { return pages_.at(std::size_t(n)); }
    QTabBar* tabBar() const { return bar_; }

    // Lays the tabs, the frame and the pages out in the panel's size.
    void arrange();

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_ = nullptr;
    QFrame* frame_ = nullptr;
    std::vector<QWidget*> pages_;
};
