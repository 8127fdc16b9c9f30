// What a file list shows of a file's kind, its icon and its type column,
// judged by the file's name alone: no file of the listed folder is opened or
// read, so a folder of devices, pipes or kernel files (/proc, /dev) lists
// like any other and never holds the list up. A folder, a drive and a link
// are told apart by what the listing already knows of them.
//
// A folder of 100,000 files lists as fast as with the toolkit's own
// provider: the kind of a name is looked up once per name ending (the part
// from its first dot, which decides every "*.ext" pattern of the kinds) and
// the icon and type text once per kind, in bounded tables; a name that
// other patterns of the kinds may take ("Makefile", "README*", "*~") is
// looked up whole.
#pragma once
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QString>

namespace Messages {

class FileNameKinds : public QFileIconProvider {
public:
    FileNameKinds();

    // The provider of every file list the program shows (its file dialogs,
    // the print dialog's file box), whose tables they share.
    static FileNameKinds& shared();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    // The type text of a name, a folder's or a file's, as type() gives it
    // for a file that is no drive; safe on any thread (it makes no icon).
    QString typeOfName(const QString& fileName, bool folder) const;
    // The icon of a name, a folder's or a file's, as icon() gives it for a
    // file that is no drive, from what a listing already knows: the file
    // system is never asked, so that a folder on a share that no longer
    // answers draws as any other (main thread only: it makes an icon).
    QIcon iconOfName(const QString& fileName, bool folder) const;

    // The most name endings and kinds each table keeps; a full table starts
    // anew, so that a folder of many differently named files never grows it.
    static constexpr qsizetype kMostKept = 4096;

private:
    struct Kind {
        QIcon icon;    // null: the plain file icon
        QString type;  // empty: told by the name's suffix
    };
    // The kind's name in the kinds database for a file name ("" for none).
    QString kindName(const QString& fileName) const;
    Kind kind(const QString& name) const;
    QString comment(const QString& name) const;

    mutable QMutex guard_;
    mutable QHash<QString, QString> byEnding_;
    mutable QHash<QString, Kind> kinds_;
    mutable QHash<QString, QString> comments_;
};

}  // namespace Messages
