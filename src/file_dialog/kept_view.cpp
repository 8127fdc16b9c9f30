#include "file_dialog/kept_view.h"

#include <QList>
#include <optional>

#include "file_dialog/kept_file.h"
#include "platform/chosen_file.h"
#include "state/prefs/preferences_file.h"

namespace FileDialog::KeptView {

namespace {

// The file is a few short lines: anything larger is no such file.
constexpr std::int64_t kMostBytes = 1 << 16;

constexpr const char* kColumnWords[kColumns] = {"name", "size", "type", "date"};

std::optional<View>& held() {
    static std::optional<View> kept;
    return kept;
}

std::optional<int> columnOf(const QByteArray& word) {
    for (int column = 0; column < kColumns; ++column)
        if (word == kColumnWords[column]) return column;
    return std::nullopt;
}

// A line's words: its key first.
void read(const QList<QByteArray>& words, View& view) {
    const QByteArray& key = words.front();
    if (key == "view" && words.size() == 2) {
        if (words[1] == "detail") view.detail = true;
        else if (words[1] == "list") view.detail = false;
    } else if (key == "sort" && words.size() == 3) {
        const std::optional<int> column = columnOf(words[1]);
        if (!column || (words[2] != "ascending" && words[2] != "descending")) return;
        view.sortColumn = Column(*column);
        view.sortOrder = words[2] == "ascending" ? Qt::AscendingOrder : Qt::DescendingOrder;
    } else if (key == "hidden") {
        HeadingColumns columns = view.columns;
        columns.hidden.fill(false);
        if (!(words.size() == 2 && words[1] == "none"))
            for (qsizetype i = 1; i < words.size(); ++i) {
                const std::optional<int> column = columnOf(words[i]);
                if (!column) return;
                columns.hidden[size_t(*column)] = true;
            }
        if (columns.valid()) view.columns = columns;
    } else if (key == "order" && words.size() == kColumns + 1) {
        HeadingColumns columns = view.columns;
        for (int place = 0; place < kColumns; ++place) {
            const std::optional<int> column = columnOf(words[place + 1]);
            if (!column) return;
            columns.order[size_t(place)] = *column;
        }
        if (columns.valid()) view.columns = columns;
    }
}

View readFile() {
    try {
        return parse(QByteArray::fromStdString(Files::ChosenFile(file(), kMostBytes).readAll()));
    } catch (const std::exception&) {
        // Missing, unreadable or no file: the defaults.
    }
    return {};
}

}  // namespace

View parse(const QByteArray& text) {
    View view;
    for (const QByteArray& line : text.split('\n')) {
        // (A byte order mark an editor put first, and a line's CR, are no words.)
        QByteArray plain = line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
        const QList<QByteArray> words = plain.simplified().split(' ');
        if (!words.front().isEmpty()) read(words, view);
    }
    return view;
}

QByteArray text(const View& view) {
    QByteArray out;
    out += QByteArray("view ") + (view.detail ? "detail" : "list") + '\n';
    out += QByteArray("sort ") + kColumnWords[int(view.sortColumn)] +
           (view.sortOrder == Qt::AscendingOrder ? " ascending" : " descending") + '\n';
    out += "hidden";
    bool any = false;
    for (int column = 0; column < kColumns; ++column)
        if (view.columns.hidden[size_t(column)]) {
            out += QByteArray(" ") + kColumnWords[column];
            any = true;
        }
    if (!any) out += " none";
    out += "\norder";
    for (const int column : view.columns.order) out += QByteArray(" ") + kColumnWords[column];
    out += '\n';
    return out;
}

std::filesystem::path file() { return Prefs::dataHome() / "Orvanel" / "file-dialog-view"; }

View view() {
    if (!held()) held() = readFile();
    return *held();
}

QString keep(const View& kept) {
    if (view() == kept) return {};
    held() = kept;
    return KeptFile::write(file, text(kept));
}

void readAgain() { held().reset(); }

}  // namespace FileDialog::KeptView
