#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr char kLockName[] = "velquor.lock";
constexpr char kFront[] = "front\n";
// The running copy's answer: its launcher came to the front.
constexpr char kShown[] = "shown\n";
// How long a start waits for the copy that holds the lock to take its
// message (it may hold the lock and not listen yet, or be ending), and for
// a copy that took it to answer.
constexpr int kAnswerWaitMs = 5000;
// Names after the folder's own, for when processes of other users hold it:
// a local socket's name is machine-wide, and any process may listen on any.
constexpr int kSpareNames = 3;

// Whether the process at the other end of a connected local socket runs as
// this process's user; false when that cannot be told.
bool ofThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 && ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

enum class Answer {
    None,    // no copy of this user listens there, or it is ending
    Shown,   // it came to the front
    Silent,  // a copy of this user took the message and did not answer
};

// Asks a copy of this user listening on the name to come to the front.
// Another user's listener is passed over: it is no copy of this user's.
Answer askRunningCopy(const QString& name) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(500) || !ofThisUser(socket.socketDescriptor())) return Answer::None;
    if (socket.write(kFront) != qint64(sizeof kFront - 1)) return Answer::None;
    // A hung copy's socket takes the message all the same: only its answer
    // tells that it runs.
    const QDeadlineTimer deadline(kAnswerWaitMs);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        socket.waitForReadyRead(int(deadline.remainingTime()));
    if (socket.canReadLine()) return socket.readLine() == kShown ? Answer::Shown : Answer::None;
    return socket.state() == QLocalSocket::ConnectedState ? Answer::Silent : Answer::None;
}

// Who holds a lock, from its file as QLockFile writes it: the process id,
// the program's name, the machine's name and, since Qt 6, the machine's and
// the boot's ids, a line each.
enum class Owner {
    Unread,        // no such lines (being written, or cut by a crash)
    Here,          // a process of this user on this machine that runs the program
    Gone,          // ended, or its number taken again by another user's process or another program
    OtherMachine,  // taken on another machine
};

// The program a process runs, by its file's name; empty when not known.
QString programOf(qint64 pid) {
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    QString name = QFileInfo(exe).fileName();
    // A program file replaced while it runs.
    if (const QString deleted = QStringLiteral(" (deleted)"); name.endsWith(deleted)) name.chop(deleted.size());
    return name;
}

Owner ownerOf(const QString& path, SingleInstance::Holder& holder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Owner::Unread;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || lines.size() < 3) return Owner::Unread;
    const QString program = QString::fromUtf8(lines.value(1));
    const QString machine = QString::fromUtf8(lines.value(2));
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName()) {
        holder.machine = machine;
        holder.since = QFileInfo(path).lastModified();
        return Owner::OtherMachine;
    }
    // A lock from before this machine's last boot names no running process.
    const QByteArray machineId = lines.value(3), bootId = lines.value(4);
    if (!machineId.isEmpty() && !bootId.isEmpty() && machineId == QSysInfo::machineUniqueId() &&
        bootId != QSysInfo::bootUniqueId())
        return Owner::Gone;
    // Ended (ESRCH), or a process this user may not signal (EPERM): another
    // user's, so the number was taken again.
    if (::kill(pid_t(pid), 0) != 0) return Owner::Gone;
    // Root may signal every process: the owner of its /proc entry tells.
    struct stat entry {};
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    const bool procKnown = ::stat(proc.constData(), &entry) == 0;
    if (procKnown && entry.st_uid != ::geteuid()) return Owner::Gone;
    // The number taken again by another program, or by one whose program
    // file cannot be read: neither is this program.
    const QString running = programOf(pid);
    if (procKnown && running.isEmpty()) return Owner::Gone;
    if (!running.isEmpty() && !program.isEmpty() && running != QFileInfo(program).fileName()) return Owner::Gone;
    return Owner::Here;
}

// Removes a lock whose holder is gone. QLockFile does so itself under a
// removal lock beside it, so that two starts never remove each other's new
// lock; where that one cannot be made (a full disk) the lock is removed all
// the same. False when it stays (a read-only folder).
bool removeLeftLock(QLockFile& lock, const QString& path) {
    QLockFile removal(path + QStringLiteral(".rmlock"));
    removal.tryLock(0);
    SingleInstance::Holder unused;
    const Owner now = ownerOf(path, unused);
    if (now == Owner::Here || now == Owner::OtherMachine) return true;  // taken meanwhile: judged again
    return lock.removeStaleLockFile() || !QFileInfo::exists(path);
}

}  // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

void SingleInstance::release() {
    server_.reset();
    lock_.reset();
}

QString SingleInstance::socketName(const QString& folder) {
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("velquor-") + QString::fromLatin1(hash);
}

QStringList SingleInstance::socketNames(const QString& folder) {
    const QString name = socketName(folder);
    QStringList names{name};
    for (int i = 1; i <= kSpareNames; ++i) names << name + QLatin1Char('-') + QString::number(i);
    return names;
}

SingleInstance::Outcome SingleInstance::claim(const QString& folder, std::function<bool()> onHandOver) {
    folder_ = folder;
    onHandOver_ = std::move(onHandOver);
    QDir().mkpath(folder);
    const QStringList names = socketNames(folder);
    const QString path = QDir(folder).filePath(QString::fromLatin1(kLockName));
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);  // stale only when its process is gone, however long it has run
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        // A copy that runs here answers, with the lock or without it (one
        // started where no lock could be made); one that takes the message
        // and does not answer is hung.
        for (const QString& name : names) {
            const Answer answer = askRunningCopy(name);
            if (answer == Answer::Shown) return Outcome::HandedOver;
            if (answer == Answer::Silent) return Outcome::Unreachable;
        }
        if (lock_->tryLock(0)) return listen();
        if (lock_->error() != QLockFile::LockFailedError) {
            // No lock can be made here (no permission, no room): there is
            // nothing to guard the preferences with, and the copy runs.
            lock_.reset();
            return listen();
        }
        switch (ownerOf(path, holder_)) {
        case Owner::Here:
            break;  // it may be starting or ending: asked again until the time is up
        case Owner::OtherMachine:
            return Outcome::OtherMachine;
        case Owner::Unread:
            if (!deadline.hasExpired()) break;  // a start writes its lines right after making the file
            [[fallthrough]];
        case Owner::Gone:
            if (removeLeftLock(*lock_, path)) continue;
            // Left behind and not replaceable (a read-only folder): the copy
            // runs without it, as where no lock can be made.
            lock_.reset();
            return listen();
        }
        if (deadline.hasExpired()) return Outcome::Unreachable;
        QThread::msleep(100);
    }
}

SingleInstance::Outcome SingleInstance::takeOver() {
    if (!lock_ || !lock_->removeStaleLockFile()) {
        lock_.reset();
        return listen();
    }
    return claim(folder_, std::move(onHandOver_));
}

SingleInstance::Outcome SingleInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onHandOver = onHandOver_] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Another user's start never moves this user's windows.
            if (!ofThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onHandOver] {
                if (!socket->canReadLine()) return;
                // Closing writes the answer first.
                if (socket->readLine() == kFront && onHandOver && onHandOver()) socket->write(kShown);
                socket->disconnectFromServer();
            });
        }
    });
    // The first name free of other processes; where every one is taken this
    // copy runs all the same, only unreachable.
    for (const QString& name : socketNames(folder_))
        if (server_->listen(name)) break;
    return Outcome::First;
}
