// The folders a file dialog went to, as its Back and Forward buttons step
// through them and its Look in lists them as recent places: going to a
// folder from anywhere but Back or Forward drops the folders ahead of the
// one shown, as in a web browser; the same folder twice in a row is one
// step.
#pragma once
#include <QString>
#include <QStringList>

namespace FileDialog {

class NavigationHistory {
public:
    // The folder went to by any road but Back and Forward.
    void visit(const QString& folder);
    bool canGoBack() const { return at_ > 0; }
    bool canGoForward() const { return at_ + 1 < folders_.size(); }
    // The folder a step back or forward leads to (the one shown stays where
    // there is none).
    QString back();
    QString forward();
    // Every folder went to, the latest first, each once.
    QStringList recent() const;

private:
    QStringList folders_;
    qsizetype at_ = -1;
    QStringList visited_;  // in the order first went to, latest last
};

}  // namespace FileDialog
