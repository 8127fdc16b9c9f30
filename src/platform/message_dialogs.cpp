#include "platform/message_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Messages {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString titleOf(const Request& r) {
    if (!r.title.empty()) return q(r.title);
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Velquor") : app;
}

// The prompt above the file dialog's folder view, when there is one: every
// item of the grid moves one row down and the prompt takes the top row.
void addPrompt(QFileDialog& dialog, const std::string& prompt) {
    if (prompt.empty()) return;
    // Only Qt's own dialog can carry a prompt.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* label = new QLabel(q(prompt), &dialog);
    label->setObjectName(QStringLiteral("prompt"));
    label->setWordWrap(true);
    if (!grid) {
        if (dialog.layout()) dialog.layout()->addWidget(label);
        return;
    }
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    const int columns = grid->columnCount();
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.push_back(p);
    }
    grid->addWidget(label, 0, 0, 1, columns);
    for (const Placed& p : placed) grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}

// Qt's file dialog that, on Save or Return, first gives the typed name the
// chosen type's extension; Qt's accept then asks about replacing a file of
// the final name. A name that names a folder is left for Qt to open.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name) {
            const QString typed = name->text();
            QString expanded = typed;
            if (expanded == QLatin1String("~") || expanded.startsWith(QLatin1String("~/")))
                expanded.replace(0, 1, QDir::homePath());
            const bool folder = QFileInfo(directory().absoluteFilePath(expanded)).isDir();
            const bool pattern = typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?'));
            if (!typed.trimmed().isEmpty() && !folder && !pattern) {
                const QString final = nameWithExtension(typed, selectedNameFilter());
                if (final != typed) name->setText(final);
            }
        }
        QFileDialog::accept();
    }
};

}  // namespace

QString filterExtension(const QString& nameFilter) {
    const QString filter = nameFilter.section(QStringLiteral(";;"), 0, 0);
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), open + 1);
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    const QString first = patterns.simplified().section(QLatin1Char(' '), 0, 0);
    return first.startsWith(QLatin1String("*.")) && first.size() >= 3 ? first.mid(1) : QString();
}

QString nameWithExtension(const QString& typed, const QString& nameFilter) {
    const QString extension = filterExtension(nameFilter);
    if (extension.isEmpty()) return typed;
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    const QString base = typed.mid(slash + 1);
    if (base.isEmpty()) return typed;
    if (base.endsWith(QLatin1Char('.'))) return typed.left(typed.size() - 1) + extension;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString own = base.mid(dot + 1);
        bool letters = false, plain = own.size() <= 5;
        for (const QChar c : own) {
            plain = plain && c.isLetterOrNumber();
            letters = letters || c.isLetter();
        }
        if (plain && letters) return typed;
    }
    return typed + extension;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::Note: return QMessageBox::Information;
        case Icon::Caution: return QMessageBox::Warning;
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(titleOf(r));
    box->setIcon(qtIcon(r.icon));
    box->setText(q(r.text));
    if (!r.detail.empty()) box->setInformativeText(q(r.detail));
    buttons.clear();
    if (r.kind == Kind::Question) {
        for (const auto& caption : r.buttons) buttons.push_back(box->addButton(q(caption), QMessageBox::ActionRole));
        if (r.defaultButton >= 0 && r.defaultButton < int(buttons.size()))
            box->setDefaultButton(buttons[r.defaultButton]);
        if (r.cancelButton >= 0 && r.cancelButton < int(buttons.size()))
            box->setEscapeButton(buttons[r.cancelButton]);
    } else {
        buttons.push_back(box->addButton(QMessageBox::Ok));
    }
    return box;
}

std::unique_ptr<QFileDialog> buildOpenDialog(const Request& r) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, q(r.title), q(r.directory), q(r.filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> buildSaveDialog(const Request& r) {
    QString start = q(r.directory);
    if (!r.fileName.empty()) start = start.isEmpty() ? q(r.fileName) : start + '/' + q(r.fileName);
    auto dialog = std::make_unique<SaveDialog>(nullptr, q(r.title), start, q(r.filter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    addPrompt(*dialog, r.detail);
    return dialog;
}

std::unique_ptr<QFileDialog> buildFolderDialog(const Request& r) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, q(r.title), q(r.directory));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    addPrompt(*dialog, r.detail);
    return dialog;
}

}  // namespace Messages
