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
#include <cerrno>
#include <csignal>

namespace {

constexpr char kLockName[] = "velquor.lock";
constexpr char kFront[] = "front\n";
// How long a start waits for the copy that holds the lock to take its
// message (it may hold the lock and not listen yet, or be ending).
constexpr int kAnswerWaitMs = 5000;

bool tellRunningCopy(const QString& name) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(500)) return false;
    if (socket.write(kFront) != qint64(sizeof kFront - 1)) return false;
    // Closing writes what is pending first; the running copy reads the
    // message from its event loop, even after this copy has ended.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return true;
}

// Who holds a lock, from its file as QLockFile writes it: the process id,
// the program's name, the machine's name and, since Qt 6, the machine's and
// the boot's ids, a line each.
enum class Owner {
    Unread,        // no such lines (being written, or cut by a crash)
    Here,          // a process of this machine that runs the program
    Gone,          // a process of this machine that has ended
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
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return Owner::Gone;
    // The number taken again by another program.
    const QString running = programOf(pid);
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

SingleInstance::Outcome SingleInstance::claim(const QString& folder, std::function<void()> onHandOver) {
    folder_ = folder;
    onHandOver_ = std::move(onHandOver);
    QDir().mkpath(folder);
    const QString name = socketName(folder);
    const QString path = QDir(folder).filePath(QString::fromLatin1(kLockName));
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);  // stale only when its process is gone, however long it has run
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        // A copy that runs here answers, with the lock or without it (one
        // started where no lock could be made).
        if (tellRunningCopy(name)) return Outcome::HandedOver;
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
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onHandOver] {
                if (!socket->canReadLine()) return;
                if (socket->readLine() == kFront && onHandOver) onHandOver();
                socket->disconnectFromServer();
            });
        }
    });
    server_->listen(socketName(folder_));  // a name already taken leaves this copy running, only unreachable
    return Outcome::First;
}
