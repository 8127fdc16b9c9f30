#include "file_dialog/kept_places.h"

#include <QDir>
#include <QSet>
#include <QUrl>
#include <optional>

#include "file_dialog/kept_file.h"
#include "platform/chosen_file.h"
#include "state/prefs/preferences_file.h"

namespace FileDialog::KeptPlaces {

namespace {

// A file of places is a few lines: anything larger is no such file.
constexpr std::int64_t kMostBytes = 1 << 20;

std::optional<QStringList>& held() {
    static std::optional<QStringList> places;
    return places;
}

// The place a line names: "" for Computer, a clean absolute folder, or
// nothing for a line that is no local place.
std::optional<QString> placeOf(QByteArray line) {
    line = line.trimmed();
    if (line.isEmpty()) return std::nullopt;
    const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty()) return std::nullopt;
    if (url.path().isEmpty()) return QString();
    const QString folder = url.toLocalFile();
    if (!QDir::isAbsolutePath(folder)) return std::nullopt;
    return QDir::cleanPath(folder);
}

QStringList readFile() {
    try {
        const std::string bytes = Files::ChosenFile(file(), kMostBytes).readAll();
        QStringList places = parse(QByteArray::fromStdString(bytes));
        if (!places.isEmpty()) return places;
    } catch (const std::exception&) {
        // Missing, unreadable or no file: the first run's places.
    }
    return firstRun();
}

}  // namespace

QStringList firstRun() { return {QString(), QDir::cleanPath(QDir::homePath())}; }

QStringList parse(const QByteArray& text) {
    // (A byte order mark an editor put first is one the URL reading passes over.)
    QStringList places;
    QSet<QString> seen;
    for (const QByteArray& line : text.split('\n'))
        if (const std::optional<QString> place = placeOf(line); place && !seen.contains(*place)) {
            seen.insert(*place);
            places << *place;
        }
    return places;
}

QByteArray text(const QStringList& places) {
    QByteArray out;
    for (const QString& place : places) {
        out += place.isEmpty() ? QByteArray("file:") : QUrl::fromLocalFile(place).toEncoded(QUrl::FullyEncoded);
        out += '\n';
    }
    return out;
}

std::filesystem::path file() { return Prefs::dataHome() / "Orvanel" / "file-dialog-places"; }

QStringList places() {
    if (!held()) held() = readFile();
    return *held();
}

QString keep(const QStringList& places) {
    held() = places;
    return KeptFile::write(file, text(places));
}

void readAgain() { held().reset(); }

}  // namespace FileDialog::KeptPlaces
